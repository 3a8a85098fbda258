#!/usr/bin/env bash
# The command line of the real binary, without a terminal: --help and -h print the help (what
# the program does, Class.txt, the keys, the README) and --version the version, both on standard
# output with status 0; one data file name runs the program on it; any other argument gives the
# usage on standard error and status 2; an answer that cannot be written is an error. Without
# options it wants a terminal.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"

# run ARG...: the binary without a terminal; sets status, out and err.
run() {
    status=0
    timeout 10 "$ZEMLOK" "$@" < /dev/null > "$E2E_TMP/out" 2> "$E2E_TMP/err" || status=$?
    out=$(cat "$E2E_TMP/out")
    err=$(cat "$E2E_TMP/err")
}

version=$(sed -n 's/^project(zemlok VERSION \([0-9.]*\).*/\1/p' "$E2E_SOURCE_DIR/CMakeLists.txt")
[ -n "$version" ] || e2e_fail "no version in CMakeLists.txt"

for arg in --help -h; do
    run "$arg"
    [ "$status" = 0 ] || e2e_fail "$arg: status $status"
    [ -z "$err" ] || e2e_fail "$arg: standard error: $err"
    for text in "Usage: zemlok [--help | --version | DATAFILE]" "Class.txt" "current directory" \
        "F10, Alt+letter" "F2" "DATAFILE named here is opened after the About box" "zemlok(1)" "README.md"; do
        grep -qF -- "$text" <<< "$out" || e2e_fail "$arg: the help does not mention \"$text\""
    done
    readme=$(tail -n 1 <<< "$out")
    [ -f "$readme" ] || e2e_fail "$arg: the README named, $readme, does not exist"
done

run --version
[ "$status" = 0 ] || e2e_fail "--version: status $status"
[ "$out" = "zemlok $version" ] || e2e_fail "--version printed: $out"
[ -z "$err" ] || e2e_fail "--version: standard error: $err"

# Anything else: the usage on standard error, nothing on standard output, status 2.
while IFS='|' read -r what unknown args; do
    read -r -a argv <<< "$args"
    run "${argv[@]}"
    [ "$status" = 2 ] || e2e_fail "$what: status $status"
    [ -z "$out" ] || e2e_fail "$what: wrote to standard output: $out"
    expected=$(printf 'zemlok: unknown argument "%s"\nUsage: zemlok [--help | --version | DATAFILE]' "$unknown")
    [ "$err" = "$expected" ] || e2e_fail "$what: standard error: $err"
done <<'CASES'
an unknown option|--frobnicate|--frobnicate
two file names|B.DAT|A.DAT B.DAT
a file name and more|--help|ROSTER.DAT --help
a single dash|-|-
a near miss|--Help|--Help
help and more|extra|--help extra
version and more|--help|--version --help
CASES
run ""
[ "$status" = 2 ] || e2e_fail "an empty argument: status $status"

# An answer that cannot be written is no success.
status=0
"$ZEMLOK" --version > /dev/full 2> "$E2E_TMP/err" || status=$?
[ "$status" = 1 ] || e2e_fail "--version into a full device: status $status"
[ "$(cat "$E2E_TMP/err")" = "zemlok: cannot write to standard output" ] \
    || e2e_fail "--version into a full device: $(cat "$E2E_TMP/err")"

# No arguments, or a data file: the program, which needs a terminal.
for args in "" "ROSTER.DAT"; do
    run $args
    [ "$status" = 1 ] && [ "$err" = "zemlok: standard input is not a terminal" ] \
        || e2e_fail "\"$args\" without a terminal: status $status, $err"
done

e2e_pass
