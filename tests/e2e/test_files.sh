#!/usr/bin/env bash
# A data file made with File/New through the dialog, then, in a second run, opened with
# File/Open: the caption names it, the working menus are in the menu bar and the backup lies
# beside it.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"
cp "$E2E_SOURCE_DIR/event/Class.txt" "$E2E_WORK/"

# The menu bar: the line holding the File menu's title as a word of its own.
menu_bar() { e2e_screen | grep -E '(^|[^[:alpha:]])File([^[:alpha:]]|$)' | head -n 1; }

# --- First run: New, one entrant added, Exit ------------------------------------------------
e2e_start
e2e_close_about
bar=$(menu_bar)
echo "$bar" | grep -qF "Help" || e2e_fail "no menu bar: $bar"
echo "$bar" | grep -qF "Edit" && e2e_fail "the Edit menu is shown before a file is in use: $bar"

e2e_keys M-f
e2e_wait_for "New..."
e2e_keys n
e2e_wait_for "Enter New File Name"
# Drive1, Dir1, File1, then the name box.
e2e_keys Tab Tab Tab End
for _ in $(seq 1 60); do e2e_keys BSpace; done
e2e_type "$E2E_WORK/RALLY.DAT"
e2e_keys M-o
e2e_wait_for "Filename is RALLY.DAT"
[ -e "$E2E_WORK/RALLY.DAT" ] && e2e_fail "New created the file before any entrant was added"

e2e_add_entrant Dee Poe
[ "$(stat -c %s "$E2E_WORK/RALLY.DAT" 2>/dev/null)" = 88 ] || e2e_fail "RALLY.DAT does not hold one record"

e2e_exit_by_menu

# --- Second run: Open ------------------------------------------------------------------------
e2e_start
e2e_close_about
# To File1, then down its rows (Class.txt, RALLY.DAT) to the data file.
e2e_to_file_list RALLY.DAT 2
e2e_keys M-o
e2e_wait_gone "Open File"
e2e_wait_for "Filename is RALLY.DAT"
e2e_wait_for "Dee Poe"
bar=$(menu_bar)
for menu in File Edit Sort Group Print Help; do
    echo "$bar" | grep -qF "$menu" || e2e_fail "the menu bar lacks $menu: $bar"
done
[ -f "$E2E_WORK/RALLY.bak" ] || e2e_fail "no backup RALLY.bak beside the data file"
cmp -s "$E2E_WORK/RALLY.DAT" "$E2E_WORK/RALLY.bak" || e2e_fail "the backup differs from the data file"

e2e_exit_by_menu
e2e_pass
