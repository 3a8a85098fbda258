#!/usr/bin/env bash
# Runs the real zemlok in a tmux pane (a pseudo-terminal of 80 x 25, xterm-256color) and, in the
# same run and the same kind of pane, Debian's dialog as a yardstick, and reports side by side:
#   - the bytes written to the terminal for one Down key in a list of 200 entries, on the sample
#     event's field (bench/real_field.sh: its names and classes) and on a synthetic one
#     (FirstN LastNNN), beside dialog --menu of 200 items, each with its changed-cells limit:
#     what a writer needs at the least for the cells that changed (the cursor addressed where a
#     run of changed cells does not begin at it, the colours and video attributes set where they
#     change, from the plain rendition, and the characters);
#   - the bytes for one character typed into a text box (the first name in Edit Individual;
#     dialog --inputbox), beside one limit for both: the changed cell written where the cursor
#     stands, its colours set from the plain rendition;
# and zemlok's CPU time while idle for 5 seconds and its peak memory once the list holds 200
# entrants. The starts are bench/start_figures.sh's. A measurement, not a test: it fails only
# when a program cannot be driven.
#
#   bash bench/terminal_figures.sh [BUILD-DIR]
#
# Without BUILD-DIR it configures and builds build-bench; a given BUILD-DIR must hold zemlok,
# zemlok-roster and tests/e2e/roster_tool already.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build-bench}
case "$build" in /*) ;; *) build="$PWD/$build" ;; esac
if [ -z "${1:-}" ]; then
  cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build "$build" -j"$(nproc)" --target zemlok zemlok-roster roster_tool >/dev/null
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
# The sample event's field, in a folder of its own with its classes.
real="$work/real"
mkdir "$real"
# shellcheck source=bench/real_field.sh
source "$root/bench/real_field.sh"
real_field "$real" "$build/zemlok-roster"
# dialog's menu of as many entries, and an input box.
menu_args=()
for i in $(seq 1 200); do menu_args+=("$i" "First$i Last$(printf %03d "$i")"); done
printf '%q ' dialog --menu "Entrants" 22 60 16 "${menu_args[@]}" > "$work/menu.cmd"
printf '%q ' dialog --inputbox "First Name" 8 40 "First1" > "$work/input.cmd"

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

# The changed-cells limit between two captures of a pane (capture-pane -p -e -N), the cursor
# ("X Y") where the update begins: see the head of this file. Colours as SGR numbers, 39 and 49
# the terminal's own.
cat > "$work/limit.pl" <<'PERL'
use strict; use Encode;
my ($before, $after, $cx, $cy, $atCursor) = @ARGV;
sub cells {
  my ($file) = @_;
  open(my $f, '<:encoding(UTF-8)', $file) or die;
  my ($fg, $bg, %a) = (39, 49);
  my @rows;
  while (my $line = <$f>) {
    chomp $line;
    my @row;
    while (length $line) {
      if ($line =~ s/^\e\[([0-9;:]*)m//) {
        my @p = split /;/, ($1 eq '' ? '0' : $1);
        while (@p) {
          my $n = shift @p;
          if ($n == 0) { ($fg, $bg, %a) = (39, 49) }
          elsif ($n == 1 || $n == 4 || $n == 7) { $a{$n} = 1 }
          elsif ($n == 22 || $n == 24 || $n == 27) { delete $a{$n - 20 - ($n == 22 ? 1 : 0)} }
          elsif (($n >= 30 && $n <= 37) || ($n >= 90 && $n <= 97) || $n == 39) { $fg = $n }
          elsif (($n >= 40 && $n <= 47) || ($n >= 100 && $n <= 107) || $n == 49) { $bg = $n }
          elsif ($n == 38 || $n == 48) { my $k = shift @p; my $c = $k == 5 ? shift @p : 0; splice(@p, 0, 3) if $k == 2;
            my $sgr = $c < 8 ? $c : $c - 8 + 60; if ($n == 38) { $fg = 30 + $sgr } else { $bg = 40 + $sgr } }
        }
        next;
      }
      next if $line =~ s/^\e\[[0-9;?]*[A-Za-z]// || $line =~ s/^\e.//;
      $line =~ s/^(.)//s;
      my $ch = $1;
      push @row, [$ch, $ch eq ' ' ? 39 : $fg, $bg, join('', map { $a{$_} ? $_ : '' } (1, 4, 7))];
    }
    push @rows, \@row;
  }
  return \@rows;
}
my ($b, $a) = (cells($before), cells($after));
# "at-cursor": the cursor stands where the first changed cell is.
if (($atCursor // '') eq 'at-cursor') {
  FIRST: for my $r (0 .. $#$a) { for my $c (0 .. $#{$a->[$r]}) {
    my $old = $b->[$r][$c] // ['', 0, 0, ''];
    if (join("\0", @{$a->[$r][$c]}) ne join("\0", @$old)) { ($cx, $cy) = ($c, $r); last FIRST } } }
}
my ($curFg, $curBg, $curAttrs) = (39, 49, '');
my ($x, $y) = ($cx, $cy);
my $bytes = 0;
for my $r (0 .. $#$a) {
  for my $c (0 .. $#{$a->[$r]}) {
    my $new = $a->[$r][$c];
    my $old = $b->[$r][$c] // ['', 0, 0, ''];
    next if join("\0", @$new) eq join("\0", @$old);
    $bytes += length(sprintf "\e[%d;%dH", $r + 1, $c + 1) unless $x == $c && $y == $r;
    my ($ch, $fg, $bg, $attrs) = @$new;
    $fg = $curFg if $ch eq ' ';  # a blank shows no text colour
    my @p;
    if ($curAttrs ne '' && $attrs ne $curAttrs) { @p = (0); ($curFg, $curBg, $curAttrs) = (39, 49, '') }
    push @p, grep { index($curAttrs, $_) < 0 } split //, $attrs;
    push @p, $fg if $fg != $curFg;
    push @p, $bg if $bg != $curBg;
    $bytes += length("\e[" . join(';', @p) . "m") if @p;
    ($curFg, $curBg, $curAttrs) = ($fg, $bg, $attrs);
    $bytes += length(Encode::encode('UTF-8', $ch));
    ($x, $y) = ($c + 1, $r);
  }
}
print "$bytes\n";
PERL

# start NAME COMMAND-LINE: a new session NAME whose pane, once its output is tapped, takes the
# start time in the shell itself and becomes the command (exec), in the event folder.
start() {
  local name=$1 folder=${3:-$event}
  : > "$work/$name.chunks"; : > "$work/$name.output"
  cat > "$work/$name.sh" <<RUN
cd '$folder' || exit 1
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
peak_kb() { awk '/^VmHWM:/ { print $2 }' "/proc/$1/status"; }
# key_figures NAME MODE KEY...: "BYTES LIMIT" for the keys: the bytes written, and the
# changed-cells limit of the change they made on the screen (MODE at-cursor: as if the cursor
# stood at the first changed cell; anything else: from where it stood).
key_figures() {
  local name=$1 mode=$2 before cursor
  shift 2
  tm capture-pane -p -e -N -t "$name" > "$work/$name.before"
  cursor=$(tm display -p -t "$name" '#{cursor_x} #{cursor_y}')
  before=$(bytes "$name")
  keys "$name" "$@"
  settle "$name" 0.5
  tm capture-pane -p -e -N -t "$name" > "$work/$name.after"
  # shellcheck disable=SC2086
  echo "$(( $(bytes "$name") - before )) $(perl "$work/limit.pl" "$work/$name.before" "$work/$name.after" $cursor "$mode")"
}

# --- zemlok: one Down key in the lists of 200, one character typed ---------------------------
# down_key NAME FOLDER FIRST-NAME: zemlok started with the folder's ROSTER.DAT, its About box
# closed; "BYTES LIMIT" of one Down key, from the first entrant (FIRST-NAME) to the second.
down_key() {
  start "$1" "'$zemlok' ROSTER.DAT" "$2"
  settle "$1" 0.5
  wait_for "$1" "About"
  keys "$1" Enter; wait_for "$1" "Filename is ROSTER.DAT"
  settle "$1" 0.5
  tm capture-pane -p -t "$1" | grep -qF "$3" || { echo "the list does not show the entrants" >&2; exit 1; }
  key_figures "$1" from-cursor Down
}
read -r z_real_down z_real_down_limit < <(down_key real "$real" "Wilma Arndt")
tm kill-session -t real
read -r z_down z_down_limit < <(down_key zemlok "$event" "Last001")
zpid=$(running_pid zemlok)
# Idle: no input for 5 seconds.
cpu() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
ticks=$(getconf CLK_TCK)
cpu_before=$(cpu "$zpid")
sleep 5
z_idle_ms=$(( ($(cpu "$zpid") - cpu_before) * 1000 / ticks ))
z_peak=$(peak_kb "$zpid")
# Edit/Edit Individual: the entrant dialog, the cursor at the end of the first name; one letter.
keys zemlok M-e; wait_for zemlok "Edit Individual"
keys zemlok e; wait_for zemlok "Edit Entrant"
settle zemlok 0.3
read -r z_char z_char_limit < <(key_figures zemlok at-cursor x)
# Ended without an OK: the data file stays as it was.
tm kill-session -t zemlok
for _ in $(seq 1 50); do [ -d "/proc/$zpid" ] || break; sleep 0.1; done

# --- dialog: the same keys -----------------------------------------------------------------------
start menu "$(cat "$work/menu.cmd")"
settle menu 0.5
running_pid menu > /dev/null
wait_for menu "First1 Last001"
read -r d_down d_down_limit < <(key_figures menu from-cursor Down)
keys menu Escape
start input "$(cat "$work/input.cmd")"
settle input 0.5
wait_for input "First1"
read -r d_char d_char_limit < <(key_figures input at-cursor x)
keys input Escape

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (b > 0) printf "%.2f", a / b; else print "-" }'; }
line() { printf '%-44s %10s %10s %8s\n' "$@"; }
line "figure" "zemlok" "dialog" "ratio"
line "one Down key, sample event's 200 (bytes)" "$z_real_down" "" ""
line "  the changed-cells limit; bytes / limit" "$z_real_down_limit" "" "$(ratio "$z_real_down" "$z_real_down_limit")"
line "one Down key, 200 entries (bytes)" "$z_down" "$d_down" "$(ratio "$z_down" "$d_down")"
line "  the changed-cells limit; bytes / limit" "$z_down_limit" "$d_down_limit" "$(ratio "$z_down" "$z_down_limit")"
line "  dialog's bytes / its limit" "" "" "$(ratio "$d_down" "$d_down_limit")"
line "one typed character (bytes)" "$z_char" "$d_char" "$(ratio "$z_char" "$d_char")"
line "  the changed-cells limit; bytes / limit" "$z_char_limit" "$d_char_limit" "$(ratio "$z_char" "$z_char_limit")"
line "  dialog's bytes / its limit" "" "" "$(ratio "$d_char" "$d_char_limit")"
line "peak resident memory, 200 entrants (kB)" "$z_peak" "" ""
line "CPU time idle for 5 s (ms)" "$z_idle_ms" "" ""
