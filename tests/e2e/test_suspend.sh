#!/usr/bin/env bash
# Job control, from an interactive shell: Ctrl+Z (a key to the program, whose terminal is in raw
# mode), an outside SIGTSTP and an uncatchable SIGSTOP each stop the program; the first two give
# the terminal back first (main screen, no mouse tracking, cursor shown, keypad off); after the
# shell's fg the screen is drawn again exactly as it was, open menu and all, and the program goes
# on working.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"
cp "$E2E_SOURCE_DIR/event/Class.txt" "$E2E_WORK/"

e2e_start_shell
e2e_type 'echo before; "$ZEMLOK"'
e2e_keys Enter
e2e_wait_for "About"
e2e_keys Enter
e2e_wait_for "File  Help"
e2e_keys M-f
e2e_wait_for "Exit"
pid=$(e2e_program_pid)
[ -n "$pid" ] || e2e_fail "no program"
shown=$(e2e_look)

state() { awk '{ print $3 }' "/proc/$pid/stat" 2>/dev/null; }

# stopped_by WHAT: the process stops and the shell reports it (restored: TSTP, given back).
stopped_by() {
    local i
    for (( i = 0; i < E2E_TIMEOUT * 10; ++i )); do
        [ "$(state)" = T ] && break
        sleep 0.1
    done
    [ "$(state)" = T ] || e2e_fail "$1: the program did not stop (state $(state))"
    e2e_wait_for "Stopped"
}

assert_given_back() {
    local flags
    flags=$(e2e_tmux display -p -t "$E2E_PANE" \
        'alt=#{alternate_on} mouse=#{mouse_any_flag} cursor=#{cursor_flag} keypad=#{keypad_cursor_flag}')
    [ "$flags" = "alt=0 mouse=0 cursor=1 keypad=0" ] || e2e_fail "$1: terminal not given back: $flags"
    e2e_expect_screen "before"  # the shell's own screen, with the line printed before the run
}

# continued WHAT: fg, then the screen as it was before the stop, and the process running.
continued() {
    e2e_type fg
    e2e_keys Enter
    local i
    for (( i = 0; i < E2E_TIMEOUT * 10; ++i )); do
        [ "$(e2e_look)" = "$shown" ] && break
        sleep 0.1
    done
    [ "$(e2e_look)" = "$shown" ] || e2e_fail "$1: after fg the screen is not as it was"
    [ "$(state)" != T ] || e2e_fail "$1: still stopped after fg"
    local flags
    flags=$(e2e_tmux display -p -t "$E2E_PANE" 'alt=#{alternate_on} mouse=#{mouse_standard_flag}')
    [ "$flags" = "alt=1 mouse=1" ] || e2e_fail "$1: after fg the program's modes are not back: $flags"
}

e2e_keys C-z
stopped_by "Ctrl+Z"
assert_given_back "Ctrl+Z"
continued "Ctrl+Z"

kill -TSTP "$pid"
stopped_by "SIGTSTP"
assert_given_back "SIGTSTP"
continued "SIGTSTP"

# SIGSTOP cannot be caught, so the terminal stays the program's while it is stopped; the shell
# writes over the screen, and SIGCONT draws it again.
kill -STOP "$pid"
stopped_by "SIGSTOP"
continued "SIGSTOP"

# Still working: the menu closes, the About box opens by keys and File/Exit ends with status 0.
e2e_keys Escape
e2e_wait_gone "Exit"
e2e_keys M-h a
e2e_wait_for "Motor Club Roster Manager"
e2e_keys Enter
e2e_wait_gone "Motor Club Roster Manager"
e2e_keys M-f
e2e_wait_for "Exit"
e2e_keys x
e2e_wait_gone "File  Help"
e2e_type 'echo "status $?"'
e2e_keys Enter
e2e_wait_for "status 0"
flags=$(e2e_tmux display -p -t "$E2E_PANE" \
    'alt=#{alternate_on} mouse=#{mouse_any_flag} cursor=#{cursor_flag} keypad=#{keypad_cursor_flag}')
[ "$flags" = "alt=0 mouse=0 cursor=1 keypad=0" ] || e2e_fail "after the end: $flags"
# Started with SIGTSTP ignored (by a shell without job control, say), nothing would take the
# terminal back from a stopped program: Ctrl+Z and SIGTSTP leave it running.
e2e_start_cmd "trap '' TSTP; exec \"\$ZEMLOK\""
e2e_close_about
e2e_keys M-f
e2e_wait_for "Exit"
pid=$(e2e_program_pid)
shown=$(e2e_look)
e2e_keys C-z
kill -TSTP "$pid"
sleep 0.5
[ "$(state)" != T ] || e2e_fail "stopped although SIGTSTP was ignored"
[ "$(e2e_look)" = "$shown" ] || e2e_fail "the screen changed on Ctrl+Z with SIGTSTP ignored"
e2e_keys x
e2e_wait_exit
[ "$E2E_STATUS" = 0 ] || e2e_fail "with SIGTSTP ignored: status $E2E_STATUS"
e2e_assert_restored
e2e_pass
