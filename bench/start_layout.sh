#!/usr/bin/env bash
# Makes src/start_layout.ld again: the functions zemlok runs from its start to the list of a data
# file's entrants and a key in it (the sample event's field, bench/real_field.sh), from a
# callgrind profile of such a run in a tmux pane of 80 x 25, in the order the profile names them.
# Run it after changes to what the start does; a stale list only lays out less of the start
# together.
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
trap 'tm kill-server >/dev/null 2>&1 || true; rm -rf "$work"' EXIT
# shellcheck source=bench/real_field.sh
source "$root/bench/real_field.sh"
real_field "$work" "$build/zemlok-roster"
tm new-session -d -s layout -x 80 -y 25 \
  "cd '$work' && TERM=xterm-256color LANG=C.UTF-8 valgrind --tool=callgrind --demangle=no --callgrind-out-file='$work/profile' '$build/zemlok' ROSTER.DAT; sleep 60" \; set -s escape-time 0
wait_for() {
  for _ in $(seq 1 200); do tm capture-pane -p -t layout | grep -qF -- "$1" && return 0; sleep 0.1; done
  echo "zemlok never showed \"$1\"" >&2; exit 1
}
wait_for "About"; tm send-keys -t layout Enter
wait_for "Filename is ROSTER.DAT"; tm send-keys -t layout Down; sleep 1
tm send-keys -t layout M-f; wait_for "Exit"; tm send-keys -t layout x
for _ in $(seq 1 200); do [ -s "$work/profile" ] && break; sleep 0.1; done
sleep 1
# The functions of zemlok itself with a cost in the profile, each once, as their sections name them.
perl -e '
  my ($profile, $program) = @ARGV;
  open(my $f, "<", $profile) or die;
  my (%fn, %ob, $ob, %seen, @hot);
  while (<$f>) {
    $fn{$1} = $2 if /^c?fn=\((\d+)\) (.*)$/;
    $ob{$1} = $2 if /^c?ob=\((\d+)\) (.*)$/;
    if (/^ob=\((\d+)\)/) { $ob = $ob{$1}; next }
    if (/^fn=\((\d+)\)/ && defined $ob && $ob eq $program) {
      (my $name = $fn{$1}) =~ s/\x27\d+$//;
      push @hot, $name if $name =~ /^[A-Za-z_][A-Za-z0-9_.\$]*$/ && !$seen{$name}++;
    }
  }
  print <<HEAD;
/* The functions zemlok runs from its start to the list of a data file\x27s entrants and a key in
   it, laid out together before the rest of its text: a start then maps a few hundred kilobytes
   of the program where they were spread over the whole of it. Made by bench/start_layout.sh
   from a profile of such a run; a name the program no longer has is passed over, and a function
   the list lacks lies with the rest. Needs a section a function (-ffunction-sections). */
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
' "$work/profile" "$build/zemlok" > "$root/src/start_layout.ld"
echo "$(grep -c '^    \*' "$root/src/start_layout.ld") functions in src/start_layout.ld"
