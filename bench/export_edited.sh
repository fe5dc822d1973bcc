#!/bin/bash
# The same kept frames exported as an unedited and as an edited recording, on two cores, three
# runs each in random order: wall and process CPU seconds per export.
# Usage: bench/export_edited.sh [build dir] [more benchmark options]
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$here/build}
cmake --build "$build" -j3 --target bench_export_edited >/dev/null
QT_QPA_PLATFORM=offscreen taskset -c 0,1 "$build/bench/bench_export_edited" \
    --benchmark_repetitions=3 --benchmark_enable_random_interleaving=true \
    --benchmark_counters_tabular=true "${@:2}"
