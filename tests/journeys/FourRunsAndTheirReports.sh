# A new collection: the demo grower's start weight edited on its pig page and a third buyer given to
# it, three runs of it and one of the sick grower from the Simulate screen, then one of the sow, whose
# reports are the sow layouts.
# Every report the screen lists for the sow's run, and for a grower run chosen in the simulation box,
# is printed to PDF and exported to XLSX and CSV through the screen's buttons and dialogs; each file
# holds the run's rows exactly once. porvex exits cleanly.
data=$runs
files=$work/files
mkdir -p "$files"
start_porvex

# The grower's start weight, 25 kg, becomes 27 kg on Edit > Pig Description; Close saves it.
menu '^Porvex Model' e p
click '^Porvex Model' 343 307 # Weight of pig
keys '^Porvex Model' ctrl+a
type_in '^Porvex Model' 27
keys '^Porvex Model' Tab
shot '^Porvex Model' pig-start-weight-27
click '^Porvex Model' -75 -72 # Close
grower=$(sql "$data" "select DSNum from dataset where DATASET = 'GROWER'")
[ "$(sql "$data" "select STRTWEIGHT from pig where DSNum = $grower")" = 27.0 ] ||
  fail "the start weight stored is $(sql "$data" "select STRTWEIGHT from pig where DSNum = $grower")"

# A third buyer: a copy of the demo processor on the buyers list (Ctrl+B), sold to on the grower's
# Marketing page (its first buyer's row copied, then the new buyer chosen in the row's Buyer cell).
keys '^Porvex Model' ctrl+b
click '^Porvex Model' 348 101 # Copy
window '^Copy' 10 > /dev/null
keys '^Copy' ctrl+a
type_in '^Copy' 'THIRD PROCESSOR'
keys '^Copy' Return
click '^Porvex Model' -55 -72 # Close
menu '^Porvex Model' e m Return # Edit > Marketing
click '^Porvex Model' 52 -115   # Copy
click '^Porvex Model' 70 217    # the new row's Buyer
keys '^Porvex Model' F2 End Return Escape
shot '^Porvex Model' marketing-third-buyer
click '^Porvex Model' -75 -72 # Close
third=$(sql "$data" "select b.BUYCODE from alternativebuyers a join buyer b on b.BuyerNum = a.BuyerNum
                     where a.DSNum = $grower order by a.AltBuyerNum limit 1 offset 2")
[ "$third" = "THIRD PROCESSOR" ] || fail "the grower's third buyer is '$third'"

menu '^Porvex Model' e Return # Edit > Data Set List
shot '^Porvex Model' data-set-list
for n in 1 2 3; do
  run_simulation $n
  menu '^Porvex Model' e Return
done
click '^Porvex Model' 490 101 # the list's search box
type_in '^Porvex Model' SICKGROWER
shot '^Porvex Model' data-set-sickgrower
run_simulation 4
menu '^Porvex Model' e Return
click '^Porvex Model' 490 101
type_in '^Porvex Model' SOW
run_simulation 5

got=$(sql "$data" "select group_concat(DataSet, ',') from (select DataSet from simulations order by Simnum)")
[ "$got" = "GROWER,GROWER,GROWER,SICKGROWER,SOW" ] || fail "the runs are of $got"
for n in 1 2 3 4 5; do
  days=$(sql "$data" "select count(*) from g1 where simnum = $n")
  [ "$days" -gt 50 ] || fail "run $n has $days days"
done
# The grower's runs started from the weight typed (a day's growth on), the sick grower's from its own.
first_weight() { sql "$data" "select lwt_1 from g1 where simnum = $1 order by rrnday, recnum limit 1"; }
for n in 1 2 3; do
  awk -v w="$(first_weight $n)" 'BEGIN { exit !(w > 27 && w < 28.5) }' || fail "run $n starts at $(first_weight $n) kg"
done
for n in 1 2 3; do
  [ "$(sql "$data" "select Buyer3 from simulations where Simnum = $n")" = "THIRD PROCESSOR" ] ||
    fail "run $n sold to $(sql "$data" "select Buyer1 || ', ' || Buyer2 || ', ' || Buyer3 from simulations where Simnum = $n")"
done
awk -v w="$(first_weight 4)" 'BEGIN { exit !(w > 25 && w < 26.5) }' || fail "run 4 starts at $(first_weight 4) kg"

# The reports the screen lists for run N, in its order: a name with a colon only where its table holds
# rows of the run, a second or third buyer's only for a run with that many buyers.
listed() {
  local buyers
  buyers=$(sql "$data" "select 1 + (trim(ifnull(Buyer2, '')) <> '') + (trim(ifnull(Buyer3, '')) <> '')
                        from simulations where Simnum = $1")
  sql "$collection/REPORTSETUP/porvex.sqlite" "select Name from rbitem where folderid >= 1 order by Name" |
    while IFS= read -r name; do
      case $name in *"BUYER 3"*) [ "$buyers" -ge 3 ] || continue ;; *"BUYER 2"*) [ "$buyers" -ge 2 ] || continue ;; esac
      case $name in
        *:*) [ "$(sql "$data" "select count(*) from ${name%%:*} where simnum = $1")" -gt 0 ] || continue ;;
      esac
      printf '%s\n' "$name"
    done
}
# A report's table and the field of its rows' first column.
table_of() { case $1 in *:*) echo "${1%%:*}" | tr 'A-Z' 'a-z' ;; "B 1"*) echo bsow ;; esac; }
first_field() {
  case $1 in
    b1es | b2es | b3es | bsow | espiglet | essow) echo parity ;;
    g13es) echo rpencod ;;
    *) echo raged ;;
  esac
}
# The first column of each line of a file: a PDF's text, a sheet's column A, a CSV's first field.
pdf_first() { pdftotext -layout "$1" - | awk '{ print $1 }'; }
csv_first() { sed 's/\r$//' "$1" | awk -F, '{ gsub(/"/, "", $1); print $1 }'; }
xlsx_first() {
  {
    unzip -p "$1" xl/sharedStrings.xml 2> /dev/null | sed 's/<si>/\n/g' | sed -n 's/^<t[^>]*>\([^<]*\)<\/t>.*/s \1/p'
    printf '\n--\n' # the strings' file ends without a line's end
    unzip -p "$1" xl/worksheets/sheet1.xml | sed 's/<row /\n<row /g' |
      sed -n 's/^<row [^>]*><c r="A[0-9]*"\([^>]*\)><v>\([^<]*\)<\/v>.*/\1 \2/p'
  } | awk '$0 == "--" { cells = 1; next }
           !cells { shared[n++] = substr($0, 3); next }
           / t="s"/ { print shared[$NF]; next }
           { print $NF }'
}
# count_rows FIRST-COLUMN-LINES TABLE RUN: the lines whose first column is a value the run's rows hold.
count_rows() {
  local field values
  field=$(first_field "$2")
  values=$(sql "$data" "select distinct case when typeof($field) = 'real' and $field = cast($field as integer)
                               then cast($field as integer) else $field end from $2 where simnum = $3")
  [ -n "$values" ] || { echo 0; return; }
  printf '%s\n' "$1" | grep -cxF -f <(printf '%s\n' "$values") || true
}

# wait_file PATH: the file, once written whole (its size the same a moment later).
wait_file() {
  local t size=-1
  for ((t = 0; t < 100; ++t)); do
    [ -s "$1" ] && [ "$(stat -c %s "$1")" = "$size" ] && return 0
    [ -s "$1" ] && size=$(stat -c %s "$1")
    sleep 0.2
  done
  fail "no file $1; windows: $(windows)"
}

# every_report RUN DIR: on the report screen showing the run's first report, each report it lists is
# printed (Print, the print dialog: to a PDF file in DIR, named as proposed) and exported (Export to,
# the file dialog: XLSX, then CSV), then Next Report; each file has the run's rows exactly once.
every_report() {
  local run=$1 dir=$2 name file table rows n=0 kind got
  mkdir -p "$dir"
  while IFS= read -r name; do
    n=$((n + 1))
    file=$(printf '%s' "$name" | tr ':' ' ')
    table=$(table_of "$name")
    rows=$(sql "$data" "select count(*) from $table where simnum = $run")
    shot '^Porvex Model' "$(printf 'run%d-report-%02d' "$run" $n)"
    click '^Porvex Model' 749 146 # Print
    window '^Print' 10 > /dev/null
    if [ $n -eq 1 ]; then
      # The first print to a file in this folder; the dialog proposes the folder last printed to.
      click '^Print' 215 129 # Output file
      keys '^Print' ctrl+a
      type_in '^Print' "$dir/$file.pdf"
    fi
    keys '^Print' Return
    wait_file "$dir/$file.pdf"
    # The file dialog proposes the report's name in the folder last exported to.
    for kind in xlsx csv; do
      click '^Porvex Model' 1005 146 # Export to
      window '^Export to' 10 > /dev/null
      if [ $n -eq 1 ]; then
        type_in '^Export to' "$dir/$file.$kind"
      elif [ $kind = csv ]; then
        keys '^Export to' End
        type_in '^Export to' .csv
      fi
      keys '^Export to' Return
      wait_file "$dir/$file.$kind"
    done
    for kind in pdf xlsx csv; do
      got=$(count_rows "$("${kind}_first" "$dir/$file.$kind")" "$table" "$run")
      [ "$got" -eq "$rows" ] || fail "$name of run $run: $got rows in its $kind, $rows in the collection"
    done
    echo "run $run, $name: $rows rows in its PDF, XLSX and CSV"
    click '^Porvex Model' 924 146 # Next Report
  done < <(listed "$run")
  [ $n -ge 5 ] || fail "run $run lists $n reports"
}

keys '^Porvex Model' ctrl+r # Reports > Select Simulation and Report: the sow's run, on its first report
every_report 5 "$files/run5"

# Run 2 of the grower, chosen in the simulation box (newest first), from its first report on.
click '^Porvex Model' -200 101
for k in Down Down Down Return; do xdotool key --clearmodifiers "$k"; sleep 0.3; done
# The screen lists the reports for the buyers of its run when it opens: closed and opened again.
click '^Porvex Model' -85 146 # Close
keys '^Porvex Model' ctrl+r
click '^Porvex Model' 500 101 # the report box, on G1: its first report
for k in Home Return; do xdotool key --clearmodifiers "$k"; sleep 0.3; done
sleep 1
every_report 2 "$files/run2"
# Its footer names the run by its data set and the time it was made.
stamp=$(sql "$data" "select LastRunStamp from simulations where Simnum = 2")
footer=$(pdftotext "$files/run2/G1 Daily growth.pdf" - | grep -m1 'DEMO:' || true)
[[ $footer == "DEMO:GROWER "*"${stamp:11:8}" ]] || fail "the grower's G1 is not of run 2 ($stamp): $footer"
exit_porvex
