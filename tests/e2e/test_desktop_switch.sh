#!/usr/bin/env bash
# Under openbox, a recording with the main window on another desktop for three seconds' worth of
# frames at 5 fps: the window manager unmaps it, no drawing comes, yet the ticks give their frames.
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
counted() { title_frames "$win"; }
xdotool key --clearmodifiers ctrl+r
wait_for 30 title_counts_at_least "$win" 5 || fail "no frames counted before the switch: $(xdotool getwindowname "$win")"
xdotool set_desktop 1
wait_for 5 bash -c "! xwininfo -id $win | grep -q 'Map State: IsViewable'" ||
    fail "the window stayed on screen after the desktop switch"
# Unmapped, the window gets no drawing; the ticks go on and give their frames all the same.
away="$(counted)"
wait_for 60 title_counts_at_least "$win" $((away + 15)) ||
    fail "only $(counted) frames counted, $away when the window went away"
on_screen && fail "the window came back before the switch back"
xdotool set_desktop 0
wait_for 5 on_screen || fail "the window did not come back"
back="$(counted)"
wait_for 30 title_counts_at_least "$win" $((back + 5)) || fail "no frames after the window came back"
counted_at_stop="$(counted)"
xdotool windowactivate --sync "$win" >/dev/null 2>&1 || true
xdotool key --clearmodifiers ctrl+period
wait_for 60 grep -q "recording stopped" "$E2E_ROOT/app.log" || fail "Stop not seen: $(cat "$E2E_ROOT/app.log")"
line="$(grep "recording stopped" "$E2E_ROOT/app.log")"
frames=$(sed -E 's/.*: ([0-9]+) frames.*/\1/' <<<"$line")
rate=$(sed -E 's/.*rate ([0-9]+) fps.*/\1/' <<<"$line")
# Every frame counted is kept (the rate itself is measured by bench/capture_rate.sh).
[ "$frames" -ge "$counted_at_stop" ] || fail "$frames frames recorded, the title had counted $counted_at_stop"
echo "PASS: $frames frames ($((back - away)) while the window was away) at a measured $rate fps"
