#!/usr/bin/env bash
# A morning at the registration table, the real binaries: the entry list imported, balanced run
# groups written and posted, then a late entrant appended and placed with --keep: not one posted
# entrant moves, and the check finds nothing. Then, in zemlok's sheets window, another walk-up:
# Balance groups... asks "Move entrants who already have a group?"; No (the default) places only
# the walk-up and keeps the posted groups as they are; Yes balances everyone afresh.
set -u
source "$(dirname "$0")/lib.sh"
e2e_init "$@"
export LC_ALL=C.UTF-8
e2e_roster_tools
cd "$E2E_WORK" || e2e_fail "no work folder"
T="$E2E_TMP"  # what the program need not see: the entry lists, the plans, the dumps

# 40 classes, the last ten for novices; the CAM classes run together, as the event's groups file
# says.
codes="SS AS BS CS DS ES FS GS HS SSR SSP ASP BSP CSP DSP ESP FSP SM SMF STS STX STR STU STH EVX CAM-C CAM-T CAM-S XP SSM"
{ for c in $codes; do printf '%s\r\n' "$c"; done; for c in SS AS BS CS DS ES FS GS HS STS; do printf 'NOV%s\r\n' "$c"; done; } > Class.txt
printf 'Together: CAM-C, CAM-T, CAM-S\n' > groups.txt

# The entry list: 120 entrants in classes of 1 to 6 (a fixed pseudo-random draw), estimates of 45
# to 95 s, and four cars of two drivers (numbers 500 apart, each naming the other).
awk 'BEGIN {
    srand(33); split("SS AS BS CS DS ES FS GS HS SSR SSP ASP BSP CSP DSP ESP FSP SM SMF STS STX STR STU STH EVX CAM-C CAM-T CAM-S XP SSM NOVSS NOVAS NOVBS NOVCS NOVDS NOVES NOVFS NOVGS NOVHS NOVSTS", cls, " ")
    print "First Name,Last Name,Class,Number,Est Lap,Shared 1"
    n = 0
    for (c = 1; c <= 40 && n < 116; ++c) {
        size = 1 + int(rand() * 6)
        for (k = 0; k < size && n < 116; ++k) { ++n; printf "Driver%d,Surname%d,%s,%d,%.3f,%s\r\n", n, n, cls[c], n, 45 + rand() * 50, (n % 7 == 0 && n <= 28) ? n + 500 : "" }
    }
    while (n < 116) { ++n; printf "Driver%d,Surname%d,%s,%d,%.3f,\r\n", n, n, cls[1 + int(rand() * 40)], n, 45 + rand() * 50 }
    for (j = 1; j <= 4; ++j) { ++n; printf "Codriver%d,Surname%d,%s,%d,%.3f,%d\r\n", j, j * 7, cls[1 + (j * 3) % 30], j * 7 + 500, 60 + j, j * 7 }
}' > "$T/morning.csv"

"$ROSTER" import "$T/morning.csv" EVENT.DAT > "$T/out.txt" 2> "$T/err.txt" || e2e_fail "import: $(cat "$T/err.txt")"
[ "$(stat -c %s EVENT.DAT)" = $((120 * 88)) ] || e2e_fail "the import wrote $(stat -c %s EVENT.DAT) bytes"
"$ROSTER" groups EVENT.DAT --groups 3 --write > "$T/posted.txt" 2> "$T/err.txt" || e2e_fail "groups --write: $(cat "$T/err.txt")"
grep -qx "Classes CAM-C, CAM-T and CAM-S run together in group [1-3]" "$T/posted.txt" || e2e_fail "no CAM set: $(cat "$T/posted.txt")"
"$TOOL" dump EVENT.DAT | cut -d'|' -f1-5 > "$T/posted.dump"
grep -q '|0$' "$T/posted.dump" && e2e_fail "an entrant left without a group: $(grep '|0$' "$T/posted.dump" | head -1)"

# --- One late entrant: placed, nobody posted moves -------------------------------------------------
printf 'First Name,Last Name,Class,Number,Est Lap\r\nLate,Comer,CAM-T,777,61.5\r\n' > "$T/late.csv"
"$ROSTER" import --append "$T/late.csv" EVENT.DAT > "$T/out.txt" 2> "$T/err.txt" || e2e_fail "import --append: $(cat "$T/err.txt")"
"$ROSTER" groups EVENT.DAT --groups 3 --keep --write > "$T/kept.txt" 2> "$T/err.txt" || e2e_fail "groups --keep: $(cat "$T/err.txt")"
cam=$(sed -n 's/^Classes CAM-C, CAM-T and CAM-S run together in group \([1-3]\)$/\1/p' "$T/posted.txt")
[ "$(sed -n 1p "$T/kept.txt")" = "Placed: Late Comer (car 777) in group $cam" ] || e2e_fail "placed: $(head -3 "$T/kept.txt")"
[ "$(sed -n 2p "$T/kept.txt")" = "Kept 120 entrants in their groups" ] || e2e_fail "kept: $(head -3 "$T/kept.txt")"
grep -q "^Moved" "$T/kept.txt" && e2e_fail "posted entrants moved: $(grep '^Moved' "$T/kept.txt")"
[ "$(tail -1 "$T/kept.txt")" = "Groups written to EVENT.DAT" ] || e2e_fail "no closing line: $(tail -1 "$T/kept.txt")"
"$TOOL" dump EVENT.DAT | cut -d'|' -f1-5 > "$T/kept.dump"
[ "$(head -120 "$T/kept.dump")" = "$(cat "$T/posted.dump")" ] || e2e_fail "posted groups changed: $(diff "$T/posted.dump" <(head -120 "$T/kept.dump") | head -5)"
[ "$(sed -n 121p "$T/kept.dump")" = "Late|Comer|777|$(grep -nx 'CAM-T' <(tr -d '\r' < Class.txt) | cut -d: -f1 | awk '{ print $1 - 1 }')|$cam" ] \
    || e2e_fail "the late entrant: $(sed -n 121p "$T/kept.dump")"
"$ROSTER" check EVENT.DAT > "$T/check.txt"; [ "$(cat "$T/check.txt")" = "0 findings" ] || e2e_fail "check: $(cat "$T/check.txt")"
# Kept again with nothing new: the same groups, the same plan.
"$ROSTER" groups EVENT.DAT --groups 3 --keep > "$T/again.txt" 2>/dev/null
grep -qx "Kept 121 entrants in their groups" "$T/again.txt" || e2e_fail "again: $(head -3 "$T/again.txt")"
grep -q "^Placed" "$T/again.txt" && e2e_fail "placed again: $(head -3 "$T/again.txt")"

# --- The sheets window: a walk-up, and the question both ways ---------------------------------------
printf 'First Name,Last Name,Class,Number,Est Lap\r\nWalk,Up,NOVSS,778,70\r\n' > "$T/walkup.csv"
"$ROSTER" import --append "$T/walkup.csv" EVENT.DAT > "$T/out.txt" 2> "$T/err.txt" || e2e_fail "import the walk-up: $(cat "$T/err.txt")"
"$TOOL" dump EVENT.DAT | cut -d'|' -f1-5 > "$T/before.dump"
e2e_start
e2e_close_about
e2e_open_data_file EVENT.DAT 2
e2e_wait_for "Driver1 Surname1"
e2e_keys F3
e2e_wait_for "Balance groups"
# No, the default: the walk-up placed, listed first; stored.
e2e_keys M-b
e2e_wait_for "Enter number of groups."
e2e_type 3
e2e_keys Enter
e2e_wait_for "Move entrants who already have a group?"
e2e_keys Enter
e2e_wait_for "Store these groups?"
e2e_expect_screen "Placed: Walk Up (car 778) in group"
e2e_expect_screen "Kept 121 entrants in their groups"
e2e_type y
e2e_wait_for "Groups written to"
"$TOOL" dump EVENT.DAT | cut -d'|' -f1-5 > "$T/window.dump"
[ "$(head -121 "$T/window.dump")" = "$(head -121 "$T/before.dump")" ] || e2e_fail "the window moved posted entrants"
sed -n 122p "$T/window.dump" | grep -qx 'Walk|Up|778|[0-9]*|[1-3]' || e2e_fail "the walk-up: $(sed -n 122p "$T/window.dump")"
# Yes: everyone afresh; not stored.
e2e_keys M-b
e2e_wait_for "Enter number of groups."
e2e_type 3
e2e_keys Enter
e2e_wait_for "Move entrants who already have a group?"
e2e_type y
e2e_wait_for "Store these groups?"
e2e_screen | grep -qF "Placed:" && e2e_fail "a fresh grouping listed entrants as placed"
e2e_type n
e2e_wait_for "No groups were written; the data file is unchanged."
cmp -s <("$TOOL" dump EVENT.DAT | cut -d'|' -f1-5) "$T/window.dump" || e2e_fail "No to the store changed the data file"
e2e_keys Escape
e2e_wait_gone "Balance groups"
e2e_exit_by_menu
e2e_pass
