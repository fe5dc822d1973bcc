#!/usr/bin/env bash
# Two equal monitors side by side: a 2880x900 X screen split into two 1440x900 RandR monitors
# (CTest starts this one's Xvfb at 2880x900). The app sees both screens and starts on one.
source "$(dirname "$0")/lib.sh"

read -r screen_width screen_height < <(xdpyinfo | awk '/dimensions:/ { split($2, a, "x"); print a[1], a[2] }')
[ "$screen_width" = 2880 ] && [ "$screen_height" = 900 ] ||
    fail "needs a 2880x900 X screen (VANTELO_XVFB_SIZE=2880x900x24), not ${screen_width}x${screen_height}"
split_into_monitors 1440
xlogo -geometry 300x200+1600+300 >/dev/null 2>&1 &
LOGO_PID=$!
trap 'kill "$LOGO_PID" 2>/dev/null || true; e2e_cleanup' EXIT

QT_LOGGING_RULES="qt.qpa.screen=true" start_app
wait_for 20 has_app_window Vantelo || fail "no main window: $(cat "$E2E_ROOT/app.log")"
for name in MONITOR-0 MONITOR-1; do
    grep -q "adding QXcbScreen.*name=\"$name\", geometry=1440x900+" "$E2E_ROOT/app.log" ||
        fail "the app did not see $name: $(grep qt.qpa.screen "$E2E_ROOT/app.log")"
done
screenshot two-monitors
echo "PASS: two monitors"
