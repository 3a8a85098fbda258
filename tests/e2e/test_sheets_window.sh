#!/usr/bin/env bash
# The sheets window of the real binary: F3 does nothing before a data file is in use; with a data
# file open it shows the window, Print groups writes the groups sheet beside the data file, and
# pdftotext reads the sheet back: the title, the groups and every entrant. Esc closes the window;
# the data file stays as it was.
set -u
source "$(dirname "$0")/lib.sh"
e2e_init "$@"
export LC_ALL=C.UTF-8  # substrings of screen lines count characters, not bytes

TOOL="$E2E_BUILD_DIR/tests/e2e/roster_tool"
[ -x "$TOOL" ] || e2e_fail "no roster_tool in $E2E_BUILD_DIR/tests/e2e"
command -v pdftotext >/dev/null || e2e_fail "pdftotext is not installed"

e2e_event_of_five "$TOOL"
before=$("$TOOL" dump "$E2E_WORK/event.dat")

e2e_start
e2e_close_about
[ "$(e2e_line 24)" = " F10 Menu" ] || e2e_fail "key hint before a data file: \"$(e2e_line 24)\""

# No data file yet: F3 does nothing (the Help menu after it shows the key was handled).
e2e_keys F3 M-h
e2e_wait_for "About"
e2e_keys Escape
e2e_wait_gone "About"
e2e_screen | grep -qF "Print groups" && e2e_fail "the sheets window opened without a data file"

# The file list shows Class.txt, then event.dat.
e2e_open_data_file event.dat 2
e2e_wait_for "Bob Adams"
e2e_expect_at 24 0 " F2 Class view   F3 Sheets   F10 Menu"

e2e_keys F3
e2e_wait_for "Print groups"
e2e_expect_at 1 2 "┌[■]"
e2e_expect_screen "Check roster"
e2e_keys M-g
e2e_wait_for "Groups sheet of 5 entrants written to"
sheet="$E2E_WORK/event-groups.pdf"
[ -s "$sheet" ] || e2e_fail "no groups sheet beside the data file"
e2e_expect_screen "event-groups.pdf"

text=$(pdftotext -layout -enc UTF-8 "$sheet" -) || e2e_fail "pdftotext cannot read the sheet"
for want in "event.dat" "Run groups" "Group 1" "Group 2" "Not grouped" \
    "Ann Lee" "Bob Adams" "Cy Moss" "Di Baker" "Ed Lee" "page 1 of"; do
    grep -qF -- "$want" <<< "$text" || e2e_fail "the groups sheet lacks \"$want\""
done

e2e_keys Escape
e2e_wait_gone "Print groups"
e2e_expect_screen "Bob Adams"

e2e_exit_by_menu
[ "$("$TOOL" dump "$E2E_WORK/event.dat")" = "$before" ] || e2e_fail "printing changed the data file"

e2e_pass
