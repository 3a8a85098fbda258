#!/usr/bin/env bash
# zemlok-roster import, the real binary, on a timing tool's tab-separated export with a Checkin
# column (Yes and No, in its usual shape: CRLF, the modifier folded into the class): without
# --checked-in-only everyone is imported and the summary names who is not checked in; with it
# they are left out, and the summary says so; a file without the column imports as before.
set -u
source "$(dirname "$0")/lib.sh"
e2e_init "$@"
export LC_ALL=C.UTF-8
e2e_roster_tools
cd "$E2E_WORK" || e2e_fail "no work folder"

printf 'CS\r\nNOVCS\r\nDST\r\n' > Class.txt
{
    printf 'First Name\tLast Name\tMember #\tClass\tVehicle\tNumber\tCheckin\r\n'
    printf 'Ann\tAsh\t101\tCS\tMiata\t12\tYes\r\n'
    printf 'Ben\tBirch\t102\tNOVCS\tCivic\t35\tNo\r\n'
    printf 'Cy\tCole\t103\tDST\tGolf\t7\tYes\r\n'
    printf 'Di\tDunn\t104\tCS\tMX-5\t112\tNo\r\n'
    printf 'Ed\tEng\t105\tDST\tIntegra\t8\tyes\r\n'
} > timing.tsv
named="2 entrants not checked in (Checkin No): line 3 (Ben Birch) and line 5 (Di Dunn)"

"$ROSTER" import timing.tsv all.dat > out.txt 2> err.txt || e2e_fail "import: $(cat err.txt)"
grep -qxF "$named" out.txt || e2e_fail "import: no line naming who is not checked in: $(cat out.txt)"
grep -q "Not imported" out.txt && e2e_fail "import without the option left someone out: $(cat out.txt)"
[ "$(tail -1 out.txt)" = "5 entrants imported, 0 warnings" ] || e2e_fail "import: $(tail -1 out.txt)"
[ "$("$TOOL" dump all.dat | cut -d'|' -f2 | tr '\n' ' ')" = "Ash Birch Cole Dunn Eng " ] \
    || e2e_fail "all.dat holds $("$TOOL" dump all.dat)"

"$ROSTER" import --checked-in-only timing.tsv here.dat > out.txt 2> err.txt || e2e_fail "--checked-in-only: $(cat err.txt)"
grep -qxF "$named" out.txt || e2e_fail "--checked-in-only: no line naming them: $(cat out.txt)"
grep -qxF "Not imported: 2 entrants not checked in" out.txt || e2e_fail "--checked-in-only: not said: $(cat out.txt)"
[ "$(tail -1 out.txt)" = "3 entrants imported, 0 warnings" ] || e2e_fail "--checked-in-only: $(tail -1 out.txt)"
[ "$("$TOOL" dump here.dat | cut -d'|' -f2 | tr '\n' ' ')" = "Ash Cole Eng " ] \
    || e2e_fail "here.dat holds $("$TOOL" dump here.dat)"
# The entrants kept are stored as without the option.
"$TOOL" dump all.dat | grep -v -e '|Birch|' -e '|Dunn|' > kept.txt
"$TOOL" dump here.dat | cmp -s - kept.txt || e2e_fail "the entrants kept differ from those of the whole import"

# Without the column: the same roster with or without the option.
cut -f1-6 timing.tsv > plain.tsv
"$ROSTER" import plain.tsv plain.dat > out.txt 2> err.txt || e2e_fail "plain import: $(cat err.txt)"
grep -q "checked in" out.txt && e2e_fail "plain import speaks of checking in: $(cat out.txt)"
"$ROSTER" import --checked-in-only plain.tsv plain2.dat > out.txt 2> err.txt || e2e_fail "plain --checked-in-only: $(cat err.txt)"
grep -qxF "No Checkin column: every entrant is imported" out.txt || e2e_fail "plain --checked-in-only: $(cat out.txt)"
cmp -s plain.dat plain2.dat || e2e_fail "the option changed an import without the column"
cmp -s plain.dat all.dat || e2e_fail "the Checkin column changed the records of the whole import"

e2e_pass
