#!/usr/bin/env bash
# Terminals the program cannot or can barely work with. A table of refusals: each gives one line
# on standard error, status 1 and nothing on standard output. Then a terminal made smaller than
# 80 x 25 and resized again and again while the program runs: it shows its size notice, survives
# every size, and works as before once the terminal is large enough again.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"
printf 'Stock\r\nModified\r\nOpen\r\n' > "$E2E_WORK/Class.txt"

# expect_refusal STATUS ERRFILE OUTFILE LINE WHAT
expect_refusal() {
    [ "$1" = 1 ] || e2e_fail "$5: status $1"
    if [ "$(wc -l < "$2")" -ne 1 ] || [ "$(cat "$2")" != "$4" ]; then
        e2e_fail "$5: expected the one line \"$4\", got: $(cat "$2")"
    fi
    [ ! -s "$3" ] || e2e_fail "$5: wrote $(wc -c < "$3") bytes to standard output"
}

# --- No terminal at all: input from a pipe, a file, a directory; output to a file -------------
refuse_without_terminal() {
    local what=$1 line=$2 status=0
    shift 2
    (cd "$E2E_WORK" && timeout 10 "$@" > "$E2E_TMP/out" 2> "$E2E_TMP/err") || status=$?
    expect_refusal "$status" "$E2E_TMP/err" "$E2E_TMP/out" "$line" "$what"
}
no_stdin="zemlok: standard input is not a terminal"
refuse_without_terminal "stdin a pipe" "$no_stdin" sh -c 'echo hello | "$ZEMLOK"'
refuse_without_terminal "stdin a file" "$no_stdin" sh -c '"$ZEMLOK" < Class.txt'
refuse_without_terminal "stdin a directory" "$no_stdin" sh -c '"$ZEMLOK" < .'
refuse_without_terminal "stdin closed" "$no_stdin" sh -c '"$ZEMLOK" <&-'
refuse_without_terminal "stdin a pipe, TERM unset" "$no_stdin" env -u TERM sh -c 'true | "$ZEMLOK"'

# Input from the terminal, but output to a file: the screen would land in the file.
e2e_start_cmd '"$ZEMLOK" > stdout.txt'
e2e_wait_exit
[ "$E2E_STATUS" = 1 ] || e2e_fail "stdout a file: status $E2E_STATUS"
[ "$(e2e_stderr)" = "zemlok: standard output is not a terminal" ] \
    || e2e_fail "stdout a file: standard error: $(e2e_stderr)"
[ ! -s "$E2E_WORK/stdout.txt" ] || e2e_fail "stdout a file: $(wc -c < "$E2E_WORK/stdout.txt") bytes written to it"
e2e_assert_restored
rm -f "$E2E_WORK/stdout.txt"

# --- A terminal, but no usable terminal type --------------------------------------------------
e2e_start_cmd 'env -u TERM "$ZEMLOK"'
e2e_wait_exit
[ "$E2E_STATUS" = 1 ] || e2e_fail "TERM removed: status $E2E_STATUS"
[ "$(e2e_stderr)" = "zemlok: the TERM environment variable is not set" ] \
    || e2e_fail "TERM removed: standard error: $(e2e_stderr)"
e2e_assert_restored
for term in 'no-such-terminal' '../../../etc/passwd' 'xterm;rm -rf .' '$(touch pwned)'; do
    e2e_start "TERM=$term"
    e2e_wait_exit
    [ "$E2E_STATUS" = 1 ] || e2e_fail "TERM=\"$term\": status $E2E_STATUS"
    [ "$(e2e_stderr)" = "zemlok: unknown terminal type \"$term\"" ] \
        || e2e_fail "TERM=\"$term\": standard error: $(e2e_stderr)"
    e2e_assert_restored
done
[ ! -e "$E2E_WORK/pwned" ] || e2e_fail "a terminal type was run as a command"
[ -f "$E2E_WORK/Class.txt" ] || e2e_fail "Class.txt is gone"

# --- Too small, resized again and again -------------------------------------------------------
e2e_start
e2e_wait_for "Motor Club Roster Manager"
e2e_keys Enter
e2e_wait_for "Entrants"

notice="ZEMLOK needs a terminal of at least 80 x 25"
# Sizes the notice fits in are checked for it; the tiny ones only have to be survived.
sizes="79x25 80x24 60x20 40x10 20x5 1x1 2x40 200x3 120x60 79x24 10x100 300x1"
for round in 1 2 3; do
    for size in $sizes; do
        cols=${size%x*} rows=${size#*x}
        e2e_resize "$cols" "$rows"
        if [ "$cols" -ge 60 ] && [ "$rows" -ge 3 ] && ! { [ "$cols" -ge 80 ] && [ "$rows" -ge 25 ]; }; then
            e2e_wait_for "(now $cols x $rows)"
        fi
        [ -n "$(e2e_program_pid)" ] || e2e_fail "the program ended at $cols x $rows (round $round)"
    done
    # Back and forth quickly, without waiting for any screen in between.
    for _ in $(seq 1 20); do
        e2e_tmux resize-window -t "$E2E_SESSION" -x 50 -y 12
        e2e_tmux resize-window -t "$E2E_SESSION" -x 80 -y 25
    done
    e2e_resize 80 25
    e2e_wait_for "Entrants"
    e2e_wait_gone "$notice"
done

# Larger than needed is fine too: the screen stands in the top left corner.
e2e_resize 100 30
e2e_wait_for "Entrants"
e2e_wait_gone "$notice"
e2e_resize 80 25

# Still working: the File menu opens and Exit ends the run normally.
e2e_keys M-f
e2e_wait_for "Exit"
e2e_keys x
e2e_wait_exit
[ "$E2E_STATUS" = 0 ] || e2e_fail "the run after the resizes ended with status $E2E_STATUS"
[ -z "$(e2e_stderr)" ] || e2e_fail "standard error after the resizes: $(e2e_stderr)"
e2e_assert_restored
e2e_pass
