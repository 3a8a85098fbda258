#!/usr/bin/env bash
# zemlok-roster, the real binary, loads libcsv and libpaper only when a job needs them: with a
# broken copy of each found first (LD_LIBRARY_PATH), the jobs that need neither work as ever, an
# import fails with the message naming libcsv and writes nothing, and a sheet falls back to A4 as
# when no paper size is set.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"
ROSTER="$E2E_BUILD_DIR/zemlok-roster"
[ -x "$ROSTER" ] || e2e_fail "no executable at $ROSTER"
command -v pdfinfo >/dev/null || e2e_fail "pdfinfo is not installed"
cd "$E2E_WORK" || e2e_fail "no work folder"

# The names the program loads them by, as built in.
csv_name=$(grep -ao 'libcsv\.so\.[0-9][0-9]*' "$ROSTER" | head -n 1)
paper_name=$(grep -ao 'libpaper\.so\.[0-9][0-9]*' "$ROSTER" | head -n 1)
[ -n "$csv_name" ] && [ -n "$paper_name" ] || e2e_fail "no soname of libcsv or libpaper in the program"
broken="$E2E_TMP/broken"
mkdir -p "$broken"
for name in "$csv_name" "$paper_name"; do head -c 512 /dev/zero | tr '\0' 'x' > "$broken/$name"; done

printf 'SS\r\nCS\r\n' > Class.txt
printf 'First Name,Last Name,Car #,Class\r\nAnn,Lee,1,SS\r\nBob,Orr,2,CS\r\n' > field.csv
printf 'First Name,Last Name,Car #,Class\r\nCy,Ube,3,SS\r\n' > late.csv
"$ROSTER" import field.csv field.dat >/dev/null 2>err.txt || e2e_fail "import: $(cat err.txt)"
cp field.dat field.before

status=0
LD_LIBRARY_PATH="$broken" "$ROSTER" import --append late.csv field.dat >out.txt 2>err.txt || status=$?
[ "$status" = 1 ] || e2e_fail "import without libcsv: status $status"
grep -qF "zemlok-roster: late.csv: CSV reading is not available: $csv_name: " err.txt \
    || e2e_fail "import without libcsv said: $(cat err.txt)"
grep -qF "nothing was imported; field.dat is unchanged." err.txt || e2e_fail "no closing message: $(cat err.txt)"
cmp -s field.dat field.before || e2e_fail "the data file changed"
status=0
LD_LIBRARY_PATH="$broken" "$ROSTER" import late.csv new.dat >/dev/null 2>err.txt || status=$?
[ "$status" = 1 ] && [ ! -e new.dat ] || e2e_fail "a new data file without libcsv: status $status"

# Neither is needed by these.
LD_LIBRARY_PATH="$broken" "$ROSTER" check field.dat >out.txt 2>err.txt || e2e_fail "check: $(cat err.txt)"
LD_LIBRARY_PATH="$broken" "$ROSTER" export field.dat -o field-out.csv >/dev/null 2>err.txt \
    || e2e_fail "export: $(cat err.txt)"
grep -q '^Ann,Lee,1,SS' field-out.csv || e2e_fail "export wrote: $(cat field-out.csv)"

# The paper size the system sets cannot be read, so A4; --paper still chooses.
LD_LIBRARY_PATH="$broken" PAPERSIZE=letter "$ROSTER" print groups field.dat -o a4.pdf >/dev/null 2>err.txt \
    || e2e_fail "print without libpaper: $(cat err.txt)"
[ "$(pdfinfo a4.pdf | sed -n 's/^Page size: *//p')" = "595.276 x 841.89 pts (A4)" ] \
    || e2e_fail "without libpaper the page is $(pdfinfo a4.pdf | grep 'Page size')"
LD_LIBRARY_PATH="$broken" "$ROSTER" print groups field.dat -o letter.pdf --paper letter >/dev/null 2>err.txt \
    || e2e_fail "print --paper letter: $(cat err.txt)"
[ "$(pdfinfo letter.pdf | sed -n 's/^Page size: *//p')" = "612 x 792 pts (letter)" ] || e2e_fail "--paper letter"
# And with the system's own libraries the same import goes through.
"$ROSTER" import --append late.csv field.dat >/dev/null 2>err.txt || e2e_fail "import: $(cat err.txt)"

e2e_pass
