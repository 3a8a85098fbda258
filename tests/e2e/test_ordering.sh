#!/usr/bin/env bash
# Sorting and grouping in the real binary: open a prepared file of 15 entrants, sort it each way,
# clear the groups, determine groups of 4, add a late entrant, determine groups again keeping
# the groups, exit; after each step the data file holds every entrant in the order the list shows.
set -u
source "$(dirname "$0")/lib.sh"
e2e_init "$@"
export LC_ALL=C.UTF-8

TOOL="$E2E_BUILD_DIR/tests/e2e/roster_tool"
[ -x "$TOOL" ] || e2e_fail "no roster_tool in $E2E_BUILD_DIR/tests/e2e"
DATA="$E2E_WORK/RALLY.DAT"

printf 'Stock\r\nStreet Touring\r\nModified\r\nPrepared\r\nOpen\r\n' > "$E2E_WORK/Class.txt"
# first|last|car|class|group|lap|shared numbers|lap times|model|colour
"$TOOL" write "$DATA" <<'ROSTER' || e2e_fail "cannot write the data file"
Ann|Lee|12|2|2|81.5|101 201 301|61.5 62.5 63.5|Elan|Green
Bob|Smithson|5|0|0|75.25|102 202 302|71.5 72.5 73.5|Golf|Black
Cy|Zeller|33|1|1|90|103 203 303|81.5 82.5 83.5|Civic|White
Di|adams|8|2|0|66|104 204 304|91.5 92.5 93.5|Mini|Red
Ed|Smith|41|0|3|70.5|105 205 305|11.5 12.5 13.5|Miata|Blue
Flo|Lee|2|4|0|88|106 206 306|21.5 22.5 23.5|Cobra|Silver
Gus|Moss|19|1|1|95.75|107 207 307|31.5 32.5 33.5|Lotus|Yellow
Hal|Clark|27|3|0|64|108 208 308|41.5 42.5 43.5|Escort|Orange
Ivy|Prost|3|2|2|72|109 209 309|51.5 52.5 53.5|Clio|Blue
Jo|Hill|50|0|0|99|110 210 310|1.5 2.5 3.5|Beetle|Grey
Kim|Ascari|14|4|0|68.5|111 211 311|6.5 7.5 8.5|Alfa|Red
Lou|Brabham|7|1|11|77|112 212 312|16.5 17.5 18.5|Sprite|Green
Max|Fangio|22|3|0|83|113 213 313|26.5 27.5 28.5|Healey|Cream
Ned|Senna|1|0|0|79|114 214 314|36.5 37.5 38.5|Accord|Black
Ola|Hunt|30|2|0|86.25|115 215 315|46.5 47.5 48.5|Capri|Brown
ROSTER
original=$("$TOOL" dump "$DATA")

# The data file's first names in record order, one line.
file_order() { "$TOOL" dump "$DATA" | cut -d'|' -f1 | tr '\n' ' ' | sed 's/ $//'; }
# The data file's group numbers in record order, one line.
file_groups() { "$TOOL" dump "$DATA" | cut -d'|' -f5 | tr '\n' ' ' | sed 's/ $//'; }
# Every field of every record but the group number, sorted: the same entrants, whatever the order.
entrants_of() { printf '%s\n' "$1" | cut -d'|' -f1-4,6- | sort; }

expect_file_order() {
    local got
    got=$(file_order)
    [ "$got" = "$1" ] || e2e_fail "$2: data file order \"$got\", expected \"$1\""
    [ "$(entrants_of "$("$TOOL" dump "$DATA")")" = "$(entrants_of "$original")" ] \
        || e2e_fail "$2: the entrants changed: $("$TOOL" dump "$DATA")"
}

expect_file_groups() {
    local got
    got=$(file_groups)
    [ "$got" = "$1" ] || e2e_fail "$2: group numbers \"$got\", expected \"$1\""
}

# The list's first row (screen row 7) shows this entrant.
expect_first_row() {
    local line
    line=$(e2e_line 7)
    [[ "$line" == *[│║]"$1 "* ]] || e2e_fail "first list row \"$line\", expected \"$1\""
}

# sort_by KEY CAPTION: Sort menu, the item's access key, until LabelSort shows the caption.
sort_by() {
    e2e_keys M-s
    e2e_wait_for "by Car ID"
    e2e_keys "$1"
    e2e_wait_gone "by Car ID"
    e2e_wait_for "Entrants $2"
}

# --- Open the prepared file -------------------------------------------------------------------
e2e_start
e2e_close_about
# To File1, then down its rows (Class.txt, RALLY.DAT) to the data file.
e2e_to_file_list RALLY.DAT 2
e2e_keys M-o
e2e_wait_gone "Open File"
e2e_wait_for "Filename is RALLY.DAT"
e2e_wait_for "Ann Lee"

# --- The five sorts ---------------------------------------------------------------------------
# Capital letters before small ones, Smith before Smithson, equal last names in their order.
sort_by n "sorted by Name"
expect_file_order "Kim Lou Hal Max Jo Ola Ann Flo Gus Ivy Ned Ed Bob Cy Di" "by Name"
expect_first_row "Kim Ascari"

sort_by i "sorted by CarID"
expect_file_order "Ned Flo Ivy Bob Lou Di Ann Kim Gus Max Hal Ola Cy Ed Jo" "by Car ID"
expect_first_row "Ned Senna"

# Class by the order of Class.txt, each class by last name
# (the class sort runs the whole name sort first, so the car order before it does not show).
sort_by c "sorted by Class"
expect_file_order "Jo Ned Ed Bob Lou Gus Cy Ola Ann Ivy Di Hal Max Kim Flo" "by Class"
expect_first_row "Jo Hill"

# Group 0 first; group 11 is a group like any other; ties keep the class order.
sort_by g "sorted by Group"
expect_file_order "Jo Ned Bob Ola Di Hal Max Kim Flo Gus Cy Ann Ivy Ed Lou" "by Group"
expect_file_groups "0 0 0 0 0 0 0 0 0 1 1 2 2 3 11" "by Group"

sort_by e "sorted by EstLap"
by_lap="Hal Di Kim Ed Ivy Bob Lou Ned Ann Max Ola Flo Cy Gus Jo"
expect_file_order "$by_lap" "by EstLap"
expect_first_row "Hal Clark"

# --- Clear the groups: every number 0, the order kept, the caption emptied ----------------------
e2e_keys M-g
e2e_wait_for "Determine Groups..."
e2e_keys c
e2e_wait_gone "Determine Groups..."
e2e_wait_gone "sorted by"
expect_file_order "$by_lap" "cleared"
expect_file_groups "0 0 0 0 0 0 0 0 0 0 0 0 0 0 0" "cleared"

# --- Groups of 4: no group left, so the size is asked for at once -------------------------------
e2e_keys M-g
e2e_wait_for "Determine Groups..."
e2e_keys d
e2e_wait_for "Enter number of cars in each group."
e2e_expect_screen "Group Determination"
e2e_type "4"
e2e_keys Enter
e2e_wait_for "Entrants sorted by Group/L"  # the label is 17 columns wide
expect_file_order "$by_lap" "groups of 4"
expect_file_groups "1 1 1 1 2 2 2 2 3 3 3 3 0 0 0" "groups of 4"

# --- A late entrant, fast: 1:02.5 -----------------------------------------------------------
e2e_keys M-e
e2e_wait_for "Add Individual..."
e2e_keys a
e2e_wait_for "Add Entrant"
e2e_type "Pat"
e2e_keys Tab
e2e_type "Quinn"
e2e_keys Tab Down Tab
e2e_type "1:02.5"
e2e_keys Tab
e2e_type "Corolla"
e2e_keys Tab
e2e_type "Teal"
e2e_keys Tab
e2e_type "60"
e2e_keys Enter
e2e_wait_gone "Add Entrant"
e2e_wait_for "Pat Quinn"
late=$("$TOOL" dump "$DATA" | tail -n 1)
[ "$(printf '%s' "$late" | cut -d'|' -f1,2,3,5,6,9,10)" = "Pat|Quinn|60|0|62.5|Corolla|Teal" ] \
    || e2e_fail "the late entrant was stored as \"$late\""
original=$(printf '%s\n%s' "$original" "$late")

# --- Determine again, keeping the groups: the ungrouped four form group 4, fastest first -------
e2e_keys M-g
e2e_wait_for "Determine Groups..."
e2e_keys d
e2e_wait_for "Click 'Yes' to clear groups and redo grouping."
e2e_expect_screen "Group Determination"
e2e_keys n
e2e_wait_gone "Click 'Yes'"
e2e_wait_for "Entrants sorted by Group "
expect_file_order "Hal Di Kim Ed Ivy Bob Lou Ned Ann Max Ola Flo Pat Cy Gus Jo" "keeping the groups"
expect_file_groups "1 1 1 1 2 2 2 2 3 3 3 3 4 4 4 4" "keeping the groups"
expect_first_row "Hal Clark"

# --- Exit: the data file holds exactly the 16 entrants; the work files are left ----------------
e2e_exit_by_menu

[ "$(stat -c %s "$DATA")" = $(( 16 * 88 )) ] || e2e_fail "the data file is $(stat -c %s "$DATA") bytes long"
expected_final=$(cat <<'FINAL'
Hal|Clark|27|3|1|64|108 208 308|41.5 42.5 43.5|Escort|Orange
Di|adams|8|2|1|66|104 204 304|91.5 92.5 93.5|Mini|Red
Kim|Ascari|14|4|1|68.5|111 211 311|6.5 7.5 8.5|Alfa|Red
Ed|Smith|41|0|1|70.5|105 205 305|11.5 12.5 13.5|Miata|Blue
Ivy|Prost|3|2|2|72|109 209 309|51.5 52.5 53.5|Clio|Blue
Bob|Smithson|5|0|2|75.25|102 202 302|71.5 72.5 73.5|Golf|Black
Lou|Brabham|7|1|2|77|112 212 312|16.5 17.5 18.5|Sprite|Green
Ned|Senna|1|0|2|79|114 214 314|36.5 37.5 38.5|Accord|Black
Ann|Lee|12|2|3|81.5|101 201 301|61.5 62.5 63.5|Elan|Green
Max|Fangio|22|3|3|83|113 213 313|26.5 27.5 28.5|Healey|Cream
Ola|Hunt|30|2|3|86.25|115 215 315|46.5 47.5 48.5|Capri|Brown
Flo|Lee|2|4|3|88|106 206 306|21.5 22.5 23.5|Cobra|Silver
FINAL
)
expected_final="$expected_final
$(printf '%s' "$late" | awk -F'|' -v OFS='|' '{ $5 = 4; print }')
Cy|Zeller|33|1|4|90|103 203 303|81.5 82.5 83.5|Civic|White
Gus|Moss|19|1|4|95.75|107 207 307|31.5 32.5 33.5|Lotus|Yellow
Jo|Hill|50|0|4|99|110 210 310|1.5 2.5 3.5|Beetle|Grey"
final=$("$TOOL" dump "$DATA")
[ "$final" = "$expected_final" ] || e2e_fail "final data file:
$final
expected:
$expected_final"

# The keep-groups work files in the current directory: the grouped, the newly grouped, and the
# whole roster as it stood before the numbering (ungrouped first).
[ "$(stat -c %s "$E2E_WORK/group.tmp")" = $(( 12 * 88 )) ] || e2e_fail "group.tmp is not 12 records"
[ "$(stat -c %s "$E2E_WORK/ungroup.tmp")" = $(( 4 * 88 )) ] || e2e_fail "ungroup.tmp is not 4 records"
[ "$("$TOOL" dump "$E2E_WORK/group.tmp")" = "$(printf '%s\n' "$final" | head -n 12)" ] \
    || e2e_fail "group.tmp does not hold the grouped entrants"
[ "$("$TOOL" dump "$E2E_WORK/ungroup.tmp")" = "$(printf '%s\n' "$final" | tail -n 4)" ] \
    || e2e_fail "ungroup.tmp does not hold the newly grouped entrants"
backup_order=$("$TOOL" dump "$E2E_WORK/backup.tmp" | cut -d'|' -f1 | tr '\n' ' ' | sed 's/ $//')
[ "$backup_order" = "Cy Gus Jo Pat Hal Di Kim Ed Ivy Bob Lou Ned Ann Max Ola Flo" ] \
    || e2e_fail "backup.tmp holds \"$backup_order\""
e2e_pass
