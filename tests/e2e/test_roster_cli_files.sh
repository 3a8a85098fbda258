#!/usr/bin/env bash
# zemlok-roster, the real binary, keeps the promises zemlok makes about the registrar's files:
# no output replaces the class file or the data file (links resolved); a file that zemlok holds
# open is refused by every job that would write it; the class file is read by one rule (at most
# 1 MB, plain files only, never deleted); a data file is read no further than the roster goes,
# whatever its size; a FIFO or a device is "Bad file name"; a link that points at nothing yet is
# written where it points; work files killed runs left are cleared.
set -u
source "$(dirname "$0")/lib.sh"
e2e_init "$@"
ROSTER="$E2E_BUILD_DIR/zemlok-roster"
[ -x "$ROSTER" ] || e2e_fail "no executable at $ROSTER"
cd "$E2E_WORK" || e2e_fail "no work folder"

CLASSES=$'Stock\r\nModified\r\nOpen\r\n'
OUT="$E2E_TMP/out.txt"
ERR="$E2E_TMP/err.txt"
printf '%s' "$CLASSES" > Class.txt
cp Class.txt "$E2E_TMP/Class.txt"
printf 'First Name,Last Name,Car #,Class\r\nAnn,Lee,7,Stock\r\nBob,Ray,9,Open\r\n' > "$E2E_TMP/entries.csv"
"$ROSTER" import "$E2E_TMP/entries.csv" "$E2E_TMP/R.DAT" > /dev/null 2> "$ERR" || e2e_fail "import: $(cat "$ERR")"

# run EXPECTED-STATUS ARGUMENT...: runs zemlok-roster, its output in $OUT and $ERR.
run() {
    local want=$1 status
    shift
    timeout 60 "$ROSTER" "$@" > "$OUT" 2> "$ERR"
    status=$?
    [ "$status" = "$want" ] || e2e_fail "$*: status $status, not $want ($(head -c 400 "$ERR"))"
}
expect_err() { grep -qF -- "$1" "$ERR" || e2e_fail "standard error lacks \"$1\": $(head -c 400 "$ERR")"; }
unchanged() {
    cmp -s Class.txt "$E2E_TMP/Class.txt" || e2e_fail "$1: Class.txt changed"
    cmp -s R.DAT "$E2E_TMP/R.DAT" || e2e_fail "$1: R.DAT changed"
}
# hold_lock FILE: another program holds FILE locked (flock, as zemlok locks it) until
# release_lock.
hold_lock() {
    rm -f "$E2E_TMP/locked"
    perl -MFcntl=:flock -e 'open(my $f, "<", $ARGV[0]) or die; flock($f, LOCK_EX | LOCK_NB) or die;
        open(my $m, ">", $ARGV[1]) or die; close $m; sleep 60' "$1" "$E2E_TMP/locked" &
    HOLDER=$!
    for _ in $(seq 1 100); do [ -e "$E2E_TMP/locked" ] && return; sleep 0.05; done
    e2e_fail "cannot lock $1"
}
release_lock() { kill "$HOLDER" 2>/dev/null; wait "$HOLDER" 2>/dev/null; }

# --- A data file that zemlok holds open ------------------------------------------------------------
cp "$E2E_TMP/R.DAT" T.DAT
printf 'Last Name,Car #\r\nNew,1\r\nNewer,2\r\nNewest,3\r\n' > "$E2E_TMP/b.csv"
e2e_start
e2e_close_about
e2e_open_data_file T.DAT 2   # Class.txt, T.DAT
e2e_wait_for "Bob Ray"
cp T.DAT "$E2E_TMP/T.DAT"
run 1 export "$E2E_TMP/R.DAT" -o T.DAT
expect_err "T.DAT: the file is in use by another program (it may be open in zemlok)"
run 1 import --replace "$E2E_TMP/b.csv" T.DAT
expect_err "T.DAT: the data file is in use by another program"
run 1 groups T.DAT --groups 2 --write
expect_err "T.DAT: the data file is in use by another program"
cmp -s T.DAT "$E2E_TMP/T.DAT" || e2e_fail "a job wrote over the data file zemlok holds"
# The jobs that only read it read it as it is on disk, in use or not.
run 0 check T.DAT
run 0 export T.DAT
run 0 print checkin T.DAT -o "$E2E_TMP/in-use.txt"
run 0 groups T.DAT --groups 2
# zemlok's next change writes its own entrants; nothing of the refused jobs reaches the file.
e2e_keys M-s n
e2e_wait_for "sorted by Name"
run 0 export T.DAT
[ "$(cut -d, -f2 "$OUT" | tr -d '\r' | tail -n +2 | paste -sd ' ')" = "Lee Ray" ] \
    || e2e_fail "the data file after zemlok's sort: $(cat "$OUT")"
e2e_exit_by_menu
e2e_wait_exit
[ "$E2E_STATUS" = 0 ] || e2e_fail "zemlok ended with status $E2E_STATUS"
rm -f T.DAT T.bak

mv "$E2E_TMP/R.DAT" "$E2E_TMP/entries.csv" "$E2E_TMP/b.csv" .
cp R.DAT "$E2E_TMP/R.DAT"

# A file that another program holds locked: the class file of an import that adds classes, and
# a sheet.
printf 'Last Name,Class\r\nPoe,EVX\r\n' > evx.csv
hold_lock Class.txt
run 1 import --add-classes evx.csv N.DAT
expect_err "Class.txt: the file is in use by another program"
[ ! -e N.DAT ] || e2e_fail "the import wrote its data file after the class file was refused"
release_lock
unchanged "a locked class file"
printf 'an old sheet' > sheet.txt
hold_lock sheet.txt
run 1 print checkin R.DAT -o sheet.txt
expect_err "sheet.txt: the file is in use by another program"
[ "$(cat sheet.txt)" = "an old sheet" ] || e2e_fail "a locked sheet was written"
release_lock

# --- No output is the class file or the data file, under any name --------------------------------
ln -s Class.txt classes-link.csv
ln -s R.DAT data-link.pdf
cp Class.txt other-classes.txt
while IFS='|' read -r what cmdline message; do
    # shellcheck disable=SC2086  # the command line is split into its words on purpose
    run 1 $cmdline
    expect_err "$message"
    unchanged "$what"
    cmp -s other-classes.txt "$E2E_TMP/Class.txt" || e2e_fail "$what: other-classes.txt changed"
done <<'CASES'
export onto the class file|export R.DAT -o Class.txt|Class.txt: the output would replace the class file
export through a link to it|export R.DAT -o classes-link.csv|classes-link.csv: the output would replace the class file
export onto a class file given|export R.DAT --classes other-classes.txt -o other-classes.txt|other-classes.txt: the output would replace the class file
export onto the data file|export R.DAT -o R.DAT|R.DAT: the output would replace the data file
print through a link to the data file|print all R.DAT -o data-link.pdf|data-link.pdf: the sheet would replace the data file
CASES
[ -L classes-link.csv ] && [ -L data-link.pdf ] || e2e_fail "a link was replaced"

# --- The class file: one reading, plain files only, never deleted ----------------------------------
mkfifo fifo-classes
ln -s /dev/null null-classes
perl -MIO::Socket::UNIX -e 'IO::Socket::UNIX->new(Local => "socket-classes", Listen => 1) or die' \
    || e2e_fail "cannot make a socket"
for odd in fifo-classes null-classes socket-classes; do
    kind_before=$(stat -c %F "$odd")
    timeout 10 "$ROSTER" import --add-classes --classes "$odd" evx.csv N.DAT > "$OUT" 2> "$ERR"
    status=$?
    [ "$status" = 1 ] || e2e_fail "$odd: status $status ($(cat "$ERR"))"
    expect_err "$odd: Bad file name"
    [ "$(stat -c %F "$odd" 2>/dev/null)" = "$kind_before" ] || e2e_fail "$odd was removed or replaced"
    [ ! -e N.DAT ] || e2e_fail "$odd: a data file was written"
done
head -c 1100000 /dev/zero | tr '\0' 'x' > big-classes.txt
cp big-classes.txt "$E2E_TMP/big-classes.txt"
for opt in "" --add-classes; do
    # shellcheck disable=SC2086
    run 1 import $opt --classes big-classes.txt evx.csv N.DAT
    expect_err "big-classes.txt: File too large for a class list (over 1 MB)"
    cmp -s big-classes.txt "$E2E_TMP/big-classes.txt" || e2e_fail "the large class file changed"
done

# --- A data file is read no further than the roster goes -----------------------------------------
# A roster padded with gigabytes of holes, read under a memory limit far below its size.
cp R.DAT PAD.DAT
truncate -s 2G PAD.DAT
limited() { (ulimit -v 400000; exec "$ROSTER" "$@") > "$OUT" 2> "$ERR"; echo $?; }
[ "$(limited check PAD.DAT)" = 1 ] || e2e_fail "check of the padded file: $(cat "$ERR")"
grep -qF "the data file holds 24403223 records; only the first 200 are loaded" "$OUT" \
    || e2e_fail "check of the padded file: $(cat "$OUT")"
[ "$(limited export PAD.DAT -o pad.csv)" = 0 ] || e2e_fail "export of the padded file: $(cat "$ERR")"
[ "$(limited print all PAD.DAT -o pad.txt)" = 0 ] || e2e_fail "print of the padded file: $(cat "$ERR")"
[ "$(limited import --append entries.csv PAD.DAT)" = 1 ] || e2e_fail "import --append onto the padded file"
expect_err "appending would drop those records"
[ "$(stat -c %s PAD.DAT)" = $((2 * 1024 * 1024 * 1024)) ] || e2e_fail "the padded file changed"
# A file of /proc that says it is empty and never ends.
timeout 20 "$ROSTER" import --dry-run /proc/self/pagemap P.DAT > "$OUT" 2> "$ERR"
status=$?
[ "$status" = 1 ] || e2e_fail "import of /proc/self/pagemap: status $status"
expect_err "the file is larger than 16 MB"

# --- FIFOs and devices are "Bad file name", as zemlok says ---------------------------------------
mkfifo fifo.dat
ln -s /dev/null null.dat
while IFS='|' read -r what cmdline message; do
    # shellcheck disable=SC2086
    timeout 10 "$ROSTER" $cmdline > "$OUT" 2> "$ERR"
    status=$?
    [ "$status" = 1 ] || e2e_fail "$what: status $status"
    expect_err "$message"
done <<'CASES'
export of a FIFO|export fifo.dat|fifo.dat: Bad file name
print of a device|print all null.dat -o null.pdf|null.dat: Bad file name
check of a FIFO|check fifo.dat|fifo.dat: Bad file name
import onto a device|import --append entries.csv null.dat|null.dat: Bad file name
CASES
[ -p fifo.dat ] && [ -L null.dat ] || e2e_fail "a FIFO or a link was replaced"

# --- A link that points at nothing yet is written where it points ----------------------------------
mkdir sub
ln -s sub/made.dat dangling.dat
run 0 import entries.csv dangling.dat
[ -L dangling.dat ] || e2e_fail "the import replaced the link by a plain file"
cmp -s sub/made.dat R.DAT || e2e_fail "the import did not write where the link points"
ln -s sub/made.csv dangling.csv
run 0 export R.DAT -o dangling.csv
[ -L dangling.csv ] && [ -s sub/made.csv ] || e2e_fail "the export did not write where its link points"

# --- Work files of killed runs are cleared by the next write of their file -------------------------
printf 'half' > .out.csv.zemlok-Ab12Cd
printf 'half' > .R.DAT.zemlok-Xy34Zw
printf 'other' > .OTHER.DAT.zemlok-Xy34Zw
run 0 export R.DAT -o out.csv
run 0 import --replace entries.csv R.DAT
[ ! -e .out.csv.zemlok-Ab12Cd ] || e2e_fail "the export's leftover stayed"
[ ! -e .R.DAT.zemlok-Xy34Zw ] || e2e_fail "the import's leftover stayed"
[ -e .OTHER.DAT.zemlok-Xy34Zw ] || e2e_fail "another file's work file was removed"
# groups --write holds the data file's lock for its whole run; its write clears them all the same.
printf 'a whole copy of the roster' > .R.DAT.zemlok-Gr0up5
run 0 groups R.DAT --groups 2 --write
[ ! -e .R.DAT.zemlok-Gr0up5 ] || e2e_fail "the leftover of a killed groups --write stayed"
[ -e .OTHER.DAT.zemlok-Xy34Zw ] || e2e_fail "groups --write removed another file's work file"

e2e_pass
