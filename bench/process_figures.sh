#!/usr/bin/env bash
# Whole processes, as the shell starts them: zemlok-roster's jobs on a field of 200 entrants and
# zemlok --version, each timed from the fork to its end, beside a program that only reads the
# data file (bench/read_file), ROUNDS rounds in shuffled order; the medians of the times and of
# the per-round ratios. With a second build folder (an older build, say), its zemlok-roster and
# zemlok are timed in the same rounds, and the ratio of each to this build's is given too.
#
#   bash bench/process_figures.sh [BUILD-DIR [OTHER-BUILD-DIR]]   # ROUNDS=N, 30 by default
#
# Without BUILD-DIR it configures and builds build-bench. A measurement, not a test: it fails only
# when a program fails.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build-bench}
other=${2:-}
rounds=${ROUNDS:-30}
case "$build" in /*) ;; *) build="$PWD/$build" ;; esac
if [ -n "$other" ]; then case "$other" in /*) ;; *) other="$PWD/$other" ;; esac; fi
if [ -z "${1:-}" ]; then
  cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZEMLOK_BENCH=ON >/dev/null
  cmake --build "$build" -j"$(nproc)" --target zemlok zemlok-roster read_file >/dev/null
fi
for program in zemlok zemlok-roster bench/read_file; do
  [ -x "$build/$program" ] || { echo "no $program in $build" >&2; exit 1; }
done
if [ -n "$other" ]; then
  for program in zemlok zemlok-roster; do
    [ -x "$other/$program" ] || { echo "no $program in $other" >&2; exit 1; }
  done
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/zemlok-process.XXXXXX")
trap 'rm -rf "$work"' EXIT
cd "$work"
printf 'Stock\r\nModified\r\nOpen\r\n' > Class.txt
# A field as registration exports it, in five run groups; every tenth car is shared by two
# drivers, in different groups.
classes=(Stock Modified Open)
{
  printf 'First Name,Last Name,Car #,Class,Vehicle,Color,Est Lap,Group,Shared 1\r\n'
  for i in $(seq 1 200); do
    shared=0
    (( i % 10 == 1 )) && shared=$(( i + 1 ))
    (( i % 10 == 2 )) && shared=$(( i - 1 ))
    printf 'Driver%d,Surname%d,%d,%s,Mazda Miata MX-5,Red,1:%02d.5,%d,%d\r\n' "$i" "$i" "$i" \
      "${classes[i % 3]}" $(( i % 60 )) $(( 1 + i % 5 )) "$shared"
  done
} > entries.csv
"$build/zemlok-roster" import entries.csv roster.dat > /dev/null

# NAME|COMMAND: COMMAND runs in this folder; status 0, or 1 for a check with findings.
jobs=(
  "read the file|$build/bench/read_file roster.dat"
  "check|$build/zemlok-roster check roster.dat"
  "export|$build/zemlok-roster export roster.dat -o out.csv"
  "import --replace|$build/zemlok-roster import --replace entries.csv imported.dat"
  "print all, text|$build/zemlok-roster print all roster.dat -o sheets.txt"
  "print all, PDF|$build/zemlok-roster print all roster.dat -o sheets.pdf"
  "zemlok --version|$build/zemlok --version"
)
if [ -n "$other" ]; then
  jobs+=(
    "check, other build|$other/zemlok-roster check roster.dat"
    "print all, PDF, other build|$other/zemlok-roster print all roster.dat -o other.pdf"
    "zemlok --version, other build|$other/zemlok --version"
  )
fi
printf '%s\n' "${jobs[@]}" > jobs

ROUNDS=$rounds perl -MTime::HiRes=time -MList::Util=shuffle -e '
  use strict;
  open(my $f, "<", "jobs") or die;
  my @jobs = map { chomp; [split /\|/, $_, 2] } <$f>;
  my %t;
  for my $round (1 .. $ENV{ROUNDS}) {
    for my $job (shuffle @jobs) {
      my ($name, $command) = @$job;
      my $start = time;
      my $pid = fork // die;
      if ($pid == 0) {
        open(STDOUT, ">", "/dev/null"); open(STDERR, ">", "/dev/null");
        exec(split / /, $command) or exit 127;
      }
      waitpid($pid, 0);
      my $status = $? >> 8;
      die "$name: status $status\n" if $status > 1 || $? & 127;
      push @{$t{$name}}, (time - $start) * 1000;
    }
  }
  sub median { my @v = sort { $a <=> $b } @_; @v % 2 ? $v[$#v / 2] : ($v[@v / 2 - 1] + $v[@v / 2]) / 2 }
  sub ratio { my ($a, $b) = @_; median(map { $t{$a}[$_] / $t{$b}[$_] } 0 .. $#{$t{$a}}) }
  my $base = $jobs[0][0];
  printf "%-34s %9s %14s %12s\n", "process ($ENV{ROUNDS} rounds)", "ms", "/ read file", "/ this build";
  for my $job (@jobs) {
    my $name = $job->[0];
    (my $mine = $name) =~ s/, other build$//;
    printf "%-34s %9.2f %14.2f %12s\n", $name, median(@{$t{$name}}), ratio($name, $base),
      $mine ne $name ? sprintf("%.2f", ratio($name, $mine)) : "";
  }'
