#!/usr/bin/env bash
# Records about two seconds of a screen with real X clients while the app's own window covers
# part of one of them, then checks the frame files: the screen's size, the clients in them, the
# app's window not in them, and every frame the window's title counted.
# Usage: test_recording.sh /path/to/vantelo   (DISPLAY must name a running X server)
set -euo pipefail

app="${1:?the vantelo executable}"
[ -n "${DISPLAY:-}" ] || { echo "no DISPLAY" >&2; exit 1; }

work="$(mktemp -d)"
artifacts="${VANTELO_E2E_ARTIFACTS:-$(dirname "$app")/../e2e-artifacts}"
mkdir -p "$artifacts"
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT

export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_DATA_HOME="$work/home/.local/share"
export XDG_CACHE_HOME="$work/home/.cache" XDG_RUNTIME_DIR="$work/run"
mkdir -p "$HOME/Documents" "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
unset WAYLAND_DISPLAY QT_QPA_PLATFORM

fail() { echo "FAIL: $*" >&2; exit 1; }

# Waits up to $1 tenths of a second for the command after it to succeed.
wait_for() {
    local tenths="$1"; shift
    for _ in $(seq 1 "$tenths"); do
        if "$@" >/dev/null 2>&1; then return 0; fi
        sleep 0.1
    done
    "$@" >/dev/null 2>&1
}

pixel() {  # file x y -> "r,g,b"
    convert "$1" -format '%[fx:int(255*p{'"$2"','"$3"'}.r)],%[fx:int(255*p{'"$2"','"$3"'}.g)],%[fx:int(255*p{'"$2"','"$3"'}.b)]' info:
}

read -r screen_w screen_h < <(xdpyinfo | awk '/dimensions:/ { split($2, d, "x"); print d[1], d[2] }')

# The clients: xlogo (the one the app covers), a clock and eyes.
xlogo -bg red -fg black -geometry 300x300+60+60 & pids+=($!)
xclock -bg green -update 1 -geometry 200x200+500+60 & pids+=($!)
xeyes +shape -fg yellow -geometry 200x200+800+60 & pids+=($!)
wait_for 100 xdotool search --onlyvisible --class xlogo || fail "xlogo did not show"
wait_for 100 xdotool search --onlyvisible --class xclock || fail "xclock did not show"
wait_for 100 xdotool search --onlyvisible --class xeyes || fail "xeyes did not show"

# The screen as it is without the app: the reference for the covered client.
import -window root "$work/reference.png"
# A point of xlogo's background below the logo's crossing, which the app's window will cover.
covered_x=210 covered_y=350
logo_colour="$(pixel "$work/reference.png" $covered_x $covered_y)"
[ "$logo_colour" = "255,0,0" ] || fail "xlogo's background not found at the probe ($logo_colour)"

"$app" >"$work/app.log" 2>&1 & app_pid=$!
pids+=("$app_pid")
wait_for 150 xdotool search --onlyvisible --class Vantelo || { cat "$work/app.log"; fail "no app window"; }
win="$(xdotool search --onlyvisible --class Vantelo | head -1)"
xdotool windowmove --sync "$win" 120 300
wait_for 50 bash -c "xwininfo -id $win | grep -q 'Absolute upper-left Y:  *300'" || fail "app window not moved"

# The app's window really covers the probe on screen.
import -window root "$work/with-app.png"
[ "$(pixel "$work/with-app.png" $covered_x $covered_y)" != "$logo_colour" ] ||
    fail "the app's window does not cover the probe"

# A live preview is shown: wait until it holds more than black, then keep a picture of it.
preview_ready() {
    import -window "$win" "$work/record-tab.png" &&
        [ "$(convert "$work/record-tab.png" -crop 60%x50%+40+40 -format '%[fx:maxima.r>0.5]' info:)" = 1 ]
}
wait_for 100 preview_ready || fail "the live preview stays black"
cp "$work/record-tab.png" "$artifacts/record-tab.png"

xdotool windowfocus --sync "$win"
xdotool key --clearmodifiers ctrl+r
# About two seconds at the default 5 fps: recording until the title counts ten frames.
title_frames() { xdotool getwindowname "$win" 2>/dev/null | sed -nE 's/.* ([0-9]+) frames$/\1/p'; }
ten_frames_counted() { [ "$(title_frames)" -ge 10 ] 2>/dev/null; }
wait_for 300 ten_frames_counted || fail "the title never counted ten frames: $(xdotool getwindowname "$win")"
counted="$(title_frames)"
xdotool key --clearmodifiers ctrl+period

wait_for 100 grep -q "recording stopped" "$work/app.log" || { cat "$work/app.log"; fail "Stop not seen"; }
line="$(grep "recording stopped" "$work/app.log")"
frames=$(sed -E 's/.*: ([0-9]+) frames.*/\1/' <<<"$line")
rate=$(sed -E 's/.*rate ([0-9]+) fps.*/\1/' <<<"$line")
echo "app: $line"

output="$HOME/Documents"
count_files() { find "$output" -name 'frame*.png' | wc -l; }
wait_for 300 bash -c "[ \$(find '$output' -name 'frame*.png' | wc -l) -ge $frames ]" ||
    fail "only $(count_files) of $frames frame files written"
[ "$(count_files)" -eq "$frames" ] || fail "$(count_files) files for $frames frames"

# Every frame the title counted was recorded and written; how many a second gives is measured by
# bench/capture_rate.sh, not here.
[ "$frames" -ge "$counted" ] || fail "$frames frames recorded, the title had counted $counted"

first="$(find "$output" -name 'frame00000000.png')"
last="$(find "$output" -name "frame$(printf '%08d' $((frames - 1))).png")"
[ -n "$first" ] && [ -n "$last" ] || fail "frame files not numbered from 0"
for frame in "$first" "$last"; do
    size="$(identify -format '%wx%h' "$frame")"
    [ "$size" = "${screen_w}x${screen_h}" ] || fail "$frame is $size, screen is ${screen_w}x${screen_h}"
    # The covered client shows complete: xlogo's background where the app's window is.
    [ "$(pixel "$frame" $covered_x $covered_y)" = "$logo_colour" ] || fail "app window in $frame"
    # The clients are there.
    [ "$(pixel "$frame" 210 70)" = "255,0,0" ] || fail "xlogo missing in $frame"
    [ "$(pixel "$frame" 505 65)" = "0,255,0" ] || fail "xclock missing in $frame"
    [ "$(pixel "$frame" 860 100)" = "255,255,255" ] || fail "xeyes missing in $frame"
done
cp "$first" "$artifacts/frame00000000.png"

kill -TERM "$app_pid"
status=0
wait "$app_pid" || status=$?
[ "$status" -eq 0 ] || { cat "$work/app.log"; fail "app exited with $status after SIGTERM"; }
echo "PASS: $frames frames at a measured $rate fps, ${screen_w}x${screen_h}"
