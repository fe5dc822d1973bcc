#!/usr/bin/env bash
# Runs the X11 tests that need a reparenting window manager: openbox on this display (the
# private one tools/with-xvfb.sh starts), then the test binary with VANTELO_X11_WM_DISPLAY set.
# Usage: under_openbox.sh path/to/test_x11 [gtest arguments]
set -euo pipefail
test_binary="${1:?usage: $0 path/to/test_x11 [gtest arguments]}"
shift
: "${DISPLAY:?needs an X display (run it under tools/with-xvfb.sh)}"

openbox --sm-disable >/dev/null 2>&1 &
wm=$!
trap 'kill "$wm" 2>/dev/null || true; wait "$wm" 2>/dev/null || true' EXIT
# A window manager announces itself with _NET_SUPPORTING_WM_CHECK on the root.
deadline=$((SECONDS + 30))
until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; do
    if [ "$SECONDS" -ge "$deadline" ]; then
        echo "openbox did not take over the screen" >&2
        exit 1
    fi
    sleep 0.1
done
VANTELO_X11_WM_DISPLAY="$DISPLAY" "$test_binary" "$@"
