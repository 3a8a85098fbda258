#!/usr/bin/env bash
# The class view of the real binary: open a prepared data file, F2 opens the view, Re-sort lists
# the entrants of the chosen class, Close returns to the main window; the data file and the
# main list stay as they were, and the view's work file is left empty.
set -u
source "$(dirname "$0")/lib.sh"
e2e_init "$@"
export LC_ALL=C.UTF-8  # substrings of screen lines count characters, not bytes

TOOL="$E2E_BUILD_DIR/tests/e2e/roster_tool"
[ -x "$TOOL" ] || e2e_fail "no roster_tool in $E2E_BUILD_DIR/tests/e2e"

e2e_event_of_five "$TOOL"
before=$("$TOOL" dump "$E2E_WORK/event.dat")

e2e_start
e2e_wait_for "Motor Club Roster Manager"
e2e_keys Enter
e2e_wait_for "Entrants"

# No data file yet: F2 does nothing (the Help menu after it shows the key was handled).
e2e_keys F2 M-h
e2e_wait_for "About"
e2e_keys Escape
e2e_wait_gone "About"
e2e_screen | grep -qF "Re-sort" && e2e_fail "the class view opened without a data file"

# File/Open: the focus starts on the drive list; two Tabs reach the file list, which shows
# Class.txt and event.dat in the current directory; the second Down selects event.dat.
e2e_keys M-f
e2e_wait_for "Open..."
e2e_keys o
e2e_wait_for "Comp. path"
e2e_keys Tab Tab Down Down
e2e_keys M-o
e2e_wait_for "Bob Adams"
main_screen=$(e2e_screen)

# The view: classes in file order, nothing listed until Re-sort.
e2e_keys F2
e2e_wait_for "Re-sort"
e2e_expect_at 3 25 "┌[■]"
e2e_expect_at 8 29 "Stock"
e2e_expect_at 9 29 "Modified"
e2e_expect_at 10 29 "Open"
# Choose Modified (Down twice from no selection), then Re-sort.
e2e_keys Down Down M-r
e2e_wait_for "Cy Moss"
e2e_expect_at 8 47 "Ann Lee"
e2e_expect_at 9 47 "Ed Lee"
e2e_expect_at 10 47 "Cy Moss"
[ "$(e2e_cells 11 47 27)" = "$(printf '%27s' '')" ] || e2e_fail "more than the class listed"
e2e_screen | grep -qF "Data Invalid" && e2e_fail "the stale warning is shown after Re-sort"

# Sort by Group re-lists at once: group 0, 1, 2.
e2e_keys M-s
e2e_wait_for "Sort by Group"
e2e_keys g
e2e_wait_gone "Sort by Group"
e2e_expect_at 8 47 "Ed Lee "
e2e_expect_at 9 47 "Cy Moss"
e2e_expect_at 10 47 "Ann Lee"

e2e_keys M-c
e2e_wait_gone "Re-sort"
[ "$(e2e_screen)" = "$main_screen" ] || e2e_fail "the main window changed after the class view"

e2e_exit_by_menu

[ "$("$TOOL" dump "$E2E_WORK/event.dat")" = "$before" ] || e2e_fail "the class view changed the data file"
[ -f "$E2E_WORK/SORTCLAS.TMP" ] || e2e_fail "Re-sort left no SORTCLAS.TMP"
[ ! -s "$E2E_WORK/SORTCLAS.TMP" ] || e2e_fail "SORTCLAS.TMP is not empty"

e2e_pass
