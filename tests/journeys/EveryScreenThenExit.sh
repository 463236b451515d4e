# Every screen of the growth model's Edit menu opened on the demo grower, then Module > Exit: porvex
# ends with status 0 and nothing on stderr.
start_porvex
# The enabled items of Edit, in order (the keyboard passes over disabled items and separators).
items=(data-set-list simulation-options housing-and-climate pig-description grower-feeding marketing
       disease-history simulate-current simulate-multiple optimal-simulator buyers genotypes climate-files
       diseases treatments)
for ((k = 0; k < ${#items[@]}; ++k)); do
  downs=()
  for ((d = 0; d < k; ++d)); do downs+=(Down); done
  menu '^Porvex Model' e "${downs[@]}" Return
  sleep 1
  kill -0 "$ppid" || fail "porvex ended on opening ${items[k]}"
  shot '^Porvex Model' "$(printf '%02d' $((k + 1)))-${items[k]}"
  # A screen that opens as its own window is pictured too, then closed with Escape.
  if [ "$(xdotool search --onlyvisible --name '.' | wc -l)" -gt 1 ]; then
    name=$(xdotool getactivewindow getwindowname)
    shot "^$name\$" "$(printf '%02d' $((k + 1)))-${items[k]}-window"
    keys "^$name\$" Escape
  fi
done
exit_porvex
