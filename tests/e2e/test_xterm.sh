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
xterm_start '"$ZEMLOK"'
xterm_wait_for "About"
xterm_keys Return
xterm_wait_gone "Motor Club Roster Manager"
# Alt+F with xterm's default settings, a lone Esc, Alt+F and a letter.
xterm_keys alt+f
xterm_wait_for "Open..."
xterm_keys Escape
xterm_wait_gone "Open..."
xterm_keys alt+h
xterm_wait_for "About"
xterm_keys a
xterm_wait_for "Motor Club Roster Manager"
by_mouse
xterm_wait_exit
[ "$E2E_STATUS" = 0 ] || xterm_fail "the run in xterm ended with status $E2E_STATUS"
before=$(xterm_modes_before)
after=$(xterm_modes_after)
case " $before" in *" 1036=2 "*) ;; *) e2e_fail "xterm's meta sends escape was not off before the run: $before" ;; esac
[ "$after" = "$before" ] || e2e_fail "terminal modes after the run: $after, before: $before"

# The same without UTF-8 and on xterm-mono (no colours): the keys and the mouse work alike.
xterm_start 'LANG=C TERM=xterm-mono "$ZEMLOK"'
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
[ "$E2E_STATUS" = 0 ] || xterm_fail "the run on xterm-mono ended with status $E2E_STATUS"
[ "$(xterm_modes_after)" = "$before" ] || e2e_fail "modes after the xterm-mono run: $(xterm_modes_after)"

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
