# A new collection: three runs of the demo grower and one of the sick grower from the Simulate screen,
# then every report of the last run previewed; porvex exits cleanly.
runs=$collection/user/pxdata/porvex.sqlite
run_count() { sql "$runs" "select count(*) from simulations"; }

# run_simulation N: F7 opens the Simulate screen of the current data set; Run Simulation makes run N.
run_simulation() {
  keys '^Porvex Model' F7
  shot '^Porvex Model' "simulate-$1"
  click '^Porvex Model' 148 432  # Run Simulation
  for ((t = 0; t < 600; ++t)); do [ "$(run_count)" -ge "$1" ] && break; sleep 0.1; done
  [ "$(run_count)" -eq "$1" ] || fail "run $1 was not stored"
  sleep 3  # porvex then opens the report screen on the new run
  shot '^Porvex Model' "after-run-$1"
}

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
