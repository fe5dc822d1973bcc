#!/usr/bin/env bash
# Under openbox, 6 s at 5 fps with the main window on another desktop for the middle 3 s: the
# window manager unmaps it, no drawing comes, yet every tick gives its frame.
source "$(dirname "$0")/lib.sh"

openbox --sm-disable >"$E2E_ROOT/openbox.log" 2>&1 &
WM_PID=$!
trap 'kill "$WM_PID" 2>/dev/null || true; e2e_cleanup' EXIT
wait_for 30 bash -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"' ||
    fail "openbox did not take the screen"
wait_for 10 bash -c '[ "$(xdotool get_num_desktops)" -ge 2 ]' || xdotool set_num_desktops 2

start_app
wait_for 20 has_app_window Vantelo || fail "no main window: $(cat "$E2E_ROOT/app.log")"
win="$(app_window Vantelo)"
xdotool windowactivate --sync "$win" >/dev/null 2>&1 || xdotool windowfocus --sync "$win"

on_screen() { xwininfo -id "$win" | grep -q "Map State: IsViewable"; }
at() {  # waits until $1 ms after the start
    while [ $(($(date +%s%N) - start_ns)) -lt $(($1 * 1000000)) ]; do sleep 0.02; done
}
xdotool key --clearmodifiers ctrl+r
start_ns=$(date +%s%N)
at 1500
xdotool set_desktop 1
wait_for 5 bash -c "! xwininfo -id $win | grep -q 'Map State: IsViewable'" ||
    fail "the window stayed on screen after the desktop switch"
at 4500
xdotool set_desktop 0
wait_for 5 on_screen || fail "the window did not come back"
at 6000
xdotool windowactivate --sync "$win" >/dev/null 2>&1 || true
xdotool key --clearmodifiers ctrl+period
stop_ns=$(date +%s%N)
wait_for 60 grep -q "recording stopped" "$E2E_ROOT/app.log" || fail "Stop not seen: $(cat "$E2E_ROOT/app.log")"
line="$(grep "recording stopped" "$E2E_ROOT/app.log")"
frames=$(sed -E 's/.*: ([0-9]+) frames.*/\1/' <<<"$line")
rate=$(sed -E 's/.*rate ([0-9]+) fps.*/\1/' <<<"$line")
elapsed_ms=$(((stop_ns - start_ns) / 1000000))
# 5 fps over the time recorded, give or take a tick at each end.
low=$((5 * elapsed_ms / 1000 - 2)) high=$((5 * elapsed_ms / 1000 + 2))
[ "$frames" -ge "$low" ] && [ "$frames" -le "$high" ] ||
    fail "$frames frames in $elapsed_ms ms at 5 fps with a desktop switch (expected $low..$high)"
[ "$rate" -eq 5 ] || fail "measured $rate fps, asked 5"
echo "PASS: $frames frames in $elapsed_ms ms at $rate fps with the window away for 3 s"
