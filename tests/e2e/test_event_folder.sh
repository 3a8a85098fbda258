#!/usr/bin/env bash
# The ready-made event folder: scripts/run-event builds both programs (so that the README's
# build/zemlok-roster exists after it) and runs zemlok in event/; the sample Class.txt holds the
# class codes of a club's registration export, novice variants included, so that such an export
# imports without --add-classes; --add-classes appends the classes a file lacks in name order.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"
ROSTER="$E2E_BUILD_DIR/zemlok-roster"
[ -x "$ROSTER" ] || e2e_fail "no executable at $ROSTER"
SAMPLE="$E2E_SOURCE_DIR/event/Class.txt"

# run-event on this build folder (up to date, so nothing is compiled): both targets built, then
# zemlok started, which without a terminal stops at once. What the build tool prints is its own
# (Make says "Built target", Ninja "no work to do"), so the test asks what run-event asked of
# CMake instead: a cmake first on the PATH notes its arguments, one a line, and runs the real one.
# The build's success shows in zemlok's start, as run-event stops at the first failing step.
real_cmake=$(command -v cmake) || e2e_fail "no cmake on the PATH"
mkdir -p "$E2E_TMP/bin"
cat > "$E2E_TMP/bin/cmake" <<SHIM
#!/usr/bin/env bash
printf '%s\n' "\$@" "--end-of-call--" >> "$E2E_TMP/cmake-calls"
exec "$real_cmake" "\$@"
SHIM
chmod +x "$E2E_TMP/bin/cmake"
(cd "$E2E_TMP" && PATH="$E2E_TMP/bin:$PATH" ZEMLOK_BUILD_DIR="$E2E_BUILD_DIR" bash "$E2E_SOURCE_DIR/scripts/run-event") \
    < /dev/null > "$E2E_TMP/run-event.out" 2> "$E2E_TMP/run-event.err" && e2e_fail "zemlok ran without a terminal"
# The targets of the call that builds this folder: "--build DIR ... --target NAME...".
built=$(awk -v dir="$E2E_BUILD_DIR" '
    BEGIN { RS = "--end-of-call--\n"; FS = "\n" }  # a call a record, an argument a field
    {
        build = 0; targets = 0
        for (i = 1; i <= NF; ++i) {
            if ($i == "--build" && $(i + 1) == dir) build = 1
            if (build && targets) printf " %s", $i
            if ($i == "--target") targets = 1
        }
    }' "$E2E_TMP/cmake-calls" 2>/dev/null)
for target in zemlok zemlok-roster; do
    case " $built " in
        *" $target "*) ;;
        *) e2e_fail "run-event did not build $target in $E2E_BUILD_DIR: $(tr '\n' ' ' < "$E2E_TMP/cmake-calls" 2>/dev/null)" ;;
    esac
done
grep -qx "zemlok: standard input is not a terminal" "$E2E_TMP/run-event.err" \
    || e2e_fail "run-event did not start zemlok: $(cat "$E2E_TMP/run-event.err")"

# In a terminal: zemlok in the event folder, on the sample's classes.
e2e_start_cmd "ZEMLOK_BUILD_DIR='$E2E_BUILD_DIR' bash '$E2E_SOURCE_DIR/scripts/run-event'"
e2e_wait_for "About" 60
pid=$(e2e_program_pid)
[ "$(readlink "/proc/$pid/cwd")" = "$E2E_SOURCE_DIR/event" ] || e2e_fail "zemlok runs in $(readlink "/proc/$pid/cwd")"
e2e_keys Enter
e2e_wait_for "Entrants"
# The build's lines stand where the terminal checks look for the start of the run.
e2e_end_by_menu

# A registration export of the usual shape: a class and a novice modifier, street, street
# touring and muscle classes in any case. The sample's classes take every entrant.
cd "$E2E_WORK" || e2e_fail "no work folder"
cat > entries.csv <<'CSV'
First Name,Last Name,Member #,Class,Modifier,Vehicle,Number
Ann,Lee,1001,CS,,Mazda Miata,12
Bob,Orr,1002,CS,NOV,Mazda Miata,112
Cy,Moss,1003,str,,Honda S2000,7
Di,Baker,1004,CAM-C,,Chevy Camaro,55
Ed,Lee,1005,SS,,Porsche 911,3
Fay,Ng,1006,STS,NOV,Honda Civic,88
Gus,Ito,1007,DS,,VW Golf GTI,21
Hal,Ray,1008,EVX,,Tesla Model 3,9
CSV
"$ROSTER" import --classes "$SAMPLE" entries.csv entries.dat >out.txt 2>err.txt \
    || e2e_fail "the sample's classes do not take the export: $(cat err.txt)"
[ "$(tail -1 out.txt)" = "8 entrants imported, 0 warnings" ] || e2e_fail "import: $(tail -1 out.txt)"
cmp -s "$SAMPLE" "$E2E_SOURCE_DIR/event/Class.txt" || e2e_fail "the sample changed"

# --add-classes: the classes the file lacks (first named EVX, then XP, then AM) in name order.
printf 'SS\r\nCS\r\n' > Class.txt
printf 'Last Name,Class\nLee,EVX\nOrr,CS\nMoss,XP\nBaker,am\nNg,evx\n' > new.csv
"$ROSTER" import --add-classes new.csv new.dat >out.txt 2>err.txt || e2e_fail "--add-classes: $(cat err.txt)"
[ "$(cat Class.txt)" = "$(printf 'SS\r\nCS\r\nam\r\nEVX\r\nXP\r')" ] \
    || e2e_fail "the class file after --add-classes: $(od -c Class.txt | head)"
"$ROSTER" export new.dat >out.csv 2>err.txt || e2e_fail "export: $(cat err.txt)"
# Each entrant keeps its own class: Lee EVX, Orr CS, Moss XP, Baker am, Ng EVX.
classes=$(tail -n +2 out.csv | cut -d, -f4 | tr -d '\r' | paste -sd' ')
[ "$classes" = "EVX CS XP am EVX" ] || e2e_fail "classes exported: $classes ($(cat out.csv))"

e2e_pass
