#!/usr/bin/env bash
# Runs the real zemlok in a tmux pane (a pseudo-terminal of 80 x 25, xterm-256color) and reports:
# the time to the first full screen, the bytes written to the terminal for one Down key in a
# 200-entrant list, the peak resident memory and the CPU time used while idle for 5 seconds.
# A measurement, not a test: it fails only when the program cannot be driven.
#
#   bash bench/terminal_figures.sh [BUILD-DIR]
#
# Without BUILD-DIR it configures and builds build-bench; a given BUILD-DIR must hold zemlok and
# tests/e2e/roster_tool already.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build-bench}
case "$build" in /*) ;; *) build="$PWD/$build" ;; esac
if [ -z "${1:-}" ]; then
  cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build "$build" -j"$(nproc)" --target zemlok roster_tool >/dev/null
fi
zemlok="$build/zemlok"
tool="$build/tests/e2e/roster_tool"
[ -x "$zemlok" ] || { echo "no zemlok in $build" >&2; exit 1; }
[ -x "$tool" ] || { echo "no tests/e2e/roster_tool in $build" >&2; exit 1; }
command -v tmux >/dev/null || { echo "tmux is not installed" >&2; exit 1; }

work=$(mktemp -d "${TMPDIR:-/tmp}/zemlok-figures.XXXXXX")
socket="zemlok-figures-$$"
tm() { tmux -L "$socket" -f /dev/null "$@"; }
trap 'tm kill-server >/dev/null 2>&1 || true; rm -rf "$work"' EXIT

# The event folder holds only Class.txt and the data file, so the file dialog lists just those.
event="$work/event"
mkdir "$event"
printf 'Stock\r\nModified\r\nOpen\r\n' > "$event/Class.txt"
for i in $(seq 1 200); do
  printf 'First%d|Last%03d|%d|%d|0|%d.5|0 0 0|0 0 0|Model|Red\n' "$i" "$i" "$i" $(( i % 3 )) $(( 60 + i % 50 ))
done | "$tool" write "$event/ROSTER.DAT"

# Every chunk of output the pane receives: its arrival time is appended to "chunks" with its
# size, and its bytes to "output".
cat > "$work/tap.pl" <<'PERL'
use strict; use Time::HiRes qw(time);
my ($chunks, $output) = @ARGV;
open(my $c, '>>', $chunks) or die; open(my $o, '>>', $output) or die;
binmode $o; select((select($c), $| = 1)[0]); select((select($o), $| = 1)[0]);
my $buf;
while (my $n = sysread(STDIN, $buf, 65536)) { printf $c "%.6f %d\n", time, $n; print $o $buf; }
PERL
: > "$work/chunks"; : > "$work/output"

# The pane waits for "go" so that the tap is in place first; the start time is taken by the
# shell itself just before it becomes zemlok.
cat > "$work/run.sh" <<RUN
cd '$event' || exit 1
export TERM=xterm-256color LANG=C.UTF-8
unset LC_ALL LC_CTYPE
while [ ! -e '$work/go' ]; do sleep 0.01; done
echo "\$EPOCHREALTIME" > '$work/start'
echo "\$\$" > '$work/pid'
exec '$zemlok'
RUN
tm new-session -d -s figures -x 80 -y 25 "bash '$work/run.sh'" \; set -s escape-time 0
tm pipe-pane -O -t figures "perl '$work/tap.pl' '$work/chunks' '$work/output'"
sleep 0.3
touch "$work/go"

bytes() { stat -c %s "$work/output"; }
# Until no output has come for QUIET seconds (at most about 10 seconds).
settle() {
  local quiet=${1:-0.5} last now i
  last=$(bytes)
  for (( i = 0; i < 100; ++i )); do
    sleep "$quiet"
    now=$(bytes)
    [ "$now" = "$last" ] && [ "$now" != 0 ] && return 0
    last=$now
  done
  echo "the program never went quiet" >&2
  exit 1
}
wait_for() {
  local i
  for (( i = 0; i < 100; ++i )); do
    tm capture-pane -p -t figures | grep -qF -- "$1" && return 0
    sleep 0.1
  done
  echo "the screen never showed \"$1\"" >&2
  tm capture-pane -p -t figures >&2
  exit 1
}
keys() { tm send-keys -t figures "$@"; }

settle 0.5
pid=$(cat "$work/pid")
[ -d "/proc/$pid" ] || { echo "zemlok is not running" >&2; exit 1; }
wait_for "About"

# The first full screen: from the exec to the last chunk of the first burst of output, which
# ends when the program waits for a key (no chunk for 0.2 s).
read -r first_ms first_bytes < <(awk -v start="$(cat "$work/start")" '
  NR > 1 && $1 - last > 0.2 { exit }
  { last = $1; bytes += $2 }
  END { printf "%.1f %d\n", (last - start) * 1000, bytes }' "$work/chunks")

# Close the About box, then open ROSTER.DAT through the file dialog (File1 lists Class.txt,
# ROSTER.DAT).
keys Enter; settle 0.3
keys M-f; wait_for "Open..."
keys o; wait_for "Open File"
keys Tab Tab Down Down; wait_for "event/ROSTER.DAT"
keys M-o; wait_for "Filename is ROSTER.DAT"
settle 0.5
tm capture-pane -p -t figures | grep -qF "Last001" || { echo "the list does not show the entrants" >&2; exit 1; }

# One Down key: the selection moves from the first entrant to the second.
before=$(bytes)
keys Down
settle 0.5
down_bytes=$(( $(bytes) - before ))

# Idle: no input for 5 seconds.
cpu() { awk '{ print $14 + $15 }' "/proc/$pid/stat"; }
ticks=$(getconf CLK_TCK)
cpu_before=$(cpu)
sleep 5
idle_ms=$(( ($(cpu) - cpu_before) * 1000 / ticks ))
peak_kb=$(awk '/^VmHWM:/ { print $2 }' "/proc/$pid/status")

keys M-f; wait_for "Exit"
keys x
for _ in $(seq 1 50); do [ -d "/proc/$pid" ] || break; sleep 0.1; done

echo "first full screen:        ${first_ms} ms after the exec (${first_bytes} bytes)"
echo "one Down key in the list: ${down_bytes} bytes written to the terminal"
echo "peak resident memory:     ${peak_kb} kB"
echo "CPU time idle for 5 s:    ${idle_ms} ms"
