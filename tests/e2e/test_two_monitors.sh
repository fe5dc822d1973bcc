#!/usr/bin/env bash
# Two equal monitors side by side: a 2880x900 X screen split into two 1440x900 RandR monitors
# (CTest starts this one's Xvfb at 2880x900). The app sees both screens; full-screen frames are
# the whole 2880x900 desktop at one pixel per point, and a region chosen on the right-hand
# monitor records that monitor's part of the desktop.
source "$(dirname "$0")/lib.sh"

read -r screen_width screen_height < <(xdpyinfo | awk '/dimensions:/ { split($2, a, "x"); print a[1], a[2] }')
[ "$screen_width" = 2880 ] && [ "$screen_height" = 900 ] ||
    fail "needs a 2880x900 X screen (VANTELO_XVFB_SIZE=2880x900x24), not ${screen_width}x${screen_height}"
split_into_monitors 1440
xlogo -bg red -fg red -geometry 200x200+2060+350 >/dev/null 2>&1 &
LOGO_PID=$!
trap 'kill "$LOGO_PID" 2>/dev/null || true; e2e_cleanup' EXIT

QT_LOGGING_RULES="qt.qpa.screen=true" start_app
wait_for 20 has_app_window Vantelo || fail "no main window: $(cat "$E2E_ROOT/app.log")"
for name in MONITOR-0 MONITOR-1; do
    grep -q "adding QXcbScreen.*name=\"$name\", geometry=1440x900+" "$E2E_ROOT/app.log" ||
        fail "the app did not see $name: $(grep qt.qpa.screen "$E2E_ROOT/app.log")"
done
screenshot two-monitors

pixel() {  # file x y -> "r,g,b"
    convert "$1" -format '%[fx:int(255*p{'"$2"','"$3"'}.r)],%[fx:int(255*p{'"$2"','"$3"'}.g)],%[fx:int(255*p{'"$2"','"$3"'}.b)]' info:
}
win="$(app_window Vantelo)"
press() { xdotool windowfocus --sync "$win"; xdotool key --clearmodifiers "$@"; }
frames_dir="$HOME/Documents/Kestrin"
stops=0
record_a_second() {
    press ctrl+r
    wait_for 60 title_counts_at_least "$win" 5 || fail "the title never counted five frames"
    local counted
    counted="$(title_frames "$win")"
    press ctrl+period
    stops=$((stops + 1))
    wait_for 60 bash -c "[ \$(grep -c 'recording stopped' '$E2E_ROOT/app.log') -ge $stops ]" ||
        fail "Stop not seen: $(cat "$E2E_ROOT/app.log")"
    FRAMES=$(grep 'recording stopped' "$E2E_ROOT/app.log" | tail -n 1 | sed -E 's/.*: ([0-9]+) frames.*/\1/')
    [ "$FRAMES" -ge "$counted" ] || fail "$FRAMES frames recorded, the title had counted $counted"
    wait_for 60 test -f "$frames_dir/frame$(printf '%08d' $((FRAMES - 1))).png" || fail "frames not written"
}

# Full screen: the whole desktop, both monitors, at its pixel size.
record_a_second
frame="$frames_dir/frame00000000.png"
size="$(identify -format '%wx%h' "$frame")"
[ "$size" = 2880x900 ] || fail "a full-screen frame is $size, not 2880x900"
[ "$(pixel "$frame" 2100 430)" = "255,0,0" ] || fail "the right-hand monitor's client is not in the frame"
cp "$frame" "${VANTELO_SCREENSHOT_DIR:-$E2E_ROOT}/two-monitors-full-screen-frame.png" 2>/dev/null || true
echo "full screen: $FRAMES frames of $size"

# A region on the right-hand monitor: the main window moves there, the overlay opens on it.
press ctrl+1
xdotool windowmove --sync "$win" 1500 40
wait_for 10 bash -c "xwininfo -id $win | grep -q 'Absolute upper-left X:  *1500'" || fail "window not moved"
press ctrl+shift+r
howto="$(timeout 20 xdotool search --sync --onlyvisible --name '^How to Select a Region$' | head -n 1)" ||
    fail "the how-to dialog did not appear"
xdotool windowfocus --sync "$howto"
xdotool key Return
centre_red() { import -window root "$E2E_ROOT/root.png"; [ "$(pixel "$E2E_ROOT/root.png" 2156 446)" = "255,0,0" ]; }
xdotool windowunmap --sync "$(xdotool search --onlyvisible --class xlogo | head -n 1)"
wait_for 20 centre_red || fail "no confirm square at the right-hand monitor's centre"
screenshot two-monitors-overlay
xdotool mousemove 2160 450 click 1
xdotool windowmap --sync "$(xdotool search --class xlogo | head -n 1)"
wait_for 20 bash -c "! xdotool search --onlyvisible --name '^Vantelo Region' >/dev/null" || true
record_a_second
frame="$frames_dir/frame00000000.png"
size="$(identify -format '%wx%h' "$frame")"
[ "$size" = 320x240 ] || fail "a region frame is $size, not 320x240"
# The client sits 60,20 into the region; the region's far corner is desktop background.
[ "$(pixel "$frame" 100 100)" = "255,0,0" ] || fail "the region frame is not that part of the desktop"
[ "$(pixel "$frame" 5 5)" != "255,0,0" ] || fail "the region frame is shifted"
cp "$frame" "${VANTELO_SCREENSHOT_DIR:-$E2E_ROOT}/two-monitors-region-frame.png" 2>/dev/null || true
echo "region: $FRAMES frames of $size"
echo "PASS: two monitors"
