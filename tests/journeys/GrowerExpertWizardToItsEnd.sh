# A run of the demo grower, then the grower Strategies Wizard: its observations read to the last
# screen with Next, its recommendations answered Yes to the last one; the adopted diet change is
# requested and the Diet Specifications screen opens on it. porvex exits cleanly.
data=$collection/user/pxdata/porvex.sqlite

# wizard_step DOWNS: Strategies Wizard (its title has no access key: a click) and the item DOWNS
# places down.
wizard_step() {
  click '^Porvex Model' 389 8
  sleep 0.7
  for ((d = 0; d < $1; ++d)); do xdotool key --clearmodifiers Down; sleep 0.2; done
  xdotool key --clearmodifiers Return
  sleep 2
}

# answer_screens TITLE PREFIX: pictures every screen of the wizard window TITLE as PREFIX-NN and
# answers it with Return (Next on an observation, Yes on a recommendation) until the window is gone;
# the number of screens in $screens.
answer_screens() {
  local id
  screens=0
  while :; do
    id=$(xdotool search --onlyvisible --name "$1" 2> /dev/null | tail -1) || true
    [ -n "$id" ] || break
    screens=$((screens + 1))
    [ $screens -le 60 ] || fail "$1 never ends"
    sleep 0.5
    xwd -id "$id" -silent | convert xwd:- "$out/$(printf '%s-%02d' "$2" $screens).png"
    focus "$id"
    xdotool key --clearmodifiers Return
    sleep 1
    kill -0 "$ppid" || fail "porvex ended on screen $screens of $1"
  done
}

start_porvex
keys '^Porvex Model' F7
click '^Porvex Model' 148 432  # Run Simulation
for ((t = 0; t < 600; ++t)); do
  [ "$(sql "$data" "select count(*) from simulations")" -ge 1 ] && break
  sleep 0.1
done
[ "$(sql "$data" "select count(*) from simulations")" -eq 1 ] || fail "the run was not stored"
sleep 3
shot '^Porvex Model' after-run

wizard_step 4  # Observations
answer_screens 'Wizard Observations' observation
[ "$screens" -ge 5 ] || fail "the observations showed $screens screens"

requests=$(sql "$data" "select count(*) from dietsp")
wizard_step 3  # Recommend Improved Strategies
answer_screens 'Wizard Recommendations' recommendation
[ "$screens" -ge 2 ] || fail "the recommendations showed $screens screens"
# The adopted diet changes are handed on to the Diet Specifications screen.
shot '^Porvex$' diets-requested
keys '^Porvex$' Return
sleep 1
shot '^Porvex Model' diet-specifications
[ "$(sql "$data" "select count(*) from dietsp")" -gt "$requests" ] || fail "no diet specification was requested"
exit_porvex
