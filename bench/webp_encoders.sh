#!/bin/bash
# The WebP encoders side by side on two cores: img2webp (the app's default WebP export) and the
# built-in encoder. Usage: bench/webp_encoders.sh [build dir] [work dir] [--built-in-only]
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$here/build}
work=${2:-${TMPDIR:-/tmp}/vantelo-webp-bench}
cmake --build "$build" -j3 --target bench_webp_encoders >/dev/null
# BENCH_CPUS picks two other cores when 0 and 1 are busy.
QT_QPA_PLATFORM=offscreen taskset -c "${BENCH_CPUS:-0,1}" "$build/bench/bench_webp_encoders" "$work" "${@:3}"
