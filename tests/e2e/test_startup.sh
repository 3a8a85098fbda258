#!/usr/bin/env bash
# Start-up of the real binary: the About box alone, then the main window with only File and
# Help; the File and Help menus, About again, F1 doing nothing, File/Exit restoring the terminal;
# then a run without Class.txt ending with "File not found" and status 1.
set -u
source "$(dirname "$0")/lib.sh"
e2e_init "$@"
export LC_ALL=C.UTF-8  # substrings of screen lines count characters, not bytes

printf 'Stock\r\nModified\r\nOpen\r\n' > "$E2E_WORK/Class.txt"
e2e_start
e2e_wait_for "Motor Club Roster Manager"

# The About box alone: its lines at inner columns 10, 5 and 9 (screen columns 39, 34, 38).
e2e_expect_at 3 28 "╔[■]"
e2e_expect_at 5 39 "ZEMLOK"
e2e_expect_at 6 34 "Motor Club Roster Manager"
e2e_expect_at 7 38 "Version 1.0"
e2e_expect_at 13 46 "OK"
e2e_screen | grep -qF "Entrants" && e2e_fail "the main window is drawn before the About box closes"

e2e_keys Enter
e2e_wait_for "Entrants"
e2e_wait_gone "Motor Club Roster Manager"
e2e_expect_at 2 6 "╔[■]"
e2e_expect_at 3 7 "  File  Help "
e2e_expect_at 5 9 "Entrants"
# F2 and F3 need a data file in use: until then the hint names F10 alone.
[ "$(e2e_line 24)" = " F10 Menu" ] || e2e_fail "key hint before a data file: \"$(e2e_line 24)\""
e2e_screen | grep -qF "Edit" && e2e_fail "the Edit menu is shown before a data file is in use"

# File: New, Open, the two separators next to each other, Exit.
e2e_keys M-f
e2e_wait_for "Open..."
e2e_expect_at 5 10 "New..."
e2e_expect_at 6 10 "Open..."
e2e_expect_at 7 8 "├─────────┤"
e2e_expect_at 8 8 "├─────────┤"
e2e_expect_at 9 10 "Exit"
e2e_screen | grep -qF "Save As" && e2e_fail "Save As is shown before a data file is in use"
e2e_keys Escape
e2e_wait_gone "Open..."

main_screen=$(e2e_screen)

# Help: Help with F1, About; About shows the box again, OK closes it.
e2e_keys M-h
e2e_wait_for "About"
e2e_expect_at 5 16 "Help"
e2e_expect_at 5 22 "F1"
e2e_keys a
e2e_wait_for "Motor Club Roster Manager"
e2e_keys Enter
e2e_wait_gone "Motor Club Roster Manager"
[ "$(e2e_screen)" = "$main_screen" ] || e2e_fail "the main window changed after the About box"

# F1 chooses Help/Help, which does nothing. The Help menu opened and closed after it proves
# that the key has been handled before the screen is compared.
e2e_keys F1
e2e_keys M-h
e2e_wait_for "About"
e2e_keys Escape
e2e_wait_gone "About"
[ "$(e2e_screen)" = "$main_screen" ] || e2e_fail "F1 changed the screen"

e2e_exit_by_menu
[ -z "$(e2e_stderr)" ] || e2e_fail "unexpected standard error: $(e2e_stderr)"

# Without Class.txt: the message before any window, then status 1 and the message on stderr.
rm "$E2E_WORK/Class.txt"
e2e_refused_class_file "no Class.txt" "File not found"

e2e_pass
