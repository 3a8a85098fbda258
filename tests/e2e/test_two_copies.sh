#!/usr/bin/env bash
# Two real copies of zemlok on one data file, each in a tmux pane of its own, and
# zemlok-roster beside them. While the first has ROSTER.DAT open, the second's File/Open of it
# ends with "Permission denied" before its backup question (the first copy's backup stays), and
# zemlok-roster refuses to import into it; the first copy's own changes go on. Once the first
# copy has ended, the import goes through after the entrant it added.
set -u
source "$(dirname "$0")/lib.sh"
e2e_init "$@"
ROSTER="$E2E_BUILD_DIR/zemlok-roster"
[ -x "$ROSTER" ] || e2e_fail "no executable at $ROSTER"
cp "$E2E_SOURCE_DIR/event/Class.txt" "$E2E_WORK/"
cd "$E2E_WORK" || e2e_fail "no work folder"

printf 'First Name,Last Name,Car #\r\nAnn,Lee,7\r\nBob,Ray,9\r\n' > "$E2E_TMP/entries.csv"
printf 'First Name,Last Name,Car #\r\nLate,Comer,99\r\n' > "$E2E_TMP/late.csv"
"$ROSTER" import "$E2E_TMP/entries.csv" ROSTER.DAT > /dev/null 2>"$E2E_TMP/err" \
    || e2e_fail "import: $(cat "$E2E_TMP/err")"

# --- The first copy opens the file ---------------------------------------------------------------
e2e_start
e2e_close_about
e2e_open_data_file ROSTER.DAT 2
e2e_wait_for "Bob Ray"
[ -f ROSTER.bak ] || e2e_fail "the first copy made no backup"
cp ROSTER.DAT "$E2E_TMP/opened.dat"

# --- The second copy, in a second pane ---------------------------------------------------------------
SECOND="$E2E_TMP/second"
mkdir -p "$SECOND"
cat > "$SECOND/run.sh" <<RUN
export TERM=xterm-256color LANG=C.UTF-8
unset LC_ALL LC_CTYPE ESCDELAY
cd '$E2E_WORK' || exit 1
'$ZEMLOK' 2>'$SECOND/stderr'
echo \$? > '$SECOND/status.new' && mv '$SECOND/status.new' '$SECOND/status'
exec sleep 3600
RUN
# A pane of 80 x 25 below the first one's.
e2e_tmux resize-window -t "$E2E_SESSION:0" -x 80 -y 51 \; \
    split-window -d -v -l 25 -t "$E2E_SESSION:0.0" "bash $SECOND/run.sh" || e2e_fail "cannot open a second pane"
FIRST_PANE=$E2E_PANE
E2E_PANE="$E2E_SESSION:0.1"
e2e_close_about
# Class.txt, ROSTER.bak, ROSTER.DAT in the file list.
e2e_to_file_list ROSTER.DAT 3
e2e_keys M-o
e2e_wait_for "Permission denied"
e2e_screen | grep -qF "File Alert" && e2e_fail "the second copy put up a question"
e2e_keys Enter
for _ in $(seq 1 100); do [ -f "$SECOND/status" ] && break; sleep 0.1; done
[ "$(cat "$SECOND/status" 2>/dev/null)" = 1 ] || e2e_fail "the second copy: status $(cat "$SECOND/status" 2>/dev/null)"
[ "$(cat "$SECOND/stderr")" = "zemlok: $E2E_WORK/ROSTER.DAT: Permission denied" ] \
    || e2e_fail "the second copy's standard error: $(cat "$SECOND/stderr")"
cmp -s ROSTER.bak "$E2E_TMP/opened.dat" || e2e_fail "the second copy replaced the first one's backup"
cmp -s ROSTER.DAT "$E2E_TMP/opened.dat" || e2e_fail "the second copy changed the data file"
E2E_PANE=$FIRST_PANE

# --- zemlok-roster is refused while the first copy has the file open ---------------------------------
"$ROSTER" import --append "$E2E_TMP/late.csv" ROSTER.DAT > /dev/null 2>"$E2E_TMP/err"; status=$?
[ "$status" = 1 ] || e2e_fail "import into the file in use: status $status"
grep -qF "ROSTER.DAT: the data file is in use by another program (it may be open in zemlok)" "$E2E_TMP/err" \
    || e2e_fail "import into the file in use: $(cat "$E2E_TMP/err")"
cmp -s ROSTER.DAT "$E2E_TMP/opened.dat" || e2e_fail "the refused import changed the data file"

# --- The first copy works on, then ends --------------------------------------------------------------
e2e_add_entrant Dee Poe
[ "$(stat -c %s ROSTER.DAT)" = 264 ] || e2e_fail "the first copy's add was not written"
e2e_keys M-f
e2e_wait_for "Exit"
e2e_keys x
e2e_wait_exit
[ "$E2E_STATUS" = 0 ] || e2e_fail "the first copy ended with status $E2E_STATUS"

"$ROSTER" import --append "$E2E_TMP/late.csv" ROSTER.DAT > /dev/null 2>"$E2E_TMP/err" \
    || e2e_fail "import after the first copy ended: $(cat "$E2E_TMP/err")"
"$ROSTER" export ROSTER.DAT > "$E2E_TMP/roster.csv" 2>"$E2E_TMP/err" || e2e_fail "export: $(cat "$E2E_TMP/err")"
names=$(cut -d, -f2 "$E2E_TMP/roster.csv" | tr -d '\r' | tail -n +2 | paste -sd ' ')
[ "$names" = "Lee Ray Poe Comer" ] || e2e_fail "the roster holds: $names"
e2e_pass
