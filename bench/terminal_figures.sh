#!/usr/bin/env bash
# Runs the real zemlok in a pseudo-terminal (util-linux `script`, 80 x 25, xterm-256color) and
# reports: the time to the first full screen, the bytes written to the terminal for one Down key
# in a 200-entrant list, the peak resident memory and the CPU time used while idle for 5 seconds.
# A measurement, not a test: it fails only when the program cannot be driven.
#
#   bash bench/terminal_figures.sh [BUILD-DIR]     (default: build-bench, configured and built here)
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
command -v script >/dev/null || { echo "util-linux script is not installed" >&2; exit 1; }

work=$(mktemp -d "${TMPDIR:-/tmp}/zemlok-figures.XXXXXX")
runner=""
cleanup() {
  exec 3>&- || true
  [ -n "$runner" ] && kill "$runner" 2>/dev/null || true
  local pid
  pid=$(cat "$work/pid" 2>/dev/null || true)
  [ -n "$pid" ] && kill "$pid" 2>/dev/null || true
  [ -n "${KEEP:-}" ] && echo "kept $work" >&2 || rm -rf "$work"
}
trap cleanup EXIT

# The event folder holds only Class.txt and the data file, so the file dialog lists just those.
event="$work/event"
mkdir "$event"
printf 'Stock\r\nModified\r\nOpen\r\n' > "$event/Class.txt"
for i in $(seq 1 200); do
  printf 'First%d|Last%03d|%d|%d|0|%d.5|0 0 0|0 0 0|Model|Red\n' "$i" "$i" "$i" $(( i % 3 )) $(( 60 + i % 50 ))
done | "$tool" write "$event/ROSTER.DAT"

# Output chunks as `script` saw them: "seconds-since-the-previous-chunk bytes" per line.
timing="$work/timing"
mkfifo "$work/keys"
exec 3<>"$work/keys"   # held open for writing, so the program never sees the end of its input
(cd "$event" && TERM=xterm-256color LANG=C.UTF-8 script -q -f -T "$timing" \
   -c "stty rows 25 cols 80; echo \$\$ > '$work/pid'; printf 'START'; exec '$zemlok'" \
   "$work/typescript" <&3 >/dev/null 2>&1) &
runner=$!

total_bytes() { awk '{ n += $2 } END { print n + 0 }' "$timing" 2>/dev/null || echo 0; }
# Waits until no output has come for QUIET seconds (at most 10 seconds in all).
settle() {
  local quiet=${1:-0.5} last now i
  last=$(total_bytes)
  for (( i = 0; i < 100; ++i )); do
    sleep "$quiet"
    now=$(total_bytes)
    [ "$now" = "$last" ] && return 0
    last=$now
  done
  echo "the program never went quiet" >&2
  exit 1
}
send() { printf "$1" >&3; }
wait_for_text() {
  local i
  for (( i = 0; i < 100; ++i )); do
    grep -qaF -- "$1" "$work/typescript" 2>/dev/null && return 0
    sleep 0.1
  done
  echo "the terminal never showed \"$1\"" >&2
  exit 1
}

settle 0.5
pid=$(cat "$work/pid")
[ -d "/proc/$pid" ] || { echo "zemlok is not running" >&2; exit 1; }

# The first full screen: from the exec (the chunk holding the marker printed just before it) to
# the last chunk of the first burst of output, which ends when the program waits for a key.
first_ms=$(awk '
  { t += $1; bytes += $2 }
  NR == 1 { start = t; last = t; next }
  $1 > 0.2 { exit }
  { last = t }
  END { printf "%.1f", (last - start) * 1000 }' "$timing")
first_bytes=$(awk 'NR == 1 { b = $2; next } $1 > 0.2 { exit } { b += $2 } END { print b }' "$timing")

# Close the About box, open ROSTER.DAT through the file dialog (File1 rows: Class.txt, ROSTER.DAT).
send '\r'; settle 0.3
send '\033f'; settle 0.3
send 'o'; wait_for_text "Open File"; settle 0.3
send '\t'; send '\t'; send '\033OB'; send '\033OB'; settle 0.3
send '\033o'
wait_for_text "Filename is ROSTER.DAT"
settle 0.5

# One Down key: the selection moves from the first entrant to the second.
before=$(total_bytes)
send '\033OB'
settle 0.5
down_bytes=$(( $(total_bytes) - before ))
tail -c "$down_bytes" "$work/typescript" | grep -qaF "Last002" \
  || echo "warning: the output of the Down key does not show the second entrant" >&2

# Idle: no input for 5 seconds.
cpu() { awk '{ print $14 + $15 }' "/proc/$pid/stat"; }
ticks=$(getconf CLK_TCK)
cpu_before=$(cpu)
sleep 5
idle_ms=$(( ($(cpu) - cpu_before) * 1000 / ticks ))
peak_kb=$(awk '/^VmHWM:/ { print $2 }' "/proc/$pid/status")

send '\033f'; settle 0.3
send 'x'
for _ in $(seq 1 50); do [ -d "/proc/$pid" ] || break; sleep 0.1; done

echo "first full screen:        ${first_ms} ms (${first_bytes} bytes)"
echo "one Down key in the list: ${down_bytes} bytes written to the terminal"
echo "peak resident memory:     ${peak_kb} kB"
echo "CPU time idle for 5 s:    ${idle_ms} ms"
