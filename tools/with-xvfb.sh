#!/usr/bin/env bash
# Runs a command with DISPLAY set to a private Xvfb on a free display number, then stops it.
set -euo pipefail

display=""
for number in $(seq 90 190); do
    if [ ! -e "/tmp/.X11-unix/X${number}" ] && [ ! -e "/tmp/.X${number}-lock" ]; then
        display=":${number}"
        break
    fi
done
[ -n "$display" ] || { echo "no free X display number" >&2; exit 1; }

Xvfb "$display" -screen 0 1440x900x24 -nolisten tcp +extension Composite >/tmp/vantelo-xvfb-${display#:}.log 2>&1 &
xvfb_pid=$!
trap 'kill "$xvfb_pid" 2>/dev/null || true; wait "$xvfb_pid" 2>/dev/null || true' EXIT

for _ in $(seq 1 100); do
    if DISPLAY="$display" xdpyinfo >/dev/null 2>&1; then
        break
    fi
    if ! kill -0 "$xvfb_pid" 2>/dev/null; then
        echo "Xvfb did not start" >&2
        exit 1
    fi
    sleep 0.1
done
DISPLAY="$display" xdpyinfo >/dev/null 2>&1 || { echo "Xvfb did not answer" >&2; exit 1; }

export DISPLAY="$display"
"$@"
