# A new collection: two runs made from porvex, compared on the Multiple Simulations Comparison Report
# screen; its result previewed.
start_porvex
for n in 1 2; do
  menu '^Porvex Model' e Return  # Edit > Data Set List
  run_simulation $n
done
menu '^Porvex Model' r Down Down Down Down Down Return  # Reports > Multiple Simulations Report
shot '^Porvex Model' compare-runs
# choose Y KEY...: opens the drop-down at height Y of the page and takes the line the keys reach from
# the first.
choose() {
  local y=$1
  shift
  click '^Porvex Model' 630 "$y"
  sleep 0.5
  keys '^Porvex Model' Home "$@" Return
}
choose 160 Down       # the reference: the newest run
choose 211 Down Down  # simulation 2: the one before
shot '^Porvex Model' compare-two-runs
click '^Porvex Model' 197 104  # Select Items
# item Y TEXT: the item that TEXT begins, in the drop-down at height Y.
item() {
  click '^Porvex Model' 235 "$1"
  sleep 0.5
  xdotool type --delay 50 "$2"
  keys '^Porvex Model' Return
}
item 214 'Dataset Code'
item 242 'Liveweight kg'
item 270 'Avg gain to date'
shot '^Porvex Model' compare-items
click '^Porvex Model' 302 104  # Select Options
shot '^Porvex Model' compare-options
click '^Porvex Model' 55 -115  # View Results
shot '^Porvex Model' compare-result
click '^Porvex Model' 248 -154  # Preview
sleep 4
shot '^MyReport' compare-preview
keys '^MyReport' alt+F4  # the preview closed through the window manager
sleep 1
[ -z "$(xdotool search --onlyvisible --name '^MyReport' 2> /dev/null)" ] || fail "the preview stays open"
click '^Porvex Model' -54 -115  # Close, the screen's one
shot '^Porvex Model' compare-closed
changed compare-result compare-closed || fail "Close left the comparison screen open"
exit_porvex
