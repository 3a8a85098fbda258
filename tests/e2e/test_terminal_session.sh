#!/usr/bin/env bash
# A session of the real binary on the terminal backend: mouse clicks, Alt keys as ESC prefixes,
# a lone Esc, F10, resizing below and above 80 x 25, a normal end, terminating signals and a crash
# signal, each ending with the terminal given back.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"
cp "$E2E_SOURCE_DIR/event/Class.txt" "$E2E_WORK/"

# start_to_main_window: the program started and its About box closed with a mouse click on OK.
start_to_main_window() {
    e2e_start
    e2e_wait_for "About"
    e2e_expect_screen "╔"  # box drawing reaches the terminal as such
    e2e_click_on "  OK  "
    e2e_wait_gone "About"
    e2e_wait_for "File  Help"
}

start_to_main_window

# Alt+F opens the File menu, a lone Esc closes it; F10 opens the first menu.
e2e_keys M-f
e2e_wait_for "New..."
e2e_keys Escape
e2e_wait_gone "New..."
e2e_keys F10
e2e_wait_for "New..."
e2e_keys Escape
e2e_wait_gone "New..."
# A click on the menu title opens it too.
e2e_click_on "File  Help"
e2e_wait_for "New..."
e2e_keys Escape
e2e_wait_gone "New..."

# Too small: a notice, and keys wait for a screen the user can see.
e2e_resize 60 20
e2e_wait_for "ZEMLOK needs a terminal of at least 80 x 25 (now 60 x 20)"
e2e_keys M-f
e2e_resize 79 25
e2e_wait_for "(now 79 x 25)"
e2e_resize 80 25
e2e_wait_for "File  Help"
sleep 0.3
e2e_wait_gone "New..."
# Larger: the same 80 x 25 cells at the top-left, blank around them.
before=$(for r in $(seq 0 24); do e2e_cells "$r" 0 80; done)
e2e_resize 100 30
e2e_wait_for "File  Help"
sleep 0.3
after=$(for r in $(seq 0 24); do e2e_cells "$r" 0 80; done)
[ "$before" = "$after" ] || e2e_fail "the screen moved or changed when the terminal grew"
for r in $(seq 0 29); do
    if [ "$r" -ge 25 ]; then rest=$(e2e_cells "$r" 0 100); else rest=$(e2e_cells "$r" 80 20); fi
    [ -z "${rest// /}" ] || e2e_fail "text outside the screen on row $r: $rest"
done
e2e_resize 80 25
e2e_wait_for "File  Help"

# File / Exit by keys ends the run with status 0.
e2e_exit_by_menu

# A terminating signal ends the run through the ordinary restore; the status tells the signal.
for sig in TERM INT HUP; do
    start_to_main_window
    e2e_signal "$sig"
    e2e_wait_exit
    want=$(( 128 + $(kill -l "$sig") ))
    [ "$E2E_STATUS" = "$want" ] || e2e_fail "SIG$sig: status $E2E_STATUS, not $want"
    e2e_assert_restored
done

# A crash signal: the minimal restore (mouse tracking off, main screen, line settings) and the
# signal's own end.
start_to_main_window
e2e_signal SEGV
e2e_wait_exit
[ "$E2E_STATUS" = 139 ] || e2e_fail "SIGSEGV: status $E2E_STATUS"
e2e_assert_restored

e2e_pass
