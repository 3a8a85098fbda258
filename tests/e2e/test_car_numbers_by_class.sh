#!/usr/bin/env bash
# zemlok-roster, the real binary, on an event that numbers cars per class: car 12 runs in CAM-C
# and in DST, and each has a co-driver naming 12 (one listed back, one in the same class only).
# Two groups do, each co-driver apart from the right driver of 12; check names the one-sided
# sharing, the shared number that names no one and the likely co-drivers; the text sheet marks
# each driver of 12 with its own co-driver only.
set -u
source "$(dirname "$0")/lib.sh"
e2e_init "$@"
export LC_ALL=C.UTF-8
e2e_roster_tools
cd "$E2E_WORK" || e2e_fail "no work folder"

printf 'CAM-C\r\nDST\r\nCS\r\nNOVCS\r\n' > Class.txt
cat > field.csv <<'EOF'
First Name,Last Name,Class,Number,Vehicle,Color,Est Lap,Shared 1
Ann,Ash,CAM-C,112,Camaro SS,Red,61.5,12
Ben,Birch,CAM-C,12,Camaro SS,Red,60.25,112
Cy,Cole,DST,12,Civic Type R,White,58.75,
Di,Dunn,DST,212,Civic Type R,White,59.5,12
Ed,Eng,NOVCS,35,Golf GTI,Blue,70,12
Fay,Fox,CS,40,Miata,Blue,66,
Gus,Gray,CS,140,Miata,,67,
Hal,Hill,CAM-C,7,Mustang GT,Black,62,
Ivy,Irwin,DST,8,Integra,Grey,63,
EOF
"$ROSTER" import field.csv field.dat > out.txt 2> err.txt || e2e_fail "import: $(cat err.txt)"
[ "$(tail -1 out.txt)" = "9 entrants imported, 1 warning" ] || e2e_fail "import: $(cat out.txt)"

# Two groups, not "car 12 has 4 drivers": Ann with Ben (who lists her back), Di with Cy (DST).
"$ROSTER" groups field.dat --groups 2 --write > plan.txt 2> err.txt || e2e_fail "groups: $(cat err.txt) $(cat plan.txt)"
[ "$(tail -1 plan.txt)" = "Groups written to field.dat" ] || e2e_fail "groups: $(cat plan.txt)"
group() { "$TOOL" dump field.dat | awk -F'|' -v n="$1" '$2 == n { print $5 }'; }
[ "$(group Ash)" != "$(group Birch)" ] || e2e_fail "Ann and Ben in one group"
[ "$(group Dunn)" != "$(group Cole)" ] || e2e_fail "Di and Cy in one group"
[ "$(group Ash)" = "$(group Dunn)" ] || [ "$(group Ash)" = "$(group Cole)" ] || e2e_fail "no groups of two"

"$ROSTER" check field.dat > check.txt; status=$?
[ "$status" = 1 ] || e2e_fail "check: status $status"
expected="car number 12 is used by 2 entrants: Ben Birch (entrant 2), Cy Cole (entrant 3)
car number 12 is used twice: by Cy Cole (entrant 3) and as a shared number of Di Dunn (entrant 4, car 212); if they share a car, give Cy Cole the shared number 212
Ed Eng (car 35) shares car 12, which 2 entrants hold: Ben Birch (CAM-C) and Cy Cole (DST)
Fay Fox (entrant 6, car 40) and Gus Gray (entrant 7, car 140) may share one car (Miata, Blue): if so, enter the shared number 140 for Fay Fox and 40 for Gus Gray
4 findings"
[ "$(cat check.txt)" = "$expected" ] || e2e_fail "check: $(cat check.txt)"

# The grid sheet: under each driver the mark of its own co-drivers only.
"$ROSTER" print groups field.dat -o groups.txt > out.txt 2> err.txt || e2e_fail "print: $(cat err.txt)"
mark() { grep -A1 "  $1  " groups.txt | tail -1 | sed 's/^ *\(shares the car with[^[]*[^ []\) .*$/\1/'; }
[ "$(mark 'Ben Birch')" = "shares the car with #112" ] || e2e_fail "Ben's mark: $(mark 'Ben Birch')"
[ "$(mark 'Cy Cole')" = "shares the car with #212" ] || e2e_fail "Cy's mark: $(mark 'Cy Cole')"
[ "$(mark 'Ann Ash')" = "shares the car with #12" ] || e2e_fail "Ann's mark: $(mark 'Ann Ash')"
[ "$(mark 'Di Dunn')" = "shares the car with #12" ] || e2e_fail "Di's mark: $(mark 'Di Dunn')"
[ "$(grep -c 'shares the car with' groups.txt)" = 4 ] || e2e_fail "marks: $(grep 'shares the car' groups.txt)"

e2e_pass
