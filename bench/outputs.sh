#!/bin/bash
# Every output format side by side on two cores, with the size estimate against the real size.
# Usage: bench/outputs.sh [build dir] [work dir] [output width] [scene] [row]
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$here/build}
work=${2:-${TMPDIR:-/tmp}/vantelo-outputs-bench}
cmake --build "$build" -j3 --target bench_outputs >/dev/null
QT_QPA_PLATFORM=offscreen taskset -c 0,1 "$build/bench/bench_outputs" "$work" "${@:3}"
