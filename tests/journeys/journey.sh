#!/usr/bin/env bash
# journey.sh BIN OUT JOURNEY: runs one user journey (journeys/JOURNEY.sh) through the real programs of
# BIN on a private X server (Xvfb) with a window manager (openbox), so that keys reach windows through
# focus as on a desktop. The journey gets a new collection (porvex-init) in its own PORVEX_HOME and
# saves its pictures of each window in OUT/JOURNEY. The X server, the window manager and porvex are
# stopped however the journey ends. Without one of the X tools the test is skipped
# (exit 77).
set -euo pipefail
bin=$(cd "$1" && pwd) out=$2/$3 journey=$(dirname "$0")/$3.sh

for tool in Xvfb openbox xdotool xwd xprop convert compare sqlite3 pgrep; do
  command -v "$tool" > /dev/null || { echo "$tool is not installed" >&2; exit 77; }
done

rm -rf "$out"
mkdir -p "$out"
work=$(mktemp -d /tmp/porvex-journey.XXXXXX)
xpid="" wmpid="" ppid=""
cleanup() {
  for pid in $ppid $wmpid $xpid; do kill "$pid" 2> /dev/null || true; done
  for pid in $ppid $wmpid $xpid; do wait "$pid" 2> /dev/null || true; done
  [ -n "${KEEP:-}" ] || rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  shot_all failure || true
  exit 1
}

# The X server picks a free display itself and writes its number on descriptor 3.
: > "$work/display"
Xvfb -displayfd 3 -screen 0 1600x1000x24 -nolisten tcp 3> "$work/display" > "$work/xvfb.log" 2>&1 &
xpid=$!
number=""
for ((i = 0; i < 200; ++i)); do number=$(tr -dc 0-9 < "$work/display"); [ -n "$number" ] && break; sleep 0.1; done
[ -n "$number" ] || fail "Xvfb gave no display: $(cat "$work/xvfb.log")"
export DISPLAY=:$number
openbox --sm-disable > "$work/openbox.log" 2>&1 &
wmpid=$!

export PORVEX_HOME=$work/home XDG_CONFIG_HOME=$work/config XDG_RUNTIME_DIR=$work/runtime
mkdir -p "$PORVEX_HOME" "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
unset QT_QPA_PLATFORM
collection=$work/collection
"$bin/porvex-init" "$collection" > "$work/init.log" 2>&1 || fail "porvex-init: $(cat "$work/init.log")"
for ((i = 0; i < 100; ++i)); do xprop -root _NET_SUPPORTING_WM_CHECK 2> /dev/null | grep -q 'window id' && break; sleep 0.1; done

# window PATTERN [SECONDS]: the id of the visible window whose name matches PATTERN, once it is there.
window() {
  local id i
  for ((i = 0; i < ${2:-20} * 10; ++i)); do
    id=$(xdotool search --onlyvisible --name "$1" 2> /dev/null | tail -1) && [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.1
  done
  fail "no window named '$1'; windows: $(windows)"
}

windows() { xdotool search --onlyvisible --name '.' getwindowname %@ 2> /dev/null | paste -sd '|' || true; }

# focus ID: makes the window the active one.
focus() { xdotool windowactivate --sync "$1" 2> /dev/null || xdotool windowfocus --sync "$1"; }

# keys PATTERN KEY...: gives the window the focus, then presses each key (xdotool's key names).
keys() {
  local id k
  id=$(window "$1")
  shift
  focus "$id"
  for k in "$@"; do
    xdotool key --clearmodifiers "$k"
    sleep 0.3
  done
}

# type PATTERN TEXT: types TEXT into the window's focused control.
type_in() {
  local id
  id=$(window "$1")
  focus "$id"
  xdotool type --delay 30 "$2"
  sleep 0.3
}

# click PATTERN X Y: a left click at X,Y of the window (places read from its pictures). A negative X
# or Y counts from the window's right or bottom edge, for controls a screen keeps there whatever the
# window's size (its Close button, the buttons below a grid that takes the room left).
click() {
  local id x=$2 y=$3 width height
  id=$(window "$1")
  if [ "$x" -lt 0 ] || [ "$y" -lt 0 ]; then
    eval "$(xdotool getwindowgeometry --shell "$id" | grep -E '^(WIDTH|HEIGHT)=')"
    width=$WIDTH height=$HEIGHT
    [ "$x" -ge 0 ] || x=$((width + x))
    [ "$y" -ge 0 ] || y=$((height + y))
  fi
  focus "$id"
  xdotool mousemove --window "$id" "$x" "$y" click 1
  sleep 0.5
}

# shot PATTERN NAME: the window's picture, as OUT/NAME.png.
shot() {
  local id
  id=$(window "$1")
  sleep 0.5
  xwd -id "$id" -silent | convert xwd:- "$out/$2.png"
}

# shot_all NAME: the whole screen's picture.
shot_all() { xwd -root -silent | convert xwd:- "$out/$1.png"; }

# changed NAME1 NAME2: whether two pictures differ in more than a few thousand pixels (a screen
# closed or opened between them, not a button's hover).
changed() {
  local n
  n=$(compare -metric AE "$out/$1.png" "$out/$2.png" null: 2>&1 > /dev/null || true)
  awk -v n="$n" 'BEGIN { exit !(n + 0 > 5000) }'
}

# menu PATTERN KEY...: opens the window's menu bar with Alt+KEY1 and takes the items of KEY2...
menu() {
  local pattern=$1 first=$2 k
  shift 2
  keys "$pattern" "alt+$first"
  sleep 0.7  # the menu opens before its items are taken
  for k in "$@"; do
    xdotool key --clearmodifiers "$k"
    sleep 0.2
  done
  sleep 1  # the screen the item opens
}

# start_porvex: porvex on the collection; its output in $work/porvex.out and .err.
start_porvex() {
  (cd "$work" && exec "$bin/porvex" > "$work/porvex.out" 2> "$work/porvex.err") &
  ppid=$!
  window '^Porvex Model' 30 > /dev/null
}

# exit_porvex: Module > Exit answered Yes; porvex must end with status 0 and write nothing on stderr.
exit_porvex() {
  menu '^Porvex Model' m x
  keys '^Confirm' Return
  local status=0 i
  for ((i = 0; i < 300; ++i)); do kill -0 "$ppid" 2> /dev/null || break; sleep 0.1; done
  kill -0 "$ppid" 2> /dev/null && fail "porvex has not ended 30 s after Module > Exit; windows: $(windows)"
  wait "$ppid" || status=$?
  ppid=""
  [ "$status" -eq 0 ] || fail "porvex ended with status $status: $(cat "$work/porvex.err")"
  [ ! -s "$work/porvex.err" ] || fail "porvex wrote on stderr: $(cat "$work/porvex.err")"
}

# sql TABLE-FILE QUERY: a query on one of the collection's tables.
sql() { sqlite3 "$1" "$2"; }

# The collection's runs table; run_count: how many runs it holds.
runs=$collection/user/pxdata/porvex.sqlite
run_count() { sql "$runs" "select count(*) from simulations"; }

# run_simulation N: F7 opens the Simulate screen of the current data set; Run Simulation makes run N.
run_simulation() {
  keys '^Porvex Model' F7
  shot '^Porvex Model' "simulate-$1"
  click '^Porvex Model' 148 432  # Run Simulation
  for ((t = 0; t < 600; ++t)); do [ "$(run_count)" -ge "$1" ] && break; sleep 0.1; done
  [ "$(run_count)" -eq "$1" ] || fail "run $1 was not stored"
  # The run's row is stored as it starts: the run has ended when porvex's model program has.
  for ((t = 0; t < 1200; ++t)); do pgrep -P "$ppid" -x sidra1 > /dev/null || break; sleep 0.1; done
  sleep 3  # porvex then opens the report screen on the new run
  shot '^Porvex Model' "after-run-$1"
}

# shellcheck source=/dev/null
. "$journey"
echo "journey $3 done; pictures in $out"
