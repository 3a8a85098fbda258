#!/usr/bin/env bash
# The terminal backend on the real binary: refusing to start without a usable terminal (one line
# on standard error, status 1, the terminal untouched), and an error end (no Class.txt) that shows
# its message box, gives the terminal back and only then prints the message.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"

# expect_one_line FILE TEXT: FILE holds exactly the line TEXT.
expect_one_line() {
    if [ "$(wc -l < "$1")" -ne 1 ] || [ "$(cat "$1")" != "$2" ]; then
        e2e_fail "expected the one line \"$2\", got: $(cat "$1")"
    fi
}

# Standard input not a terminal (no tmux needed).
status=0
timeout 10 "$ZEMLOK" < /dev/null > "$E2E_TMP/out" 2> "$E2E_TMP/err" || status=$?
[ "$status" = 1 ] || e2e_fail "stdin not a terminal: status $status"
expect_one_line "$E2E_TMP/err" "zemlok: standard input is not a terminal"
[ ! -s "$E2E_TMP/out" ] || e2e_fail "stdin not a terminal: wrote to standard output"

# Standard output not a terminal: nothing at all reaches it.
e2e_start_cmd "\"\$ZEMLOK\" > '$E2E_TMP/out2'"
e2e_wait_exit
[ "$E2E_STATUS" = 1 ] || e2e_fail "stdout not a terminal: status $E2E_STATUS"
expect_one_line "$E2E_HARNESS/stderr" "zemlok: standard output is not a terminal"
[ ! -s "$E2E_TMP/out2" ] || e2e_fail "stdout not a terminal: wrote $(wc -c < "$E2E_TMP/out2") bytes to it"
e2e_assert_restored

# Terminal types it cannot work with: unknown, none at all, one without cursor addressing.
check_term() {
    e2e_start "TERM=$1"
    e2e_wait_exit
    [ "$E2E_STATUS" = 1 ] || e2e_fail "TERM=\"$1\": status $E2E_STATUS"
    expect_one_line "$E2E_HARNESS/stderr" "$2"
    e2e_assert_restored
}
check_term nonexistent-term 'zemlok: unknown terminal type "nonexistent-term"'
check_term "" "zemlok: the TERM environment variable is not set"
check_term dumb 'zemlok: terminal type "dumb" cannot place the cursor'

# No Class.txt: the message box, Enter, status 1 and the message on standard error.
e2e_start
e2e_wait_for "File not found"
e2e_expect_screen "OK"
e2e_keys Enter
e2e_wait_exit
[ "$E2E_STATUS" = 1 ] || e2e_fail "no Class.txt: status $E2E_STATUS"
expect_one_line "$E2E_HARNESS/stderr" "zemlok: Class.txt: File not found"
e2e_assert_restored

# The same with standard error on the terminal: the message comes after the terminal is back, so
# it stands on the main screen between the text printed before and after the run.
E2E_STDERR="tty"
e2e_start
unset E2E_STDERR
e2e_wait_for "File not found"
e2e_keys Enter
e2e_wait_exit
e2e_assert_restored
order=$(e2e_screen | grep -nF -e "$E2E_MARK_BEFORE" -e "zemlok: Class.txt: File not found" -e "$E2E_MARK_AFTER" | cut -d: -f2-)
expected=$(printf '%s\n' "$E2E_MARK_BEFORE" "zemlok: Class.txt: File not found" "$E2E_MARK_AFTER")
[ "$order" = "$expected" ] || e2e_fail "stderr text not after the restored screen: $order"
[ "$(e2e_screen | grep -c '═')" = 0 ] || e2e_fail "the program's screen is left on the terminal"

e2e_pass
