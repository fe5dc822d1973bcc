#!/bin/bash
# The GIF encoders side by side on two cores: the app's three ffmpeg runs, one ffmpeg command
# with per-frame palettes, and the built-in encoder (packed, as quantised, and at lower quality),
# each with what gifsicle -O3 (when installed) still takes off it.
# Usage: bench/gif_encoders.sh [build dir] [work dir] [--built-in-only [width]]
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$here/build}
work=${2:-${TMPDIR:-/tmp}/vantelo-gif-bench}
cmake --build "$build" -j3 --target bench_gif_encoders >/dev/null
QT_QPA_PLATFORM=offscreen taskset -c 0,1 "$build/bench/bench_gif_encoders" "$work" "${@:3}"
