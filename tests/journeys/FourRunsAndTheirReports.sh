# A new collection: three runs of the demo grower and one of the sick grower from the Simulate screen,
# then every report of the last run previewed; porvex exits cleanly.
start_porvex
menu '^Porvex Model' e Return  # Edit > Data Set List
shot '^Porvex Model' data-set-list
for n in 1 2 3; do
  run_simulation $n
  menu '^Porvex Model' e Return
done
click '^Porvex Model' 490 101  # the list's search box
type_in '^Porvex Model' SICKGROWER
shot '^Porvex Model' data-set-sickgrower
run_simulation 4

got=$(sql "$runs" "select group_concat(DataSet, ',') from (select DataSet from simulations order by Simnum)")
[ "$got" = "GROWER,GROWER,GROWER,SICKGROWER" ] || fail "the runs are of $got"
for n in 1 2 3 4; do
  days=$(sql "$runs" "select count(*) from g1 where simnum = $n")
  [ "$days" -gt 50 ] || fail "run $n has $days days"
done

keys '^Porvex Model' ctrl+r  # Reports > Select Simulation and Report
shot '^Porvex Model' report-01
# Next Report walks the reports the run made, up to the last, where the button is disabled and the
# picture stays the same.
n=1
while :; do
  click '^Porvex Model' 924 146  # Next Report
  next=$(printf 'report-%02d' $((n + 1)))
  shot '^Porvex Model' "$next"
  if [ "$(compare -metric AE "$out/$next.png" "$out/$(printf 'report-%02d' $n).png" null: 2>&1)" = 0 ]; then
    rm "$out/$next.png"
    break
  fi
  n=$((n + 1))
  [ $n -lt 20 ] || fail "Next Report never reaches the last report"
done
[ $n -ge 5 ] || fail "the run offers $n reports"
exit_porvex
