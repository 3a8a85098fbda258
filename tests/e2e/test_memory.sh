#!/usr/bin/env bash
# Memory in the real binary. A data file of 120 entrants whose file goes on for 3 GB after them
# (a sparse hole) is sorted under a memory limit of 200 MB: the program keeps every byte after
# the records without holding them, so it goes on, and the file keeps its length and its hole.
# Then memory that runs out (every large malloc refused, by small_memory) ends the program as a
# file error does: "Out of memory" in a box and on standard error, status 1, the terminal given
# back, never the exception's own text.
set -u
source "$(dirname "$0")/lib.sh"
e2e_init "$@"
e2e_roster_tools
SMALL="$(cd "$E2E_BUILD_DIR" && pwd)/tests/e2e/libsmall_memory.so"
[ -f "$SMALL" ] || e2e_fail "no libsmall_memory.so in $E2E_BUILD_DIR/tests/e2e"

printf 'Stock\r\nModified\r\nOpen\r\n' > "$E2E_WORK/Class.txt"
DATA="$E2E_WORK/AROSTER"   # no dot: Open makes no backup
RECORDS=$(( 121 * 88 ))    # 120 entrants and a blank record, which ends the roster
for i in $(seq 1 120); do
    printf 'F%d|Name%03d|%d|%d|0|%d.5|0 0 0|0 0 0|Model|Red\n' "$i" $(( 121 - i )) "$i" $(( i % 3 )) $(( 60 + i % 50 ))
done | "$TOOL" write "$DATA"
printf '%88s' '' >> "$DATA"
printf 'after the hole' > "$E2E_TMP/marker"
truncate -s $(( 3 * 1024 * 1024 * 1024 )) "$DATA"
dd if="$E2E_TMP/marker" of="$DATA" bs=1 seek=$(( 2 * 1024 * 1024 * 1024 )) conv=notrunc status=none
LENGTH=$(stat -c %s "$DATA")

e2e_start_cmd 'ulimit -v 200000 && exec "$ZEMLOK" AROSTER'
e2e_close_about
e2e_wait_for "Filename is AROSTER"
e2e_keys M-s n
e2e_wait_for "sorted by Name"
e2e_keys M-s i
e2e_wait_for "sorted by CarID"
e2e_exit_by_menu
[ -z "$(e2e_stderr)" ] || e2e_fail "standard error: $(e2e_stderr)"
[ "$(stat -c %s "$DATA")" = "$LENGTH" ] || e2e_fail "the file is $(stat -c %s "$DATA") bytes, not $LENGTH"
[ "$(stat -c %b "$DATA")" -lt 4096 ] || e2e_fail "the hole was filled: $(stat -c %b "$DATA") blocks"
head -c "$RECORDS" "$DATA" > "$E2E_TMP/records"
"$TOOL" dump "$E2E_TMP/records" | head -3 | cut -d'|' -f1-3 | tr '\n' ' ' > "$E2E_TMP/first"
[ "$(cat "$E2E_TMP/first")" = "F1|Name120|1 F2|Name119|2 F3|Name118|3 " ] ||
    e2e_fail "the records are not in car order: $(cat "$E2E_TMP/first")"
[ "$(tail -c +$(( RECORDS - 87 )) "$E2E_TMP/records" | tr -d ' ')" = "" ] || e2e_fail "the blank record changed"
[ "$(dd if="$DATA" bs=1 skip=$(( 2 * 1024 * 1024 * 1024 )) count=14 status=none)" = "after the hole" ] ||
    e2e_fail "the bytes after the hole changed"
[ -z "$(find "$E2E_WORK" -mindepth 1 -name '.*')" ] || e2e_fail "work files left: $(ls -A "$E2E_WORK")"

# Memory that runs out: the class file (600 kB) cannot be read into memory at the start.
for i in $(seq 1 60000); do printf 'Class%04d\r\n' "$i"; done > "$E2E_WORK/Class.txt"
e2e_start_cmd "ZEMLOK_E2E_MALLOC_LIMIT=262144 LD_PRELOAD='$SMALL' exec \"\$ZEMLOK\""
e2e_wait_for "Out of memory"
e2e_keys Enter
e2e_wait_exit
[ "$E2E_STATUS" = 1 ] || e2e_fail "status $E2E_STATUS, not 1"
[ "$(e2e_stderr)" = "zemlok: Out of memory" ] || e2e_fail "standard error: $(e2e_stderr)"
e2e_assert_restored

e2e_pass
