#!/usr/bin/env bash
# zemlok-roster workers, the real binary, on the sample event: 120 entrants imported from the
# registration export, the roles file of its worker questions beside the data file. With two
# groups every turn is staffed: the CSV has a row an entrant, everyone once, each with the turn
# its group works; the PDF a page a turn (and more for a turn's long station lists), read back
# with pdftotext. With four groups turns lack members for some roles: the sheet and the CSV
# are written all the same, the gaps marked, and the job ends with status 1 naming the role,
# the turn and what is missing; groups --roles --write then stores four groups whose every turn
# is staffed, still within 3% of even, and workers finds nothing missing. With six groups no
# grouping staffs every turn: nothing is written, and the message says what the closest lacks.
# A missing roles file writes nothing.
set -u
source "$(dirname "$0")/lib.sh"
e2e_init "$@"
export LC_ALL=C.UTF-8 SOURCE_DATE_EPOCH=1716019200 TZ=UTC
ROSTER="$E2E_BUILD_DIR/zemlok-roster"
[ -x "$ROSTER" ] || e2e_fail "no executable at $ROSTER"
command -v pdftotext >/dev/null || e2e_fail "pdftotext is not installed"
cd "$E2E_WORK" || e2e_fail "no work folder"
cp "$E2E_SOURCE_DIR/event/Class.txt" "$E2E_SOURCE_DIR/doc/sample-event/entries.csv" . || e2e_fail "no sample event"
cp "$E2E_SOURCE_DIR/doc/sample-event/roles.csv" SPRING-roles.csv || e2e_fail "no sample roles file"
"$ROSTER" import entries.csv SPRING.DAT > /dev/null || e2e_fail "cannot import the sample event"

# --- Two groups: every turn staffed ------------------------------------------------------------
"$ROSTER" groups SPRING.DAT --groups 2 --write > /dev/null || e2e_fail "cannot store two groups"
cp SPRING.DAT before.dat
"$ROSTER" workers SPRING.DAT -o work.csv > out.txt 2> err.txt; status=$?
[ "$status" = 0 ] || e2e_fail "workers to CSV: status $status, $(cat err.txt)"
[ ! -s err.txt ] || e2e_fail "workers to CSV said: $(cat err.txt)"
grep -qx 'SPRING-roles.csv: line 75: Karl Brandt matches no entrant' out.txt || e2e_fail "no unmatched row: $(cat out.txt)"
for turn in "Group 2 works while group 1 runs: staffed" "Group 1 works while group 2 runs: staffed"; do
    grep -q "^$turn, " out.txt || e2e_fail "no line \"$turn\": $(cat out.txt)"
done
[ "$(tail -1 out.txt)" = "Work of 120 entrants written to work.csv" ] || e2e_fail "closing line: $(tail -1 out.txt)"
cmp -s SPRING.DAT before.dat || e2e_fail "workers changed the data file"
[ "$(head -1 work.csv)" = $'Works during,Role,Station,First Name,Last Name,Number,Class\r' ] \
    || e2e_fail "CSV header: $(head -1 work.csv)"
[ "$(tail -n +2 work.csv | wc -l)" = 120 ] || e2e_fail "the CSV has $(tail -n +2 work.csv | wc -l) rows"
# Everyone once: the names and numbers of the CSV are those of the export.
tail -n +2 work.csv | tr -d '\r' | awk -F, '{ print $4 "," $5 "," $6 }' | sort > csv-people.txt
tail -n +2 entries.csv | awk -F, '{ print $1 "," $2 "," $7 }' | sort > entrants.txt
cmp -s csv-people.txt entrants.txt || e2e_fail "the CSV's entrants differ: $(diff entrants.txt csv-people.txt | head)"
# Each role as often as a turn needs it, twice over; the rest workers at stations 1 to 5.
for need in Timing:4 Grid:4 Start:2 Captain:10; do
    role=${need%%:*}
    n=$(tail -n +2 work.csv | cut -d, -f2 | grep -cx "$role")
    [ "$n" = "${need#*:}" ] || e2e_fail "$role $n times in the CSV"
done
odd=$(tail -n +2 work.csv | awk -F, '$2 == "Worker" && ($3 < 1 || $3 > 5 || $1 == "")' | head -3)
[ -z "$odd" ] || e2e_fail "workers without a station or a turn: $odd"

"$ROSTER" workers SPRING.DAT -o work.pdf --title "Spring Autocross" --paper letter > out.txt 2> err.txt \
    || e2e_fail "workers to PDF: $(cat err.txt)"
pdftotext -layout work.pdf work.txt || e2e_fail "pdftotext cannot read the sheet"
grep -q "Spring Autocross" work.txt || e2e_fail "no title on the sheet"
first=$(grep -c "Group 2 works while group 1 runs" work.txt)
second=$(grep -c "Group 1 works while group 2 runs" work.txt)
pages=$(pdfinfo work.pdf | sed -n 's/^Pages: *//p')
[ "$first" -ge 1 ] && [ "$second" -ge 1 ] && [ $((first + second)) = "$pages" ] \
    || e2e_fail "$pages pages, $first headed for group 1's run and $second for group 2's"
grep -q "NOT STAFFED" work.txt && e2e_fail "a staffed sheet marks a gap"
pdfinfo work.pdf | grep -q "^Page size: *612 x 792" || e2e_fail "not on Letter: $(pdfinfo work.pdf | grep 'Page size')"

# --- Four groups: turns short of members -------------------------------------------------------
"$ROSTER" groups SPRING.DAT --groups 4 --write > /dev/null || e2e_fail "cannot store four groups"
"$ROSTER" workers SPRING.DAT -o short.pdf > out.txt 2> err.txt; status=$?
[ "$status" = 1 ] || e2e_fail "an unstaffed turn: status $status"
grep -Eq "cannot be staffed: the sheet marks (its|their) empty slots NOT STAFFED." err.txt || e2e_fail "no message: $(cat err.txt)"
grep -Eq '^[A-Za-z, ]+: [0-9]+ needed while group [1-4] runs, ([0-9]+ members? of|no member of) group [1-4] holds? (it|one of them)( in all)?: [0-9]+ short$' out.txt \
    || e2e_fail "no line naming what is missing: $(cat out.txt)"
[ -s short.pdf ] || e2e_fail "no sheet written"
pdftotext -layout short.pdf short.txt && grep -q "NOT STAFFED" short.txt || e2e_fail "the gaps are not marked"
"$ROSTER" workers SPRING.DAT -o short.csv > /dev/null 2>&1; status=$?
[ "$status" = 1 ] && [ "$(tail -n +2 short.csv | wc -l)" = 120 ] || e2e_fail "unstaffed CSV: status $status"

# --- Four groups with the roles: every turn staffed ----------------------------------------------
cp SPRING.DAT four.dat
"$ROSTER" groups SPRING.DAT --groups 4 --roles SPRING-roles.csv --write > out.txt 2> err.txt; status=$?
[ "$status" = 0 ] || e2e_fail "groups --roles: status $status, $(cat err.txt)"
[ "$(tail -1 out.txt)" = "Groups written to SPRING.DAT" ] || e2e_fail "groups --roles: $(tail -1 out.txt)"
[ "$(grep -c '^Group [1-4] works while group [1-4] runs: staffed, ' out.txt)" = 4 ] \
    || e2e_fail "the plan does not show four staffed turns: $(cat out.txt)"
share=$(sed -n 's/^Largest group \([0-9]*\)% of the ideal$/\1/p' out.txt)
[ -n "$share" ] && [ "$share" -le 103 ] || e2e_fail "largest group \"$share\"%: $(cat out.txt)"
# Only group numbers changed.
odd=$(cmp -l four.dat SPRING.DAT | awk '{ at = ($1 - 1) % 88; if (at != 64 && at != 65) print $1 }' | head -3)
[ -z "$odd" ] || e2e_fail "bytes other than group numbers changed, at $odd"
"$ROSTER" workers SPRING.DAT -o staffed.pdf > out.txt 2> err.txt; status=$?
[ "$status" = 0 ] || e2e_fail "workers after groups --roles: status $status, $(cat err.txt)"
pdftotext -layout staffed.pdf staffed.txt && ! grep -q "NOT STAFFED" staffed.txt || e2e_fail "a gap after groups --roles"

# --- Six groups: no grouping staffs every turn, nothing written -----------------------------------
cp SPRING.DAT before-six.dat
"$ROSTER" groups SPRING.DAT --groups 6 --roles SPRING-roles.csv --write > out.txt 2> err.txt; status=$?
[ "$status" = 1 ] || e2e_fail "six groups with roles: status $status"
grep -q "^zemlok-roster: SPRING.DAT: no grouping found lets every working turn staff its roles; the closest leaves [0-9]* slots\? empty$" err.txt \
    || e2e_fail "no message for six groups: $(cat err.txt)"
grep -Eq '^zemlok-roster: SPRING.DAT: [A-Za-z, ]+: [0-9]+ needed (while group [1-6] runs|over the 6 turns), ' err.txt \
    || e2e_fail "no line naming a role and a turn: $(cat err.txt)"
grep -qx "zemlok-roster: no groups were written; SPRING.DAT is unchanged." err.txt || e2e_fail "six groups: $(cat err.txt)"
cmp -s SPRING.DAT before-six.dat || e2e_fail "a refused grouping changed the data file"

# --- No roles file: nothing written ------------------------------------------------------------
mv SPRING-roles.csv roles.csv
"$ROSTER" workers SPRING.DAT -o none.csv > out.txt 2> err.txt; status=$?
[ "$status" = 1 ] && grep -qF "SPRING-roles.csv: File not found" err.txt || e2e_fail "no roles file: status $status, $(cat err.txt)"
[ ! -e none.csv ] || e2e_fail "a CSV was written without a roles file"
"$ROSTER" workers SPRING.DAT --roles roles.csv -o given.csv > /dev/null 2>&1; status=$?
[ "$status" = 0 ] && [ -s given.csv ] || e2e_fail "--roles: status $status"

e2e_pass
