#!/bin/bash
# Times the whole GIF and WebP exports of 300 frames of 1920 x 1080 (written with the app's own PNG
# writer) and prints our own share beside the encoders'. Usage: bench/export_benchmark.sh [build dir]
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$here/build}
cmake --build "$build" -j8 --target bench_export_whole >/dev/null
"$build/bench/bench_export_whole" --benchmark_counters_tabular=true
