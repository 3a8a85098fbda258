#!/usr/bin/env bash
# zemlok-roster, the real binary: what its messages say. A line is named once, a count of one
# takes the singular, and a dry run says what would be imported, not that it was.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"
ROSTER="$E2E_BUILD_DIR/zemlok-roster"
[ -x "$ROSTER" ] || e2e_fail "no executable at $ROSTER"
cd "$E2E_WORK" || e2e_fail "no work folder"

printf 'SS\r\nCS\r\n' > Class.txt
header='First Name,Last Name,Car #,Class'

# expect_line FILE EXPECTED WHAT: FILE holds the line EXPECTED.
expect_line() {
    grep -qxF -- "$2" "$1" || e2e_fail "$3: no line \"$2\" in: $(cat "$1")"
}

# An unknown class names its line once; a class on several lines names the others after it.
printf '%s\r\nAnn,Lee,1,NOVEVX\r\nBob,Orr,2,CS\r\n' "$header" > one.csv
"$ROSTER" import one.csv one.dat >out.txt 2>err.txt && e2e_fail "an unknown class was imported"
expect_line err.txt 'zemlok-roster: one.csv: line 2: unknown class "NOVEVX"' "unknown class on one line"
printf '%s\r\nAnn,Lee,1,EVX\r\nBob,Orr,2,CS\r\nCy,Moss,3,evx\r\n' "$header" > two.csv
"$ROSTER" import two.csv two.dat >out.txt 2>err.txt && e2e_fail "an unknown class was imported"
expect_line err.txt 'zemlok-roster: two.csv: line 2: unknown class "EVX" (also on line 4)' "unknown class on two lines"
[ ! -e one.dat ] && [ ! -e two.dat ] || e2e_fail "a failed import wrote a data file"

# Counts of one and of more, in each subcommand's closing line. The first name Anna-Maria-Louise is
# cut to 15 characters: one warning.
printf '%s\r\nAnna-Maria-Louise,Lee,1,SS\r\n' "$header" > single.csv
"$ROSTER" import single.csv single.dat >out.txt 2>err.txt || e2e_fail "import: $(cat err.txt)"
[ "$(tail -1 out.txt)" = "1 entrant imported, 1 warning" ] || e2e_fail "import of one: $(tail -1 out.txt)"
"$ROSTER" check single.dat >out.txt; status=$?
[ "$status" = 0 ] && [ "$(tail -1 out.txt)" = "0 findings" ] || e2e_fail "check: status $status, $(cat out.txt)"
"$ROSTER" export single.dat -o single-out.csv >out.txt 2>err.txt || e2e_fail "export: $(cat err.txt)"
[ "$(cat out.txt)" = "1 entrant exported to single-out.csv" ] || e2e_fail "export of one: $(cat out.txt)"
"$ROSTER" print checkin single.dat -o single.txt >out.txt 2>err.txt || e2e_fail "print: $(cat err.txt)"
[ "$(cat out.txt)" = "1 entrant printed to single.txt" ] || e2e_fail "print of one: $(cat out.txt)"

# Two entrants on car 7: one warning for the import, one finding for the check.
printf '%s\r\nAnn,Lee,7,SS\r\nBob,Orr,7,CS\r\nCy,Moss,8,CS\r\n' "$header" > pair.csv
"$ROSTER" import pair.csv pair.dat >out.txt 2>err.txt || e2e_fail "import: $(cat err.txt)"
[ "$(tail -1 out.txt)" = "3 entrants imported, 1 warning" ] || e2e_fail "import of three: $(tail -1 out.txt)"
"$ROSTER" check pair.dat >out.txt; status=$?
[ "$status" = 1 ] && [ "$(tail -1 out.txt)" = "1 finding" ] || e2e_fail "check of one finding: status $status, $(cat out.txt)"

# A dry run writes nothing and says so: the entrants would be imported.
"$ROSTER" import --dry-run pair.csv dry.dat >out.txt 2>err.txt || e2e_fail "dry run: $(cat err.txt)"
[ "$(tail -1 out.txt)" = "3 entrants would be imported, 1 warning" ] || e2e_fail "dry run: $(tail -1 out.txt)"
grep -q "imported" err.txt && e2e_fail "the dry run's messages say something was imported: $(cat err.txt)"
[ ! -e dry.dat ] || e2e_fail "the dry run wrote the data file"

e2e_pass
