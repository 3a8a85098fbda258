#!/usr/bin/env bash
# Odd files and signals in the real binary. A Class.txt that is a FIFO (no writer ever comes), a
# link to /dev/zero, or a file past 1 MB gets its message at once and the run ends with status 1,
# the terminal restored. Then, on a slow disk (every fsync held up for a while by slow_fsync), a
# terminating signal that comes while a sort is writing the data file: the program finishes that
# step, writes nothing more (not even for keys typed ahead), and ends by the signal before it
# reads another key, the terminal restored, the data file whole and sorted, no work file left.
set -u
source "$(dirname "$0")/lib.sh"
e2e_init "$@"
TOOL="$E2E_BUILD_DIR/tests/e2e/roster_tool"
SLOW="$(cd "$E2E_BUILD_DIR" && pwd)/tests/e2e/libslow_fsync.so"
[ -x "$TOOL" ] || e2e_fail "no roster_tool in $E2E_BUILD_DIR/tests/e2e"
[ -f "$SLOW" ] || e2e_fail "no libslow_fsync.so in $E2E_BUILD_DIR/tests/e2e"

# --- Class.txt that cannot be read ---------------------------------------------------------------

mkfifo "$E2E_WORK/Class.txt"
e2e_refused_class_file "a FIFO" "Bad file name"
ln -s /dev/zero "$E2E_WORK/Class.txt"
e2e_refused_class_file "a link to /dev/zero" "Bad file name"
head -c $(( 1024 * 1024 + 1 )) /dev/zero | tr '\0' 'x' > "$E2E_WORK/Class.txt"
e2e_refused_class_file "a file past 1 MB" "File too large for a class list (over 1 MB)"

# --- A terminating signal during a file step ---------------------------------------------------
printf 'Stock\r\nModified\r\nOpen\r\n' > "$E2E_WORK/Class.txt"
DATA="$E2E_WORK/AROSTER"  # no dot: Open makes no backup, so nothing is flushed before the sort
MARK="$E2E_TMP/fsync-marks"
DELAY_MS=1500

first_names() { "$TOOL" dump "$DATA" | cut -d'|' -f1 | tr '\n' ' ' | sed 's/ $//'; }
marks() { tr '\n' ' ' < "$MARK" 2>/dev/null | sed 's/ $//'; }

for sig in TERM INT HUP; do
    rm -f "$MARK" "$E2E_WORK"/.AROSTER.zemlok-*
    "$TOOL" write "$DATA" <<'ROSTER' || e2e_fail "cannot write the data file"
Cy|Zeller|33|1|0|90
Ann|Lee|12|2|0|81.5
Bob|Moss|5|0|0|75.25
ROSTER
    e2e_start "LD_PRELOAD=$SLOW" "ZEMLOK_E2E_FSYNC_MARK=$MARK" "ZEMLOK_E2E_FSYNC_DELAY_MS=$DELAY_MS"
    e2e_close_about
    e2e_open_data_file AROSTER 1
    e2e_wait_for "Cy Zeller"
    [ -e "$MARK" ] && e2e_fail "SIG$sig: something was flushed before the sort"

    e2e_keys M-s n  # Sort / by Name: the data file is replaced, its flushes held up
    for (( i = 0; i < 100; ++i )); do
        [ -s "$MARK" ] && break
        sleep 0.05
    done
    [ "$(marks)" = "start" ] || e2e_fail "SIG$sig: the sort's flush never began (marks: $(marks))"
    e2e_signal "$sig"
    e2e_keys M-s c  # typed ahead while the step goes on: Sort / by Class must never run
    e2e_wait_exit $(( E2E_TIMEOUT + 2 * DELAY_MS / 1000 ))
    want=$(( 128 + $(kill -l "$sig") ))
    [ "$E2E_STATUS" = "$want" ] || e2e_fail "SIG$sig: status $E2E_STATUS, not $want"
    e2e_assert_restored
    # The step ran to its end (the file's flush and the folder's, each started and ended) and
    # nothing came after it.
    [ "$(marks)" = "start end start end" ] || e2e_fail "SIG$sig: the flushes were \"$(marks)\""
    [ "$(first_names)" = "Ann Bob Cy" ] || e2e_fail "SIG$sig: the data file holds \"$(first_names)\""
    leftovers=$(find "$E2E_WORK" -name '.AROSTER.zemlok-*')
    [ -z "$leftovers" ] || e2e_fail "SIG$sig: work files left: $leftovers"
done

e2e_pass
