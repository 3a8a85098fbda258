#!/usr/bin/env bash
# zemlok-roster, the real binary: exit statuses, numbers read in decimal digits only, and a write
# past the file-size limit that fails as "Disk full" without ending the program half-way or
# leaving any partial file.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"
ROSTER="$E2E_BUILD_DIR/zemlok-roster"
[ -x "$ROSTER" ] || e2e_fail "no executable at $ROSTER"
cd "$E2E_WORK" || e2e_fail "no work folder"

printf 'Stock\r\nCS\r\n' > Class.txt
{
    printf 'First Name,Last Name,Car #,Class,Vehicle,Est Lap\r\n'
    # A car of its own each: one car text under numbers 100 apart would be likely co-drivers.
    for i in $(seq 1 200); do printf 'Driver%d,Surname%d,%d,CS,Mazda Miata %d,1:%02d.5\r\n' "$i" "$i" "$i" "$i" $((i % 60)); done
} > field.csv

# Exit statuses and where the texts go.
"$ROSTER" >/dev/null 2>err.txt; status=$?
[ "$status" = 2 ] || e2e_fail "no subcommand: status $status"
grep -q "A subcommand is required" err.txt || e2e_fail "no usage message: $(cat err.txt)"
[ "$("$ROSTER" --version)" = "zemlok-roster 1.0" ] || e2e_fail "version"
"$ROSTER" import field.csv field.dat >out.txt 2>err.txt || e2e_fail "import failed: $(cat err.txt)"
[ "$(tail -1 out.txt)" = "200 entrants imported, 0 warnings" ] || e2e_fail "summary: $(tail -1 out.txt)"
[ "$(stat -c %s field.dat)" = 17600 ] || e2e_fail "data file of $(stat -c %s field.dat) bytes"
"$ROSTER" check field.dat >out.txt; status=$?
[ "$status" = 0 ] && [ "$(cat out.txt)" = "0 findings" ] || e2e_fail "check: status $status, $(cat out.txt)"

# Every number on the command line is decimal: a leading zero is only a zero (010 is ten, 08
# eight), and anything but decimal digits (hexadecimal, a sign, a point, a space) is a usage
# error that names the text and writes nothing.
while IFS='|' read -r given groups; do
    "$ROSTER" groups field.dat --groups "$given" --split-classes >out.txt 2>err.txt; status=$?
    [ "$status" = 0 ] || e2e_fail "--groups $given: status $status ($(cat err.txt))"
    [ "$(grep -cE '^Group +[0-9]+ +[0-9]+ cars' out.txt)" = "$groups" ] ||
        e2e_fail "--groups $given: not $groups groups: $(tr '\n' '|' < out.txt)"
done <<'CASES'
010|10
08|8
3|3
0002|2
CASES
cp field.dat field.before
for given in 0x3 0X3 -1 +3 ' 3' 3.0 1e1 '' 0b11 0o7; do
    "$ROSTER" groups field.dat --groups "$given" --write >out.txt 2>err.txt; status=$?
    [ "$status" = 2 ] || e2e_fail "--groups '$given': status $status, not a usage error"
    grep -qF -- "--groups: $given is not a number in decimal digits" err.txt || e2e_fail "--groups '$given': $(cat err.txt)"
done
"$ROSTER" groups field.dat --groups=011 >out.txt 2>err.txt; status=$?
[ "$status" = 2 ] && grep -qF "Value 11 not in range 1 to 10" err.txt || e2e_fail "--groups=011: status $status, $(cat err.txt)"
cmp -s field.dat field.before || e2e_fail "a refused number changed the data file"

# A file-size limit of 4 KiB: replacing a small data file by 200 entrants (17600 bytes) fails.
head -c 176 field.dat > small.dat
cp small.dat small.before
before=$(ls -A | sort)
(ulimit -f 4; exec "$ROSTER" import --replace field.csv small.dat) >out.txt 2>err.txt; status=$?
[ "$status" = 1 ] || e2e_fail "import past the size limit: status $status ($(cat err.txt))"
grep -q "small.dat: Disk full" err.txt || e2e_fail "no Disk full message: $(cat err.txt)"
[ "$(tail -1 out.txt)" = "0 entrants imported, 0 warnings" ] || e2e_fail "summary after failure: $(tail -1 out.txt)"
cmp -s small.dat small.before || e2e_fail "the data file changed"
[ "$(ls -A | sort)" = "$before" ] || e2e_fail "files left behind: $(ls -A)"

# The same limit on an export to a file, and to standard output.
(ulimit -f 4; exec "$ROSTER" export field.dat -o field.csv.out) >/dev/null 2>err.txt; status=$?
[ "$status" = 1 ] && grep -q "field.csv.out: Disk full" err.txt || e2e_fail "export -o: status $status, $(cat err.txt)"
[ ! -e field.csv.out ] || e2e_fail "a partial export was left"
(ulimit -f 4; exec "$ROSTER" export field.dat) >stdout.csv 2>err.txt; status=$?
[ "$status" = 1 ] && grep -q "standard output: Disk full" err.txt || e2e_fail "export to standard output: status $status, $(cat err.txt)"
[ "$(ls -A | grep -c zemlok-)" = 0 ] || e2e_fail "temporary files left: $(ls -A)"

e2e_pass
