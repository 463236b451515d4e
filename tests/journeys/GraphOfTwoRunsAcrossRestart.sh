# A new collection: two runs made from porvex, then without a restart a graph of both runs made on the
# Select Simulations and Edit Graph screens and saved; after a restart the graph is there and edited.
start_porvex
for n in 1 2; do
  menu '^Porvex Model' e Return  # Edit > Data Set List
  run_simulation $n
done
keys '^Porvex Model' ctrl+g  # Graphs > Select Simulations
shot '^Porvex Model' select-simulations
# choose_run LINE: the navigator's insert, then the run on that line (from 1, newest first) of the new
# row's drop-down.
choose_run() {
  click '^Porvex Model' 82 101  # the navigator's insert
  click '^Porvex Model' 105 164  # the new row's Data Set cell, on the top line
  keys '^Porvex Model' F2 alt+Down
  shot_all "select-drop-down-$1"
  local downs=() d
  for ((d = 1; d < $1; ++d)); do downs+=(Down); done
  keys '^Porvex Model' "${downs[@]}" Return
}
choose_run 1
choose_run 2
shot '^Porvex Model' select-two-runs
compared=$(sql "$runs" "select group_concat(SimNum, ',') from (select SimNum from compare order by SimNum)")
[ "$compared" = "1,2" ] || fail "the comparison list holds the runs $compared"
# A blank row is given up by the navigator's cancel, and another by its delete; then Close closes.
click '^Porvex Model' 82 101
click '^Porvex Model' 158 101  # cancel
click '^Porvex Model' 82 101
shot '^Porvex Model' select-blank-row
click '^Porvex Model' 107 101  # delete
shot '^Porvex Model' select-blank-rows-gone
click '^Porvex Model' -55 -72  # Close
sleep 1
[ -z "$(xdotool search --onlyvisible --name '^Confirm|^Warning' 2> /dev/null)" ] || fail "Close asks: $(windows)"
shot '^Porvex Model' select-closed
menu '^Porvex Model' g e  # Graphs > Edit
shot '^Porvex Model' edit-graph
# pick X TEXT...: opens the pick list at X on the series bar, types each TEXT (a new search each: the
# next item it begins, from the current one on) and takes the item reached.
pick() {
  local at=$1 text
  shift
  click '^Porvex Model' "$at" 587
  for text in "$@"; do
    sleep 1
    xdotool type --delay 50 "$text"
  done
  keys '^Porvex Model' Return
}
# pick_line X KEY...: opens the pick list at X and takes the item the keys reach from the first.
pick_line() {
  local at=$1
  shift
  click '^Porvex Model' "$at" 587
  sleep 0.5
  keys '^Porvex Model' Home "$@" Return
}
click '^Porvex Model' 222 108  # the graph navigator's insert
click '^Porvex Model' 63 193   # the new graph's Description
type_in '^Porvex Model' 'Weight of two runs'
keys '^Porvex Model' Return    # stores the graph
# Series 1: the first run, the daily growth report, live weight against age; series 2: the second run.
click '^Porvex Model' 331 587  # the series navigator's insert
pick_line 628
pick 760 g1 g1  # past g13es
pick 892 raged
pick 1024 lwt_1
shot '^Porvex Model' edit-graph-series-1
click '^Porvex Model' 331 587
pick_line 628 Down
pick 760 g1 g1
pick 1024 lwt_1
shot '^Porvex Model' edit-graph-two-series
click '^Porvex Model' -55 -72  # Close, which stores the graph
sleep 1
graph() { sql "$runs" "select Description || ':' || CompareNum1 || ',' || CompareNum2 || ',' || CompareNum3 from graph"; }
[ "$(graph)" = "Weight of two runs:1,2,0" ] || fail "the graph stored is $(graph)"
exit_porvex

# After a restart the graph is there with both series. Its second series becomes points; a second graph
# is made (listed first, by name) and the navigator goes on to the first.
start_porvex
menu '^Porvex Model' g e  # Graphs > Edit
shot '^Porvex Model' edit-graph-after-restart
click '^Porvex Model' 63 667     # the second series' row
pick_line 1203 Down Down Down  # its style: Point
shot '^Porvex Model' edit-graph-points
click '^Porvex Model' 222 108  # the graph navigator's insert
click '^Porvex Model' 63 193
type_in '^Porvex Model' 'Second graph'
keys '^Porvex Model' Return
shot '^Porvex Model' edit-graph-second
click '^Porvex Model' 124 108  # the graph navigator's next
shot '^Porvex Model' edit-graph-back-to-first
click '^Porvex Model' -55 -72
sleep 1
kinds=$(sql "$runs" "select json_extract(Chart, '$.series[0].kind') || ',' || json_extract(Chart, '$.series[1].kind')
                    from graph where Description = 'Weight of two runs'")
[ "$kinds" = "line,point" ] || fail "the first graph's series are drawn as $kinds"
[ "$(sql "$runs" "select count(*) from graph")" -eq 2 ] || fail "the graphs stored: $(graph)"
exit_porvex
