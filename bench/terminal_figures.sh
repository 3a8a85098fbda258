#!/usr/bin/env bash
# Runs the real zemlok in a tmux pane (a pseudo-terminal of 80 x 25, xterm-256color) and, in the
# same run and the same kind of pane, Debian's dialog as a yardstick, and reports side by side,
# with the ratio zemlok / dialog:
#   - the time from the exec to the first full screen and its bytes (dialog --msgbox),
#   - the peak resident memory (dialog --msgbox),
#   - the bytes written to the terminal for one Down key in a list of 200 entries (dialog --menu
#     of 200 items),
# and zemlok's CPU time while idle for 5 seconds. A measurement, not a test: it fails only when
# a program cannot be driven.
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
for program in tmux dialog perl; do
  command -v "$program" >/dev/null || { echo "$program is not installed" >&2; exit 1; }
done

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
# dialog's menu of as many entries, and its message box of about the About box's size.
menu_args=()
for i in $(seq 1 200); do menu_args+=("$i" "First$i Last$(printf %03d "$i")"); done
printf '%q ' dialog --menu "Entrants" 22 60 16 "${menu_args[@]}" > "$work/menu.cmd"
printf '%q ' dialog --msgbox "ZEMLOK - Motor Club Roster Manager, version 1.0" 12 40 > "$work/msgbox.cmd"

# Every chunk of output a pane receives: its arrival time is appended to NAME.chunks with its
# size, and its bytes to NAME.output.
cat > "$work/tap.pl" <<'PERL'
use strict; use Time::HiRes qw(time);
my ($chunks, $output) = @ARGV;
open(my $c, '>>', $chunks) or die; open(my $o, '>>', $output) or die;
binmode $o; select((select($c), $| = 1)[0]); select((select($o), $| = 1)[0]);
my $buf;
while (my $n = sysread(STDIN, $buf, 65536)) { printf $c "%.6f %d\n", time, $n; print $o $buf; }
PERL

# start NAME COMMAND-LINE: a new session NAME whose pane, once its output is tapped, takes the
# start time in the shell itself and becomes the command (exec), in the event folder.
start() {
  local name=$1
  : > "$work/$name.chunks"; : > "$work/$name.output"
  cat > "$work/$name.sh" <<RUN
cd '$event' || exit 1
export TERM=xterm-256color LANG=C.UTF-8
unset LC_ALL LC_CTYPE ESCDELAY
while [ ! -e '$work/$name.go' ]; do sleep 0.01; done
echo "\$EPOCHREALTIME" > '$work/$name.start'
echo "\$\$" > '$work/$name.pid'
exec $2
RUN
  if tm has-session 2>/dev/null; then
    tm new-session -d -s "$name" -x 80 -y 25 "bash '$work/$name.sh'"
  else
    tm new-session -d -s "$name" -x 80 -y 25 "bash '$work/$name.sh'" \; set -s escape-time 0
  fi
  tm pipe-pane -O -t "$name" "perl '$work/tap.pl' '$work/$name.chunks' '$work/$name.output'"
  sleep 0.3
  touch "$work/$name.go"
}

bytes() { stat -c %s "$work/$1.output"; }
# settle NAME [QUIET]: until NAME's pane has had no output for QUIET seconds (at most about 10 s).
settle() {
  local quiet=${2:-0.5} last now i
  last=$(bytes "$1")
  for (( i = 0; i < 100; ++i )); do
    sleep "$quiet"
    now=$(bytes "$1")
    [ "$now" = "$last" ] && [ "$now" != 0 ] && return 0
    last=$now
  done
  echo "$1 never went quiet" >&2
  exit 1
}
wait_for() {
  local i
  for (( i = 0; i < 100; ++i )); do
    tm capture-pane -p -t "$1" | grep -qF -- "$2" && return 0
    sleep 0.1
  done
  echo "$1 never showed \"$2\"" >&2
  tm capture-pane -p -t "$1" >&2
  exit 1
}
keys() { local name=$1; shift; tm send-keys -t "$name" "$@"; }
running_pid() {
  local pid
  pid=$(cat "$work/$1.pid")
  [ -d "/proc/$pid" ] || { echo "$1 is not running" >&2; exit 1; }
  echo "$pid"
}
# first_screen NAME: "MS BYTES", from the exec to the last chunk of the first burst of output,
# which ends when the program waits for a key (no chunk for 0.2 s).
first_screen() {
  awk -v start="$(cat "$work/$1.start")" '
    NR > 1 && $1 - last > 0.2 { exit }
    { last = $1; bytes += $2 }
    END { printf "%.1f %d\n", (last - start) * 1000, bytes }' "$work/$1.chunks"
}
peak_kb() { awk '/^VmHWM:/ { print $2 }' "/proc/$1/status"; }
# down_bytes NAME: the bytes written for one Down key.
down_bytes() {
  local before
  before=$(bytes "$1")
  keys "$1" Down
  settle "$1" 0.5
  echo $(( $(bytes "$1") - before ))
}

# --- zemlok ------------------------------------------------------------------------------------
start zemlok "'$zemlok'"
settle zemlok 0.5
zpid=$(running_pid zemlok)
wait_for zemlok "About"
read -r z_first_ms z_first_bytes < <(first_screen zemlok)
# Close the About box, then open ROSTER.DAT through the file dialog (File1 lists Class.txt,
# ROSTER.DAT).
keys zemlok Enter; settle zemlok 0.3
keys zemlok M-f; wait_for zemlok "Open..."
keys zemlok o; wait_for zemlok "Open File"
# The name box, unfocused, shows the start of the composed path: its first 35 characters.
roster_path="$event/ROSTER.DAT"
keys zemlok Tab Tab Down Down; wait_for zemlok "[${roster_path:0:35}"
keys zemlok M-o; wait_for zemlok "Filename is ROSTER.DAT"
settle zemlok 0.5
tm capture-pane -p -t zemlok | grep -qF "Last001" || { echo "the list does not show the entrants" >&2; exit 1; }
# One Down key: the selection moves from the first entrant to the second.
z_down=$(down_bytes zemlok)
# Idle: no input for 5 seconds.
cpu() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
ticks=$(getconf CLK_TCK)
cpu_before=$(cpu "$zpid")
sleep 5
z_idle_ms=$(( ($(cpu "$zpid") - cpu_before) * 1000 / ticks ))
z_peak=$(peak_kb "$zpid")
keys zemlok M-f; wait_for zemlok "Exit"
keys zemlok x
for _ in $(seq 1 50); do [ -d "/proc/$zpid" ] || break; sleep 0.1; done

# --- dialog ------------------------------------------------------------------------------------
start msgbox "$(cat "$work/msgbox.cmd")"
settle msgbox 0.5
mpid=$(running_pid msgbox)
wait_for msgbox "Motor Club"
read -r d_first_ms d_first_bytes < <(first_screen msgbox)
d_peak=$(peak_kb "$mpid")
keys msgbox Enter

start menu "$(cat "$work/menu.cmd")"
settle menu 0.5
running_pid menu > /dev/null
wait_for menu "First1 Last001"
d_down=$(down_bytes menu)
keys menu Escape

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (b > 0) printf "%.2f", a / b; else print "-" }'; }
row() { printf '%-34s %10s %10s %8s\n' "$1" "$2" "$3" "$(ratio "$2" "$3")"; }
printf '%-34s %10s %10s %8s\n' "figure" "zemlok" "dialog" "ratio"
row "first full screen (ms)" "$z_first_ms" "$d_first_ms"
row "  its bytes" "$z_first_bytes" "$d_first_bytes"
row "peak resident memory (kB)" "$z_peak" "$d_peak"
row "one Down key, 200 entries (bytes)" "$z_down" "$d_down"
printf '%-34s %10s %10s %8s\n' "CPU time idle for 5 s (ms)" "$z_idle_ms" "" ""
