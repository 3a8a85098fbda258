#!/usr/bin/env bash
# zemlok DATAFILE: the real binary opens the file after the About box as File/Open opens it (its
# backup, its lock, its questions, over the main window); a file it cannot open shows its message
# as File/Open does and ends the run; a text file is opened only after a Yes.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"
TOOL="$E2E_BUILD_DIR/tests/e2e/roster_tool"
[ -x "$TOOL" ] || e2e_fail "no roster_tool in $E2E_BUILD_DIR/tests/e2e"
e2e_event_of_five "$TOOL"
before=$("$TOOL" dump "$E2E_WORK/event.dat")

# The file opened as Open opens it: the list, the caption, the backup, the key hint of a file.
e2e_start_cmd '"$ZEMLOK" event.dat'
e2e_wait_for "About"
e2e_screen | grep -qF "Bob Adams" && e2e_fail "the file was opened before the About box closed"
e2e_keys Enter
e2e_wait_for "Filename is event.dat"
e2e_wait_for "Bob Adams"
e2e_expect_at 24 0 " F2 Class view   F3 Sheets   F10 Menu"
cmp -s "$E2E_WORK/event.dat" "$E2E_WORK/event.bak" || e2e_fail "no backup beside the data file"
# Its lock: zemlok-roster refuses to import into the file in use.
printf 'Last Name\nZed\n' > "$E2E_TMP/late.csv"
"$E2E_BUILD_DIR/zemlok-roster" import --classes "$E2E_WORK/Class.txt" --append "$E2E_TMP/late.csv" \
    "$E2E_WORK/event.dat" >/dev/null 2>"$E2E_TMP/err" && e2e_fail "an import went into the file in use"
grep -qF "in use by another program" "$E2E_TMP/err" || e2e_fail "import: $(cat "$E2E_TMP/err")"
e2e_exit_by_menu
[ "$("$TOOL" dump "$E2E_WORK/event.dat")" = "$before" ] || e2e_fail "the data file changed"

# A backup that exists is asked about over the main window; No keeps it.
echo "last week" > "$E2E_WORK/event.bak"
e2e_start_cmd '"$ZEMLOK" "$E2E_WORK/event.dat"'
e2e_wait_for "About"
e2e_keys Enter
e2e_wait_for "Backup file already exists."
e2e_expect_screen "Entrants"
e2e_keys n
e2e_wait_for "Bob Adams"
[ "$(cat "$E2E_WORK/event.bak")" = "last week" ] || e2e_fail "the backup was replaced after No"
e2e_exit_by_menu

# A tab-separated export is asked about, No the default: Enter leaves no file in use, the export
# untouched and no backup beside it.
printf 'First Name\tLast Name\tNumber\tClass\r\nAnn\tLee\t11\tModified\r\n' > "$E2E_WORK/entries.tsv"
cp "$E2E_WORK/entries.tsv" "$E2E_TMP/entries.before"
e2e_start_cmd '"$ZEMLOK" entries.tsv'
e2e_wait_for "About"
e2e_keys Enter
e2e_wait_for "This file does not hold entrant records."
e2e_keys Enter
e2e_wait_gone "This file does not hold entrant records."
e2e_screen | grep -qF "Filename is" && e2e_fail "the export was opened after No"
[ "$(e2e_line 24)" = " F10 Menu" ] || e2e_fail "a data file is in use after No: $(e2e_line 24)"
cmp -s "$E2E_WORK/entries.tsv" "$E2E_TMP/entries.before" || e2e_fail "the export changed"
[ -e "$E2E_WORK/entries.bak" ] && e2e_fail "a backup of the export was made"
e2e_exit_by_menu

# A file that is not there: its message, and the run ends as a failed Open ends it; nothing is
# made of the name.
e2e_start_cmd '"$ZEMLOK" missing.dat'
e2e_wait_for "About"
e2e_keys Enter
e2e_wait_for "File not found"
e2e_keys Enter
e2e_wait_exit
[ "$E2E_STATUS" = 1 ] || e2e_fail "a missing file ended with status $E2E_STATUS"
[ "$(e2e_stderr)" = "zemlok: missing.dat: File not found" ] || e2e_fail "standard error: $(e2e_stderr)"
e2e_assert_restored
[ -e "$E2E_WORK/missing.dat" ] && e2e_fail "a file was made of the missing name"

e2e_pass
