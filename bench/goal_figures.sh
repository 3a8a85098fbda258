#!/usr/bin/env bash
# The figures of the screen program's goals (doc/benchmarks.md, "The screen program"), from one
# run: the starts and the jobs as processes (start_figures.sh), the bytes of a key and of a typed
# character (terminal_figures.sh), and the menus that write the data file (bench_writes).
#
#   bash bench/goal_figures.sh [BUILD-DIR]   # ROUNDS=N for start_figures.sh, 30 by default
#
# Without BUILD-DIR it configures and builds build-bench.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build-bench}
case "$build" in /*) ;; *) build="$PWD/$build" ;; esac
if [ -z "${1:-}" ]; then
  cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZEMLOK_BENCH=ON >/dev/null
  cmake --build "$build" -j"$(nproc)" --target zemlok zemlok-roster roster_tool bench_writes terminal_starts \
    read_roster read_file write_roster start_floor minimal_curses >/dev/null
fi
echo "--- the starts and the jobs (bench/start_figures.sh)"
bash "$root/bench/start_figures.sh" "$build"
echo "--- a key and a typed character (bench/terminal_figures.sh)"
bash "$root/bench/terminal_figures.sh" "$build"
echo "--- the menus that write the data file (bench_writes)"
"$build/bench/bench_writes"
echo "load at the end: $(cut -d' ' -f1-3 /proc/loadavg)"
