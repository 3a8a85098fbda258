#!/usr/bin/env bash
# The real binary killed with SIGKILL at random moments of a long series of operations (sorts,
# clearing and determining groups, an add, deletes). A reference run first records the data
# file after each operation; after every kill the data file must be exactly one of those
# rosters, whole: never a mix of two, never shortened, never missing.
#
# Set ZEMLOK_KILL_SEED to repeat a run; the seed of each run is printed.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"
TOOL="$E2E_BUILD_DIR/tests/e2e/roster_tool"
[ -x "$TOOL" ] || e2e_fail "no roster_tool in $E2E_BUILD_DIR/tests/e2e"

KILLS=${ZEMLOK_KILLS:-40}
SEED=${ZEMLOK_KILL_SEED:-$(( $(date +%s) % 32768 ))}
RANDOM=$SEED
echo "test_kill: seed $SEED, $KILLS kills"

DATA="$E2E_WORK/AROSTER"   # no dot: Open makes no backup; first in the file list
printf 'Stock\r\nModified\r\nOpen\r\n' > "$E2E_WORK/Class.txt"
# 190 entrants (room for the one add): repeated last names (the sorts must keep their order),
# three classes, some in groups already, lap times in no order.
for i in $(seq 1 190); do
    printf 'F%d|Name%02d|%d|%d|%d|%d.%d|%d 0 0|1 2 3|Model %d|Red\n' \
        "$i" $(( (i * 37) % 40 )) $(( (i * 53) % 997 )) $(( i % 3 )) $(( i % 7 == 0 ? i % 4 : 0 )) \
        $(( 60 + (i * 29) % 61 )) $(( i % 10 )) "$i" "$i"
done | "$TOOL" write "$E2E_TMP/initial"

# --- The series: keys of each operation, and what the screen shows once it is done ------------
# (LabelSort is narrower than "sorted by Group/Lap": it shows "sorted by Group/L".)
# Each class sort follows a name sort and the fresh grouping follows a lap-time sort, so the
# file those operations write half-way is the roster of the operation before.
OPS=(
    "K:M-s n|sorted by Name"
    "K:M-s c|sorted by Class"
    "K:M-s i|sorted by CarID"
    "K:M-g c|-sorted by"
    "K:M-s e|sorted by EstLap"
    "K:M-g d|=Enter number of cars|T:4|K:Enter|sorted by Group/L"
    "K:M-e a|=Add Entrant|T:Late|K:Tab|T:Comer|K:Enter|-Add Entrant"
    "K:M-g d|=Click 'Yes'|K:n|-Group/L"
    "K:M-s n|sorted by Name"
    "K:M-e d|#-1"
    "K:M-s g|sorted by Group"
    "K:M-s e|sorted by EstLap"
    "K:M-g c|-sorted by"
    "K:M-s n|sorted by Name"
    "K:M-s c|sorted by Class"
    "K:M-e d|#-1"
    "K:M-s i|sorted by CarID"
)

# Polling waits that report instead of failing: the series also runs in the background, where a
# kill ends it half-way.
poll() {  # poll COMMAND...: until it succeeds, at most E2E_TIMEOUT seconds
    local i
    for (( i = 0; i < E2E_TIMEOUT * 50; ++i )); do
        "$@" && return 0
        sleep 0.02
    done
    return 1
}
shows() { e2e_screen 2>/dev/null | grep -qF -- "$1"; }
lacks() { ! shows "$1"; }
records() { echo $(( $(stat -c %s "$DATA" 2>/dev/null || echo 0) / 88 )); }
has_records() { [ "$(records)" = "$1" ]; }

# run_op N WAIT: sends the keys of operation N ("K:" tmux key names, "T:" text typed); with
# WAIT=1 also waits for every screen it names ("=TEXT" or TEXT for TEXT to show, "-TEXT" for it
# to go, "#-1" for the data file to hold one record less).
run_op() {
    local step before wait=$2
    IFS='|' read -r -a steps <<< "${OPS[$1]}"
    before=$(records)
    for step in "${steps[@]}"; do
        case "$step" in
            T:*) e2e_type "${step#T:}" ;;
            K:*) e2e_keys ${step#K:} ;;  # "M-s n": two keys
            *)
                [ "$wait" = 1 ] || continue
                case "$step" in
                    =*) poll shows "${step#=}" || return 1 ;;
                    -*) poll lacks "${step#-}" || return 1 ;;
                    '#-1') poll has_records $(( before - 1 )) || return 1 ;;
                    *) poll shows "$step" || return 1 ;;
                esac
                ;;
        esac
    done
    return 0
}

# Until the data file has not changed for 0.3 s.
settle_file() {
    local last now i
    last=$(cksum < "$DATA")
    for (( i = 0; i < 50; ++i )); do
        sleep 0.3
        now=$(cksum < "$DATA")
        [ "$now" = "$last" ] && return 0
        last=$now
    done
    e2e_fail "the data file never settled"
}

# A fresh folder state, the program started and AROSTER opened through the dialog.
start_and_open() {
    rm -f "$E2E_WORK"/*.tmp "$E2E_WORK"/AROSTER*
    cp "$E2E_TMP/initial" "$DATA"
    e2e_start
    e2e_wait_for "About"
    e2e_keys Enter
    e2e_wait_for "Entrants"
    e2e_open_first_listed AROSTER
    e2e_wait_for "F1 Name"
}

# --- Reference run: the roster after each operation --------------------------------------------
mkdir "$E2E_TMP/states"
cp "$E2E_TMP/initial" "$E2E_TMP/states/0"
start_and_open
for i in "${!OPS[@]}"; do
    run_op "$i" 1 || e2e_fail "operation $i (${OPS[$i]}) did not finish"
    settle_file
    cp "$DATA" "$E2E_TMP/states/$(( i + 1 ))"
    cmp -s "$DATA" "$E2E_TMP/states/$i" && e2e_fail "operation $i (${OPS[$i]}) left the file as it was"
done
final="$E2E_TMP/states/${#OPS[@]}"
"$TOOL" dump "$E2E_TMP/states/7" | grep -q "^Late|Comer|" || e2e_fail "the add did not store the late entrant"
e2e_keys M-f
e2e_wait_for "Exit"
e2e_keys x
e2e_wait_exit
[ "$E2E_STATUS" = 0 ] || e2e_fail "the reference run ended with status $E2E_STATUS"

# The same keys typed ahead without waiting end in the same roster; their duration bounds the
# moments at which the kills come.
start_and_open
t0=$(date +%s%N)
for i in "${!OPS[@]}"; do run_op "$i" 0; done
poll cmp -s "$DATA" "$final" || e2e_fail "the typed-ahead series did not end in the reference roster"
span_ms=$(( ($(date +%s%N) - t0) / 1000000 + 50 ))
echo "test_kill: the series takes about $span_ms ms typed ahead"
e2e_stop

# --- Kills -------------------------------------------------------------------------------------
matches_a_state() {
    local s
    for s in "$E2E_TMP"/states/*; do cmp -s "$DATA" "$s" && { basename "$s"; return 0; }; done
    return 1
}
declare -A seen=()
for (( kill = 1; kill <= KILLS; ++kill )); do
    start_and_open
    pid=$(e2e_program_pid)
    [ -n "$pid" ] || e2e_fail "kill $kill: no program"
    delay_ms=$(( RANDOM % span_ms ))
    ( trap - EXIT INT TERM HUP; for i in "${!OPS[@]}"; do run_op "$i" 0 2>/dev/null || exit 0; done ) &
    driver=$!
    sleep "$(( delay_ms / 1000 )).$(printf '%03d' $(( delay_ms % 1000 )))"
    kill -KILL "$pid" 2>/dev/null || true
    wait "$driver" 2>/dev/null || true
    poll test ! -d "/proc/$pid" || e2e_fail "kill $kill: the program is still running"
    [ -f "$DATA" ] || e2e_fail "kill $kill after $delay_ms ms: the data file is missing"
    state=$(matches_a_state) || {
        size=$(stat -c %s "$DATA")
        e2e_fail "kill $kill after $delay_ms ms: the data file ($size bytes) is none of the rosters"
    }
    "$TOOL" dump "$DATA" > /dev/null || e2e_fail "kill $kill: the data file does not read as records"
    seen[$state]=1
    echo "test_kill: kill $kill after $delay_ms ms: roster $state"
    e2e_stop
done
echo "test_kill: rosters found after the kills: $(printf '%s ' "${!seen[@]}" | tr ' ' '\n' | sort -n | tr '\n' ' ')"

# The last killed file opens in the program as the roster it holds.
expected_rows=$(( $(stat -c %s "$DATA") / 88 ))
cp "$DATA" "$E2E_TMP/killed"
rm -f "$E2E_WORK"/*.tmp
e2e_start
e2e_wait_for "About"
e2e_keys Enter
e2e_open_first_listed AROSTER
cmp -s "$DATA" "$E2E_TMP/killed" || e2e_fail "opening changed the data file"
[ "$expected_rows" -gt 0 ] && e2e_wait_for "Name"
e2e_keys M-f
e2e_wait_for "Exit"
e2e_keys x
e2e_wait_exit
[ "$E2E_STATUS" = 0 ] || e2e_fail "opening the killed file ended with status $E2E_STATUS"
e2e_pass
