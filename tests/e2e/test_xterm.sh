#!/usr/bin/env bash
# The real binary in a real xterm with its default settings, on a virtual X display, driven by
# real key presses and mouse clicks. xterm sends Alt+letter as one 8-bit character unless its
# "meta sends escape" mode is on, so Alt+F opening the File menu shows that the program turned the
# mode on; the terminal's own answers about its modes show that the program turned it (and mouse
# tracking, and the alternate screen) off again on the way out. Clicks, a double click and the
# wheel reach the program with motion tracking off, straight from xterm and through a tmux
# inside it.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/xterm_lib.sh"
e2e_init "$@"
xterm_init
TOOL="$E2E_BUILD_DIR/tests/e2e/roster_tool"
[ -x "$TOOL" ] || e2e_fail "no roster_tool in $E2E_BUILD_DIR/tests/e2e"

printf 'Stock\r\nModified\r\nOpen\r\n' > "$E2E_WORK/Class.txt"
# 20 entrants, more than the list shows; no dot in the name, so Open makes no backup, and first
# in the file list.
for i in $(seq -w 1 20); do
    printf 'F%s|Smith|1%s|%d|0|75.5|0 0 0|0 0 0|Model|Red\n' "$i" "$i" $(( 10#$i % 3 ))
done | "$TOOL" write "$E2E_WORK/AROSTER"

# by_mouse: from the About box to the end of the run with the mouse alone: the About box's OK,
# File/Open, a double click on the data file, the wheel over the list, a click on an entrant, a
# double click that opens it for editing, Cancel, File/Exit.
by_mouse() {
    local screen
    xterm_wait_for "Motor Club Roster Manager"
    xterm_click_on "  OK  "
    xterm_wait_gone "Motor Club Roster Manager"
    xterm_click_on "File  Help"
    xterm_wait_for "Open..."
    xterm_click_on "Open..."
    xterm_wait_for "Open File"
    xterm_click_on "AROSTER" 2
    xterm_wait_for "Filename is AROSTER"
    xterm_wait_for "F01 Smith"
    # Three turns of the wheel scroll the list by three rows.
    local at
    at=$(xterm_find "F01 Smith") || exit 1
    # shellcheck disable=SC2086
    xterm_wheel $at down 3
    xterm_wait_gone "F03 Smith"
    screen=$(xterm_screen)
    grep -qF "F04 Smith" <<< "$screen" || xterm_fail "the wheel scrolled too far"
    # A click selects an entrant: the panel shows its car number.
    xterm_click_on "F05 Smith"
    xterm_wait_for "105"
    xterm_click_on "F06 Smith" 2
    xterm_wait_for "Edit Entrant"
    xterm_click_on "Cancel"
    xterm_wait_gone "Edit Entrant"
    xterm_click_on "File  Edit"
    xterm_wait_for "Exit"
    xterm_click_on "Exit"
}

# --- Straight in xterm ----------------------------------------------------------------------
# keys_then_mouse COMMAND-LINE WHAT: the program in a new xterm; the About box closed by Enter;
# Alt+F with xterm's default settings, a lone Esc, Alt+H and A to the About box again; then the
# mouse to the end of the run, status 0, and every queried mode as before the run.
keys_then_mouse() {
    xterm_start "$1"
    xterm_wait_for "About"
    xterm_keys Return
    xterm_wait_gone "Motor Club Roster Manager"
    xterm_keys alt+f
    xterm_wait_for "Open..."
    xterm_keys Escape
    xterm_wait_gone "Open..."
    xterm_keys alt+h a
    by_mouse
    xterm_wait_exit
    [ "$E2E_STATUS" = 0 ] || xterm_fail "$2: status $E2E_STATUS"
    local before after
    before=$(xterm_modes_before)
    after=$(xterm_modes_after)
    case " $before" in *" 1036=2 "*) ;; *) e2e_fail "$2: xterm's meta sends escape was on before the run: $before" ;; esac
    [ "$after" = "$before" ] || e2e_fail "$2: terminal modes after the run: $after, before: $before"
}
keys_then_mouse '"$ZEMLOK"' "xterm"
# Without UTF-8 and without colours (xterm-mono) the keys and the mouse work alike.
keys_then_mouse 'LANG=C TERM=xterm-mono "$ZEMLOK"' "xterm-mono, LANG=C"

# The other ways out give the modes back too: a terminating signal, a crash signal, an error end.
expect_modes_back() {
    [ "$(xterm_modes_after)" = "$(xterm_modes_before)" ] \
        || e2e_fail "$1: terminal modes after the run: $(xterm_modes_after), before: $(xterm_modes_before)"
}
for sig in TERM SEGV; do
    xterm_start '"$ZEMLOK"'
    xterm_wait_for "Motor Club Roster Manager"
    pid=$(e2e_program_pid_under "$XTERM_PID")
    [ -n "$pid" ] || e2e_fail "SIG$sig: no program in the xterm"
    kill -s "$sig" "$pid"
    xterm_wait_exit
    [ "$E2E_STATUS" = $(( 128 + $(kill -l "$sig") )) ] || e2e_fail "SIG$sig: status $E2E_STATUS"
    expect_modes_back "SIG$sig"
done
mv "$E2E_WORK/Class.txt" "$E2E_TMP/Class.txt"
xterm_start '"$ZEMLOK"'
xterm_wait_for "File not found"
xterm_keys Return
xterm_wait_exit
[ "$E2E_STATUS" = 1 ] || e2e_fail "no Class.txt: status $E2E_STATUS"
expect_modes_back "no Class.txt"
mv "$E2E_TMP/Class.txt" "$E2E_WORK/Class.txt"

# --- Through tmux in the xterm -----------------------------------------------------------------
socket="zemlok-xterm-$$"
cat > "$E2E_TMP/in_tmux.sh" <<RUN
exec tmux -L '$socket' -f /dev/null new-session \
    "env TERM=tmux-256color '$ZEMLOK'; echo \\\$? > '$E2E_TMP/tmux-status'" \; \
    set -g status off \; set -s escape-time 0
RUN
trap 'tmux -L "$socket" kill-server >/dev/null 2>&1; xterm_cleanup; e2e_cleanup' EXIT
xterm_start "bash '$E2E_TMP/in_tmux.sh'"
by_mouse
for (( i = 0; i < E2E_TIMEOUT * 10; ++i )); do
    [ -s "$E2E_TMP/tmux-status" ] && break
    sleep 0.1
done
[ "$(cat "$E2E_TMP/tmux-status" 2>/dev/null)" = 0 ] || xterm_fail "the run in tmux did not end with status 0"

e2e_pass
