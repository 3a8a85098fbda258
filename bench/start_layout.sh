#!/usr/bin/env bash
# Makes src/start_layout.ld and src/roster_cli/start_layout.ld again: the functions zemlok runs
# from its start to the list of a data file's entrants and a key in it (the sample event's field,
# bench/real_field.sh; a tmux pane of 80 x 25), and those zemlok-roster runs for its jobs on that
# field (check, groups --write, export, import, a text sheet), from callgrind profiles of such
# runs: what more of the runs use first, then each job's own together, each by name, so that a
# new list differs from the old where the code did. Run it after changes to what the starts do;
# a stale list only lays out less of a start together.
#
#   bash bench/start_layout.sh BUILD-DIR     # a build of zemlok with the compiler's GNU flags
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:?usage: start_layout.sh BUILD-DIR}
case "$build" in /*) ;; *) build="$PWD/$build" ;; esac
for program in valgrind tmux perl; do
  command -v "$program" >/dev/null || { echo "$program is not installed" >&2; exit 1; }
done
work=$(mktemp -d "${TMPDIR:-/tmp}/zemlok-layout.XXXXXX")
socket="zemlok-layout-$$"
tm() { tmux -L "$socket" -f /dev/null "$@"; }
trap 'tm kill-server >/dev/null 2>&1 || true; [ -n "${KEEP:-}" ] || rm -rf "$work"' EXIT
# shellcheck source=bench/real_field.sh
source "$root/bench/real_field.sh"
real_field "$work" "$build/zemlok-roster"
tm new-session -d -s layout -x 80 -y 25 \
  "cd '$work' && TERM=xterm-256color LANG=C.UTF-8 valgrind --tool=callgrind --demangle=no --callgrind-out-file='$work/profile' '$build/zemlok' ROSTER.DAT; touch '$work/ended'; sleep 60" \; set -s escape-time 0
wait_for() {
  for _ in $(seq 1 200); do tm capture-pane -p -t layout | grep -qF -- "$1" && return 0; sleep 0.1; done
  echo "zemlok never showed \"$1\"" >&2; exit 1
}
wait_for "About"; tm send-keys -t layout Enter
wait_for "Filename is ROSTER.DAT"; tm send-keys -t layout Down; sleep 1
tm send-keys -t layout M-f; wait_for "Exit"; tm send-keys -t layout x
for _ in $(seq 1 300); do [ -e "$work/ended" ] && break; sleep 0.1; done
[ -e "$work/ended" ] || { echo "zemlok did not end" >&2; exit 1; }
# layout PROGRAM OUTPUT PROFILE...: the functions of PROGRAM itself with a cost in the profiles,
# each once, as their sections name them, into the linker script OUTPUT.
layout() {
  local program=$1 output=$2
  shift 2
  perl -e '
  my ($program, @profiles) = @ARGV;
  my (%runs, %first, %defined);
  open(my $nm, "-|", "nm", "--defined-only", $program) or die "nm: $!";
  while (<$nm>) { $defined{$2} = 1 if /^[0-9a-f]+ ([tTwW]) (\S+)$/ }
  for my $p (0 .. $#profiles) {
    open(my $f, "<", $profiles[$p]) or die "$profiles[$p]: $!";
    my (%fn, %ob, $ob, %here);
    while (<$f>) {
      $fn{$1} = $2 if /^c?fn=\((\d+)\) (.*)$/;
      $ob{$1} = $2 if /^c?ob=\((\d+)\) (.*)$/;
      if (/^ob=\((\d+)\)/) { $ob = $ob{$1}; next }
      # Code callgrind finds in no object ("???") belongs to the program too where the program
      # defines the name: a program laid out by an earlier list has its text in two sections.
      if (/^fn=\((\d+)\)/ && defined $ob && ($ob eq $program || $ob eq "???")) {
        (my $name = $fn{$1}) =~ s/\x27\d+$//;
        next if !$defined{$name} || $here{$name}++;
        $runs{$name}++;
        $first{$name} = $p unless exists $first{$name};
      }
    }
  }
  # What more of the runs use first (what all of them run: the start, the command line, the
  # reading), then by the first run that uses it, so that each run finds its own together and
  # maps little of the others'"'"'; within that, by name, so that a new list differs where the
  # code did.
  my @hot = sort { $runs{$b} <=> $runs{$a} || $first{$a} <=> $first{$b} || $a cmp $b } keys %runs;
  (my $short = $program) =~ s{.*/}{};
  print <<HEAD;
/* The functions $short runs from its start to its work (bench/start_layout.sh says which runs),
   laid out together before the rest of its text: a start then maps a few hundred kilobytes of
   the program where they were spread over the whole of it. Made by bench/start_layout.sh from
   profiles of such runs; a name the program no longer has is passed over, and a function the
   list lacks lies with the rest. Needs a section a function (-ffunction-sections). */
SECTIONS
{
  .text.start :
  {
HEAD
  # A complete constructor or destructor (C1, D1) is an alias of its base form (C2, D2), whose
  # section holds both.
  my %listed;
  for my $name (@hot) {
    (my $base = $name) =~ s/(C|D)1(E)/${1}2$2/;
    print "    *(.text.$_)\n" for grep { !$listed{$_}++ } ($name, $base);
  }
  print "  }\n}\nINSERT BEFORE .text;\n";
  ' "$program" "$@" > "$output"
  echo "$(grep -c '^    \*' "$output") function sections in $output"
}
layout "$build/zemlok" "$root/src/start_layout.ld" "$work/profile"

# zemlok-roster: each job on a copy of the field.
roster_profile() {
  local name=$1
  shift
  cp "$work/ROSTER.DAT" "$work/JOB.DAT"
  (cd "$work" && valgrind --tool=callgrind --demangle=no --callgrind-out-file="$work/$name.profile" \
    "$build/zemlok-roster" "$@" > /dev/null 2>&1) || true
}
roster_profile check check JOB.DAT
roster_profile groups groups JOB.DAT --groups 4 --write
roster_profile export export JOB.DAT -o "$work/out.csv"
roster_profile import import --replace "$work/out.csv" JOB.DAT
roster_profile print print all JOB.DAT -o "$work/sheets.txt"
layout "$build/zemlok-roster" "$root/src/roster_cli/start_layout.ld" "$work"/{check,groups,export,import,print}.profile
