#!/usr/bin/env bash
# The program under the terminal types and locales of the club's laptops, where only a real
# terminal shows the difference: Home and End on vt220 and xterm-mono (whose descriptions call
# those keys Find and Select), access letters, the selected row and the focus on terminals
# without colours, the focused frame without UTF-8, the mouse modes asked for (buttons and the
# wheel, never every movement), and a lone Esc that waits once.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"
printf 'Stock\r\nModified\r\nOpen\r\n' > "$E2E_WORK/Class.txt"
: > "$E2E_WORK/AAA.DAT"
: > "$E2E_WORK/BBB.DAT"

# to_file_list [VAR=VALUE ...]: started, the About box closed, File/Open, the focus on the file
# list and its first file selected.
to_file_list() {
    e2e_start "$@"
    e2e_close_about
    e2e_to_file_list AAA.DAT 1
}

# end_run NAME [main]: Cancel, File/Exit, status 0 and the terminal given back; "main" for a
# terminal without an alternate screen (vt100, vt220), where the program's last screen stays.
end_run() {
    e2e_keys M-c  # no mouse on vt220
    e2e_wait_gone "Open File"
    e2e_keys M-f
    e2e_wait_for "Exit"
    e2e_keys x
    e2e_wait_exit
    [ "$E2E_STATUS" = 0 ] || e2e_fail "$1: status $E2E_STATUS"
    if [ "${2:-}" != main ]; then
        e2e_assert_restored
        return
    fi
    e2e_wait_for "$E2E_MARK_AFTER"
    cmp -s "$E2E_HARNESS/stty.before" "$E2E_HARNESS/stty.after" || e2e_fail "$1: terminal modes not restored"
    local flags
    flags=$(e2e_tmux display -p -t "$E2E_PANE" \
        'mouse=#{mouse_any_flag} cursor=#{cursor_flag} keypad=#{keypad_cursor_flag} insert=#{insert_flag}')
    [ "$flags" = "mouse=0 cursor=1 keypad=0 insert=0" ] || e2e_fail "$1: terminal state not restored: $flags"
}

# --- Monochrome: vt220, xterm-mono, vt100 -------------------------------------------------------
# Home and End (tmux sends ESC [ 1 ~ and ESC [ 4 ~) move in the file list. Without colours the
# access letter F of the main window's "File" is underlined (and reversed like the rest of the
# grey menu bar); the selected row of the focused file list is bold and not reversed, while the
# list's other rows are reversed; the directory list's current row is not reversed either.
for term in vt220 xterm-mono vt100; do
    to_file_list "TERM=$term"
    if [ "$term" != vt100 ]; then  # vt100 has no such keys
        e2e_keys End
        e2e_wait_for "$(e2e_name_box Class.txt)"
        e2e_keys Home
        e2e_wait_for "$(e2e_name_box AAA.DAT)"
    fi
    read -r row col < <(e2e_find "File  ")
    got=$(e2e_attributes "$row" "$col" 4)
    [ "$got" = 6444 ] || e2e_fail "$term: \"File\" has attributes $got, not 6444 (F underlined, all reversed)"
    read -r row col < <(e2e_find "AAA.DAT")
    got=$(e2e_attributes "$row" "$col" 7)
    [ "$got" = 1111111 ] || e2e_fail "$term: the selected row has attributes $got, not bold and unreversed"
    got=$(e2e_attributes $(( row + 1 )) "$col" 7)
    [ "$got" = 4444444 ] || e2e_fail "$term: an unselected row has attributes $got, not reversed"
    read -r row col < <(e2e_find " work ")
    got=$(e2e_attributes "$row" $(( col + 1 )) 4)
    [ "$got" = 0000 ] || e2e_fail "$term: the current directory's row has attributes $got, not plain"
    if [ "$term" = xterm-mono ]; then end_run "$term"; else end_run "$term" main; fi
done

# --- Without UTF-8: frames in ASCII, the focused one apart ---------------------------------------
# The focused file list "#====#", the directory list beside it "+----+"; after a Tab the other
# way round.
to_file_list LANG=C
read -r row col < <(e2e_find "Directory")
frame_of() { e2e_cells $(( row + 1 )) "$1" 24; }
dirs=$(frame_of "$col")
files=$(frame_of $(( col + 29 )))
[ "${dirs:0:3}" = "+--" ] || e2e_fail "LANG=C: the unfocused directory list's frame: $dirs"
[ "${files:0:3}" = "#==" ] || e2e_fail "LANG=C: the focused file list's frame: $files"
e2e_keys BTab
sleep 0.3
dirs=$(frame_of "$col")
files=$(frame_of $(( col + 29 )))
[ "${dirs:0:3}" = "#==" ] || e2e_fail "LANG=C: the focused directory list's frame: $dirs"
[ "${files:0:3}" = "+--" ] || e2e_fail "LANG=C: the unfocused file list's frame: $files"
e2e_screen | LC_ALL=C grep -q '[^ -~]' && e2e_fail "LANG=C: characters beyond ASCII on the screen"
end_run "LANG=C"

# --- Mouse modes: presses, releases and the wheel, no motion tracking ----------------------------
for term in xterm-256color tmux-256color screen; do
    e2e_start "TERM=$term"
    e2e_wait_for "About"
    flags=$(e2e_tmux display -p -t "$E2E_PANE" \
        'standard=#{mouse_standard_flag} button=#{mouse_button_flag} all=#{mouse_all_flag}')
    [ "$flags" = "standard=1 button=0 all=0" ] || e2e_fail "TERM=$term: mouse modes $flags"
    e2e_keys Enter
    e2e_wait_for "Entrants"
    e2e_keys M-f
    e2e_wait_for "Exit"
    e2e_keys x
    e2e_wait_exit
    e2e_assert_restored
done

# --- A lone Esc waits once -----------------------------------------------------------------------
# With a wait of 2 s (the user's ESCDELAY), Esc closes the menu after about 2 s: not before,
# and not after twice that.
e2e_start ESCDELAY=2000
e2e_close_about
e2e_keys F10
e2e_wait_for "Open..."
start=$(date +%s%N)
e2e_keys Escape
sleep 1
e2e_expect_screen "Open..."
e2e_wait_gone "Open..." 5
waited=$(( ($(date +%s%N) - start) / 1000000 ))
[ "$waited" -lt 3500 ] || e2e_fail "a lone Esc waited $waited ms with ESCDELAY=2000"
e2e_keys M-f
e2e_wait_for "Exit"
e2e_keys x
e2e_wait_exit
[ "$E2E_STATUS" = 0 ] || e2e_fail "ESCDELAY=2000: status $E2E_STATUS"

e2e_pass
