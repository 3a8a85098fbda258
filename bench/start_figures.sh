#!/usr/bin/env bash
# The starts and the jobs as processes, side by side with their yardsticks, in ROUNDS interleaved
# rounds (30 unless the environment says otherwise): bench/terminal_starts.cpp says what each
# figure is. The field is the sample event's, 200 entrants (bench/real_field.sh).
#
#   bash bench/start_figures.sh [BUILD-DIR [OTHER-BUILD-DIR]]
#
# Without BUILD-DIR it configures and builds build-bench. With OTHER-BUILD-DIR that build's
# zemlok-roster (one before a change, say) runs the two jobs in the same rounds.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build-bench}
case "$build" in /*) ;; *) build="$PWD/$build" ;; esac
if [ -z "${1:-}" ]; then
  cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZEMLOK_BENCH=ON >/dev/null
  cmake --build "$build" -j"$(nproc)" --target zemlok zemlok-roster terminal_starts read_roster \
    read_file write_roster start_floor minimal_curses >/dev/null
fi
command -v dialog >/dev/null || { echo "dialog is not installed" >&2; exit 1; }
work=$(mktemp -d "${TMPDIR:-/tmp}/zemlok-starts.XXXXXX")
trap 'rm -rf "$work"' EXIT
# The programs run as installed copies, as dialog is: how much of a program a start maps depends
# on how its file came into memory, and a file the linker has just written comes in pieces
# smaller than a copy's.
mkdir "$work/bin" "$work/bin/bench" "$work/event"
install -m 755 "$build/zemlok" "$build/zemlok-roster" "$work/bin/"
other=()
if [ -n "${2:-}" ]; then
  mkdir "$work/other"
  install -m 755 "$2/zemlok-roster" "$work/other/"
  other=("$work/other/zemlok-roster")
fi
for program in terminal_starts read_roster read_file write_roster start_floor minimal_curses; do
  install -m 755 "$build/bench/$program" "$work/bin/bench/"
done
# shellcheck source=bench/real_field.sh
source "$root/bench/real_field.sh"
real_field "$work/event" "$work/bin/zemlok-roster"
echo "load before: $(cut -d' ' -f1-3 /proc/loadavg)"
"$work/bin/bench/terminal_starts" "$work/event" "$work/event/ROSTER.DAT" "$work/bin" "${ROUNDS:-30}" "${other[@]}"
echo "load after: $(cut -d' ' -f1-3 /proc/loadavg)"
