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
  keys '^Porvex Model' "${downs[@]}" Return Return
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
click '^Porvex Model' 1225 828  # Close
sleep 1
[ -z "$(xdotool search --onlyvisible --name '^Confirm|^Warning' 2> /dev/null)" ] || fail "Close asks: $(windows)"
shot '^Porvex Model' select-closed
menu '^Porvex Model' g e  # Graphs > Edit
shot '^Porvex Model' edit-graph
