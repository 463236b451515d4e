# The optimiser's demo data set edited on its pages (the grower groups' shares, refused while they do
# not make 100 %), every page walked with Next, Formulate runs the real optimiser, and its results
# report is shown and previewed. porvex exits cleanly.
data=$collection/user/pxdata/porvex.sqlite
W='^Tarvix'
shares() { sql "$data" "select group_concat(GrowerPC, ',') from (select GrowerPC from grower where TVNum = 1 order by Code)"; }

# share Y CODE VALUE: types VALUE as the % of Herd of the group CODE, whose row is at Y on the
# data-set list, and sees it stored.
share() {
  click "$W" 543 "$1"
  type_in "$W" "$3"
  keys "$W" Return
  [ "$(sql "$data" "select GrowerPC from grower where TVNum = 1 and Code = '$2'")" = "$3.0" ] ||
    fail "the share $3 of $2 is not stored"
}

start_porvex
menu '^Porvex Model' m t  # Module > Tarvix
menu "$W" e Return        # Edit > Data Set List
shot "$W" 01-data-set-list
[ "$(shares)" = "50.0,50.0" ] || fail "the demo groups' shares are $(shares)"

# 40 + 50 is not the whole herd: the page refuses to close and says so, and stays.
share 479 FEMALES 40
click "$W" -75 -71  # Close
shot '^Error' 02-shares-refused
keys '^Error' Return
shot "$W" 03-shares-40-50
share 509 MALES 60
[ "$(shares)" = "40.0,60.0" ] || fail "the shares typed are stored as $(shares)"
shot "$W" 04-shares-40-60

# The pages in their chain, each opened by the one before with Next, up to Formulate.
pages=(breeder-herd breeder-feeding grower-housing grower-feeding prices-and-sales breeder-waste grower-waste
       capital-costs other-costs fixed-resources formulate)
for ((p = 0; p < ${#pages[@]}; ++p)); do
  keys "$W" alt+n
  sleep 1
  kill -0 "$ppid" || fail "porvex ended on opening ${pages[p]}"
  shot "$W" "$(printf '%02d' $((p + 5)))-${pages[p]}"
done

click "$W" 138 -115  # Formulate
for ((t = 0; t < 600; ++t)); do [ "$(sql "$data" "select count(*) from tvruns")" -ge 1 ] && break; sleep 0.1; done
[ "$(sql "$data" "select count(*) from tvruns")" -eq 1 ] || fail "the optimiser's run was not stored"
sleep 3
shot "$W" 16-report
run=$(sql "$data" "select Simnum from tvruns")
# Every group of the run has its whole buyers' names.
[ "$(sql "$data" "select count(*) from rbuyers where Simnum = $run and Buyer = 'DEMO PROCESSOR'")" -eq 2 ] ||
  fail "the run's buyers are $(sql "$data" "select group_concat(Buyer, ',') from rbuyers where Simnum = $run")"

click "$W" 52 -115  # Preview
shot '^Tarvix Report' 17-preview
keys '^Tarvix Report' alt+F4  # the window manager closes the preview
for ((t = 0; t < 50; ++t)); do xdotool search --onlyvisible --name '^Tarvix Report' > /dev/null 2>&1 || break; sleep 0.1; done
menu "$W" m p  # back to the growth model, whose Module menu exits
exit_porvex
