#!/usr/bin/env bash
# The frame writer on two cores beside ffmpeg's PNG encoder on the same two cores and the same
# 300 frames of 1920 x 1080 screencast content. Figures only.
# Usage: bench/frame_writer_vs_ffmpeg.sh [build dir]   (cores: FRAME_WRITER_CORES, default 0,1)
set -euo pipefail
build="${1:-build}"
cores="${FRAME_WRITER_CORES:-0,1}"
bench="$build/bench/bench_frame_writer"
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT

echo "machine: $(nproc) cores; pinned to cores $cores"
taskset -c "$cores" "$bench" --benchmark_filter='threads:2'

# ffmpeg reads the frames from a pipe (decoding them costs the producer, on other cores, about
# 3 ms a frame); it encodes RGB, as the frame writer does for opaque frames.
start=$(date +%s.%N)
"$bench" --raw-frames |
    taskset -c "$cores" ffmpeg -loglevel error -f rawvideo -pix_fmt bgra -s 1920x1080 -i - \
        -pix_fmt rgb24 -f image2 "$out/frame%08d.png"
end=$(date +%s.%N)
count=$(find "$out" -name 'frame*.png' | wc -l)
bytes=$(du -cb "$out"/frame*.png | tail -1 | cut -f1)
awk -v n="$count" -v s="$start" -v e="$end" -v b="$bytes" 'BEGIN {
    printf "ffmpeg png: %d frames in %.2f s = %.2f frames/s, %.1f KiB a file\n", n, e - s, n / (e - s), b / n / 1024 }'
