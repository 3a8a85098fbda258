#!/usr/bin/env bash
# Under a file-size limit (ulimit -f) smaller than the data file, the first write past the limit
# is a "Disk full" like any other: the message on the screen and on standard error, status 1, the
# terminal given back, the data file as it was and no temporary file left beside it. (Without
# SIGXFSZ ignored, the signal would end the program on the spot, the terminal left raw.)
source "$(dirname "$0")/lib.sh"
e2e_init "$@"
TOOL="$E2E_BUILD_DIR/tests/e2e/roster_tool"
[ -x "$TOOL" ] || e2e_fail "no roster_tool in $E2E_BUILD_DIR/tests/e2e"

DATA="$E2E_WORK/AROSTER"   # no dot: Open makes no backup; first in the file list
printf 'Stock\r\nModified\r\nOpen\r\n' > "$E2E_WORK/Class.txt"
# 190 entrants: 16 720 bytes, past a limit of 8 KiB.
for i in $(seq 1 190); do
    printf 'F%d|Name%03d|%d|%d|0|%d.5|0 0 0|0 0 0|Model|Red\n' "$i" $(( 191 - i )) "$i" $(( i % 3 )) $(( 60 + i % 50 ))
done | "$TOOL" write "$DATA"
cp "$DATA" "$E2E_TMP/original"

e2e_start_cmd 'ulimit -f 8 && exec "$ZEMLOK"'
e2e_close_about
e2e_open_data_file AROSTER 1
# Sorting by name writes the whole file anew: past the limit.
e2e_keys M-s n
e2e_wait_for "Disk full"
e2e_keys Enter
e2e_wait_exit
[ "$E2E_STATUS" = 1 ] || e2e_fail "status $E2E_STATUS, not 1"
[ "$(e2e_stderr)" = "zemlok: $DATA: Disk full" ] || e2e_fail "standard error: $(e2e_stderr)"
e2e_assert_restored
cmp -s "$DATA" "$E2E_TMP/original" || e2e_fail "the data file changed"
leftovers=$(find "$E2E_WORK" -mindepth 1 -name '.*')
[ -z "$leftovers" ] || e2e_fail "temporary files left: $leftovers"

e2e_pass
