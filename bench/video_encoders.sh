#!/bin/bash
# The video exports (MP4, WebM VP9 and AV1, APNG) on 300 frames of 1080p screencast, on two
# cores. Usage: bench/video_encoders.sh [build dir] [work dir]
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$here/build}
work=${2:-${TMPDIR:-/tmp}/vantelo-video-bench}
cmake --build "$build" -j3 --target bench_video_encoders >/dev/null
QT_QPA_PLATFORM=offscreen taskset -c 0,1 "$build/bench/bench_video_encoders" "$work"
