#!/usr/bin/env bash
# Entrants typed in, fixed and removed through the real terminal with the keyboard: two adds
# (the second answering the duplicate car number question), an edit, a delete, Exit; after each
# step the data file is compared byte for byte with records spelled out here.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"
printf 'Stock\r\nStreet Touring\r\nModified\r\nPrepared\r\nOpen\r\n' > "$E2E_WORK/Class.txt"
DATA="$E2E_WORK/EVENT.DAT"

# --- expected records -------------------------------------------------------------------------
export LC_ALL=C  # byte lengths below
# field BYTES WIDTH: the bytes (printf escapes allowed) filled with spaces to the width.
field() {
    local s
    s=$(printf "$1")
    printf '%s' "$s"
    printf '%*s' $(( $2 - ${#s} )) ''
}
zeros() { head -c "$1" /dev/zero; }

# Ann Lee, class 2 (Modified), 1:15.5 read as 75.5 seconds, car 7, first shared number 70.
ann() {
    field 'Ann' 15; field 'Lee' 20; field 'Mini Cooper S' 15; field 'Red' 10
    printf '\007\000'                # IDCar 7
    printf '\002\000'                # ClassIdx 2
    printf '\000\000'                # GroupNo 0
    printf '\000\000\227\102'        # LapEst 75.5
    printf '\106\000\000\000\000\000'  # SN 70, 0, 0
    zeros 12                         # Lap 0, 0, 0
}
# Joerg Mueller in code page 437, the model cut to 15 characters, the class kept from the last
# add, 0:58 read as 58 seconds; car number CAR (7 as typed, 8 after the edit).
joerg() {
    field 'J\224rg' 15; field 'M\201ller' 20; field 'Skoda Octavia R' 15; field 'Gr\201n' 10
    printf "\\$(printf '%03o' "$1")\\000"  # IDCar
    printf '\002\000'
    printf '\000\000'
    printf '\000\000\150\102'        # LapEst 58
    zeros 6
    zeros 12
}
expect_file() {
    local what=$1
    shift
    "$@" > "$E2E_TMP/expected"
    cmp "$E2E_TMP/expected" "$DATA" >&2 || {
        od -An -c "$DATA" >&2
        e2e_fail "the data file after $what is not as expected"
    }
}
unset LC_ALL

# --- the run ------------------------------------------------------------------------------------
e2e_start
e2e_wait_for "About"
e2e_keys Enter
e2e_wait_for "Entrants"

e2e_keys M-f
e2e_wait_for "New..."
e2e_keys n
e2e_wait_for "Enter New File Name"
e2e_keys Tab Tab Tab End
for _ in $(seq 1 60); do e2e_keys BSpace; done
e2e_type "$DATA"
e2e_keys M-o
e2e_wait_for "Filename is EVENT.DAT"

# First add: every field typed, the class chosen with the arrow keys.
e2e_keys M-e
e2e_wait_for "Add Individual..."
e2e_keys a
e2e_wait_for "Add Entrant"
e2e_type "Ann"; e2e_keys Tab
e2e_type "Lee"; e2e_keys Tab
e2e_keys Down Down Down Tab      # no class selected yet: Stock, Street Touring, Modified
e2e_type "1:15.5"; e2e_keys Tab
e2e_type "Mini Cooper S"; e2e_keys Tab
e2e_type "Red"; e2e_keys Tab
e2e_type "7"; e2e_keys Tab
e2e_type "70"
e2e_keys Enter
e2e_wait_gone "Add Entrant"
e2e_wait_for "Ann Lee"
e2e_wait_for "01:15.500"
expect_file "the first add" ann

# Second add with the same car number: the question, answered Yes.
e2e_keys M-e
e2e_wait_for "Add Individual..."
e2e_keys a
e2e_wait_for "Add Entrant"
e2e_type "Jörg"; e2e_keys Tab
e2e_type "Müller"; e2e_keys Tab Tab
e2e_type "0:58"; e2e_keys Tab
e2e_type "Skoda Octavia RS Combi"; e2e_keys Tab
e2e_type "Grün"; e2e_keys Tab
e2e_type "7"
e2e_keys Enter
e2e_wait_for "Duplicate Car Number.  Accept?"
e2e_expect_screen "Problem Alert"
[ "$(stat -c %s "$DATA")" = 88 ] || e2e_fail "the entrant was stored before the question was answered"
e2e_keys y
e2e_wait_gone "Duplicate Car Number."
e2e_wait_for "Jörg Müller"
expect_file "the second add" eval 'ann; joerg 7'

# Edit the new entrant (the selected row): the estimate shows as seconds, the car number changes.
e2e_keys M-e
e2e_wait_for "Edit Individual..."
e2e_keys e
e2e_wait_for "Edit Entrant"
e2e_wait_for "[Grün"
e2e_expect_screen "[ 58"
e2e_keys Tab Tab Tab Tab Tab Tab  # to the car number
for _ in $(seq 1 8); do e2e_keys BSpace; done
e2e_type "8"
e2e_keys Enter
e2e_wait_gone "Edit Entrant"
e2e_wait_for "00:58.000"
expect_file "the edit" eval 'ann; joerg 8'

# Delete the first entrant: Up selects it in the list, then Edit/Delete.
e2e_keys Up
e2e_wait_for "01:15.500"
e2e_keys M-e
e2e_wait_for "Delete Individual..."
e2e_keys d
e2e_wait_gone "Ann Lee"
e2e_expect_screen "Jörg Müller"
[ -e "$E2E_WORK/t2m3mp7.tmp" ] && e2e_fail "the delete left its temporary file"
expect_file "the delete" joerg 8

e2e_exit_by_menu
expect_file "the end of the run" joerg 8
e2e_pass
