#!/usr/bin/env bash
# zemlok-roster groups, the real binary, on a field of an event's size: 170 entrants in 50
# classes, 12 cars with two drivers (each naming the other, some across classes), a few without
# an estimate, some already in groups that put co-drivers together. --write changes nothing but
# the group numbers, and check afterwards finds nothing; an impossible grouping (three drivers
# of one car, two groups) and a data file open in zemlok are refused, the file left as it was.
set -u
source "$(dirname "$0")/lib.sh"
e2e_init "$@"
export LC_ALL=C.UTF-8
ROSTER="$E2E_BUILD_DIR/zemlok-roster"
TOOL="$E2E_BUILD_DIR/tests/e2e/roster_tool"
[ -x "$ROSTER" ] || e2e_fail "no executable at $ROSTER"
[ -x "$TOOL" ] || e2e_fail "no roster_tool in $E2E_BUILD_DIR/tests/e2e"

FIELD="$E2E_TMP/field"
mkdir -p "$FIELD" && cd "$FIELD" || e2e_fail "no field folder"

# 50 classes: 25 codes, and each again for novices.
codes="SS AS BS CS DS ES FS GS HS SSR SSP ASP BSP CSP DSP ESP FSP SM SMF STS STX STR STU STH EVX"
{ for c in $codes; do printf '%s\r\n' "$c"; done; for c in $codes; do printf 'NOV%s\r\n' "$c"; done; } > Class.txt

# first|last|car|class|group|lap|shared numbers|lap times|model|colour. Entrants 1..158 in classes
# of 1 to 7 (a fixed pseudo-random draw); the last 12 drive the car of an earlier entrant under
# its number + 500, in its class for the first 8 and in another class for the other 4; both of a
# car start in group 1, the rest in groups 0 to 3.
awk 'BEGIN {
    srand(23); n = 0
    for (c = 0; c < 50 && n < 158; ++c) {
        size = 1 + int(rand() * 7)
        for (k = 0; k < size && n < 158; ++k) { ++n; cls[n] = c }
    }
    while (n < 158) { ++n; cls[n] = int(rand() * 50) }
    for (i = 1; i <= 158; ++i) {
        car[i] = i; group[i] = int(rand() * 4); sn[i] = 0
        lap[i] = (i % 31 == 0) ? 0 : sprintf("%.3f", 45 + rand() * 50)
    }
    for (j = 1; j <= 12; ++j) {
        base = 1 + (j * 13) % 158; i = 158 + j
        car[i] = base + 500; sn[i] = base; sn[base] = car[i]
        cls[i] = (j <= 8) ? cls[base] : (cls[base] + 7) % 50
        lap[i] = sprintf("%.3f", 50 + j); group[i] = 1; group[base] = 1
    }
    for (i = 1; i <= 170; ++i)
        printf "Driver%d|Surname%d|%d|%d|%d|%s|%d 0 0|%d.5 0 0|Model %d|Colour%d\n", \
            i, i, car[i], cls[i], group[i], lap[i], sn[i], 60 + i % 9, i % 11, i % 6
}' | "$TOOL" write field.dat || e2e_fail "cannot write the field"
[ "$(stat -c %s field.dat)" = $((170 * 88)) ] || e2e_fail "the field has $(stat -c %s field.dat) bytes"
cp field.dat before.dat

"$ROSTER" check field.dat > check.txt; status=$?
[ "$status" = 1 ] && grep -q "share a car but are both in run group 1" check.txt \
    || e2e_fail "check before the grouping (status $status): $(cat check.txt)"

# The plan alone writes nothing.
"$ROSTER" groups field.dat --groups 4 --by time > plan.txt 2> err.txt; status=$?
[ "$status" = 0 ] || e2e_fail "groups: status $status, $(cat err.txt)"
cmp -s field.dat before.dat || e2e_fail "groups without --write changed the data file"
[ "$(grep -c '^Group [1-4]   ' plan.txt)" = 4 ] || e2e_fail "no line for each group: $(cat plan.txt)"
grep -qx "5 entrants without an estimated lap counted as the median, [0-9:.]*" plan.txt \
    || e2e_fail "no median note: $(cat plan.txt)"
share=$(sed -n 's/^Largest group \([0-9]*\)% of the ideal$/\1/p' plan.txt)
[ -n "$share" ] && [ "$share" -le 103 ] || e2e_fail "largest group \"$share\"%: $(cat plan.txt)"

"$ROSTER" groups field.dat --groups 4 --by time --write > written.txt 2> err.txt; status=$?
[ "$status" = 0 ] || e2e_fail "groups --write: status $status, $(cat err.txt)"
[ "$(tail -1 written.txt)" = "Groups written to field.dat" ] || e2e_fail "no closing line: $(tail -1 written.txt)"
[ "$(head -n -1 written.txt)" = "$(cat plan.txt)" ] || e2e_fail "the plan written is not the plan shown"
[ "$(stat -c %s field.dat)" = $((170 * 88)) ] || e2e_fail "the data file has $(stat -c %s field.dat) bytes"
# Every byte that differs is one of a record's GroupNo bytes (offsets 64 and 65).
odd=$(cmp -l before.dat field.dat | awk '{ at = ($1 - 1) % 88; if (at != 64 && at != 65) print $1 }' | head -3)
[ -z "$odd" ] || e2e_fail "bytes other than group numbers changed, at $odd"
cmp -s before.dat field.dat && e2e_fail "no group number changed"
groups=$("$TOOL" dump field.dat | cut -d'|' -f5 | sort -un | tr '\n' ' ')
[ "$groups" = "1 2 3 4 " ] || e2e_fail "group numbers after the write: $groups"

"$ROSTER" check field.dat > check.txt; status=$?
[ "$status" = 0 ] && [ "$(cat check.txt)" = "0 findings" ] || e2e_fail "check after the grouping (status $status): $(cat check.txt)"

# The same roster gives the same plan again; the field had groups 1 to 3 before, the plan said how
# many of those changed group, and now none does.
grep -qx "[0-9]* of the [0-9]* entrants who had a group changed group" plan.txt || e2e_fail "no changed groups: $(cat plan.txt)"
"$ROSTER" groups field.dat --groups 4 --by time > again.txt 2>/dev/null
grep -v "entrants who had a group changed group" plan.txt > plan.kept.txt
cmp -s again.txt plan.kept.txt || e2e_fail "another run gave another plan: $(diff plan.kept.txt again.txt)"

# --- Three drivers of one car, two groups: refused, nothing written -----------------------------
printf 'Ann|Lee|12|0|0|60|112 0 0\nBob|Lee|112|0|0|61|212 0 0\nCy|Lee|212|1|0|62\nDi|Ng|7|1|0|70\n' \
    | "$TOOL" write three.dat || e2e_fail "cannot write three.dat"
cp three.dat three.before
"$ROSTER" groups three.dat --groups 2 --write > out.txt 2> err.txt; status=$?
[ "$status" = 1 ] || e2e_fail "impossible grouping: status $status"
grep -qF "three.dat: car 12 has 3 drivers but there are only 2 groups to keep them apart: Ann Lee (car 12), Bob Lee (car 112) and Cy Lee (car 212)" err.txt \
    || e2e_fail "impossible grouping: $(cat err.txt)"
[ ! -s out.txt ] || e2e_fail "impossible grouping printed a plan: $(cat out.txt)"
cmp -s three.dat three.before || e2e_fail "the impossible grouping changed the data file"

# --- A data file open in zemlok: refused until zemlok has ended ----------------------------------
cp "$FIELD/Class.txt" "$E2E_WORK/"
cp before.dat "$E2E_WORK/event.dat"
cd "$E2E_WORK" || e2e_fail "no work folder"
e2e_start
e2e_close_about
e2e_open_data_file event.dat 2
e2e_wait_for "Driver1 Surname1"
cp event.dat "$E2E_TMP/opened.dat"
"$ROSTER" groups event.dat --groups 3 --write > out.txt 2> err.txt; status=$?
[ "$status" = 1 ] || e2e_fail "groups on a file in use: status $status"
grep -qF "event.dat: the data file is in use by another program (it may be open in zemlok)" err.txt \
    || e2e_fail "no in-use message: $(cat err.txt)"
cmp -s event.dat "$E2E_TMP/opened.dat" || e2e_fail "the file in use was changed"
e2e_exit_by_menu
"$ROSTER" groups event.dat --groups 3 --write > out.txt 2> err.txt || e2e_fail "groups after zemlok ended: $(cat err.txt)"
[ "$(tail -1 out.txt)" = "Groups written to event.dat" ] || e2e_fail "after zemlok ended: $(cat out.txt)"

e2e_pass
