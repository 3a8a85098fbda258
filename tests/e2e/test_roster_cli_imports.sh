#!/usr/bin/env bash
# zemlok-roster import, the real binary, on files of every shape up to its 16 MB limit: commas
# only, lines of one letter, one field; under a memory limit it never aborts, and running out of
# memory is a message and status 1. What it must tell: a last name of code 0 is no last name,
# UTF-16 without a byte order mark is read as such. And the export writes a text a spreadsheet
# would run as a formula behind an apostrophe, which the import takes off again.
set -u
source "$(dirname "$0")/lib.sh"
e2e_init "$@"
ROSTER="$E2E_BUILD_DIR/zemlok-roster"
TOOL="$E2E_BUILD_DIR/tests/e2e/roster_tool"
[ -x "$ROSTER" ] || e2e_fail "no executable at $ROSTER"
[ -x "$TOOL" ] || e2e_fail "no roster tool at $TOOL"
cd "$E2E_WORK" || e2e_fail "no work folder"
OUT="$E2E_TMP/out.txt"
ERR="$E2E_TMP/err.txt"
printf 'Stock\r\nOpen\r\n' > Class.txt

# The largest file the import takes: 16 MB less a few bytes.
SIZE=$(( 16 * 1024 * 1024 - 16 ))
head -c "$SIZE" /dev/zero | tr '\0' ',' > commas.csv
{ printf 'Last\n'; yes a | head -c $(( SIZE - 5 )); } > lines.csv
{ printf 'Last\n'; head -c $(( SIZE - 6 )) /dev/zero | tr '\0' 'a'; printf '\n'; } > field.csv

# --- Any shape, under a memory limit: a clear outcome, never an abort ------------------------------
while IFS='|' read -r file status message; do
    (ulimit -v 2000000; exec timeout 60 "$ROSTER" import --dry-run "$file" R.DAT) > "$OUT" 2> "$ERR"
    got=$?
    [ "$got" = "$status" ] || e2e_fail "$file: status $got, not $status ($(head -c 300 "$ERR"))"
    grep -qF -- "$message" "$ERR" "$OUT" || e2e_fail "$file: no \"$message\": $(head -c 300 "$ERR")"
    # Every line a few hundred bytes at most: a field is quoted by its start.
    longest=$(cat "$OUT" "$ERR" | awk '{ if (length($0) > n) n = length($0) } END { print n + 0 }')
    [ "$longest" -le 4096 ] || e2e_fail "$file: a line of $longest bytes"
    [ "$(cat "$OUT" "$ERR" | wc -c)" -le 8192 ] || e2e_fail "$file: $(cat "$OUT" "$ERR" | wc -c) bytes of summary"
done <<'CASES'
commas.csv|1|line 1: more than 1000 fields in one row
lines.csv|1|more than 200 entrants in all (0 held and at least 201 imported)
field.csv|0|cut to 20 characters: "aaaaaaaaaaaaaaaaaaaa"
CASES
[ ! -e R.DAT ] || e2e_fail "a dry run wrote the data file"

# Memory runs out: the smallest address space the program starts in, and a few MB more, far
# from enough to hold the file. The failure is told and the status is 1, not an abort.
base=8000
while ! (ulimit -v "$base"; exec "$ROSTER" --version) > /dev/null 2>&1; do
    base=$(( base + 2000 ))
    [ "$base" -lt 400000 ] || e2e_fail "zemlok-roster does not start in 400 MB"
done
(ulimit -v $(( base + 2000 )); exec "$ROSTER" import field.csv R.DAT) > "$OUT" 2> "$ERR"
got=$?
[ "$got" = 1 ] || e2e_fail "out of memory: status $got ($(cat "$ERR"))"
grep -qF "zemlok-roster: Out of memory" "$ERR" || e2e_fail "out of memory: $(cat "$ERR")"
[ ! -e R.DAT ] || e2e_fail "out of memory: a data file was written"

# --- What the import must tell ---------------------------------------------------------------------
# A last name of code 0 shows as nothing: it is no last name.
printf 'First Name,Last Name\r\nAnn,\0\r\n' > nul.csv
(exec "$ROSTER" import nul.csv N.DAT) > "$OUT" 2> "$ERR"
[ $? = 1 ] || e2e_fail "a last name of code 0 was imported"
grep -qF "nul.csv: line 2: no last name" "$ERR" || e2e_fail "code 0 last name: $(cat "$ERR")"
[ ! -e N.DAT ] || e2e_fail "code 0 last name: a data file was written"

# UTF-16 without a byte order mark, as some spreadsheets save "Unicode text".
printf 'First Name\tLast Name\r\nAnn\tSmith\r\n' | perl -pe 's/(.)/$1\0/gs' > utf16.txt
(exec "$ROSTER" import utf16.txt U.DAT) > "$OUT" 2> "$ERR" || e2e_fail "UTF-16: $(cat "$ERR")"
grep -qF "Read as UTF-16 (little-endian) without a byte order mark, tab-separated: 2 lines" "$OUT" \
    || e2e_fail "UTF-16: $(cat "$OUT")"
[ "$("$TOOL" dump U.DAT | cut -d'|' -f1,2)" = "Ann|Smith" ] || e2e_fail "UTF-16 names: $("$TOOL" dump U.DAT)"

# --- Formulas: behind an apostrophe in the export, and back byte for byte --------------------------
"$TOOL" write F.DAT <<'ROSTER' || e2e_fail "cannot write the data file"
=HYPERLINK(1)|+cmd-x|1|0|0|75
@SUM(1)|'=quoted|2|1|0|80
Ann|-Lee|3|0|0|90
ROSTER
"$ROSTER" export F.DAT -o f.csv > /dev/null 2> "$ERR" || e2e_fail "export: $(cat "$ERR")"
for field in "\"'=HYPERLINK(1)\"" "\"'+cmd-x\"" "\"'@SUM(1)\"" "\"''=quoted\"" "\"'-Lee\""; do
    grep -qF -- "$field" f.csv || e2e_fail "the export lacks $field: $(cat f.csv)"
done
cp F.DAT G.DAT
"$ROSTER" import --replace f.csv G.DAT > /dev/null 2> "$ERR" || e2e_fail "import: $(cat "$ERR")"
cmp -s F.DAT G.DAT || e2e_fail "the round trip changed the data file"

e2e_pass
