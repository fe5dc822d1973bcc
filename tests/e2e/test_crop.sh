#!/usr/bin/env bash
# Crop on the real binary: record, Crop… (Ctrl+Shift+C), drag a rectangle on the Cut preview with
# the pointer, Return; the GIF (ffmpeg runs) and the WebP then have the crop's size at the Save
# tab's original size, checked with ffprobe and webpmux. kill -9 after the crop, Recover: the
# recovered recording exports cropped again.
# Usage: test_crop.sh /path/to/vantelo   (DISPLAY must name a running X server)
source "$(dirname "$0")/lib.sh"

frames_dir="$HOME/Documents/Kestrin"
state="$HOME/.local/state/vantelo"
mkdir -p "$HOME/Documents"
export LC_ALL=C.UTF-8 LANG=C.UTF-8 LANGUAGE=en

# A light desktop, so that what the crop leaves out shows dimmed, and a noise picture on it.
xsetroot -solid '#7fa7cf'
convert -size 320x240 xc: +noise Random "$E2E_ROOT/noise.png"
display -geometry +40+40 "$E2E_ROOT/noise.png" &
viewer=$!
trap 'kill "$viewer" 2>/dev/null || true; e2e_cleanup' EXIT
wait_for 30 xdotool search --onlyvisible --pid "$viewer" --name "^ImageMagick: " || fail "the noise image did not show"

frame_count() { find "$frames_dir" -name 'frame*.png' 2>/dev/null | wc -l; }
journal_count() { find "$state" -maxdepth 1 -name '*.vjournal' 2>/dev/null | wc -l; }
focus_main() { focus "$(app_window Vantelo)"; }
# The last crop the app applied, as WxH.
applied_crop() { sed -nE 's/.*crop ([0-9]+x[0-9]+) at .*/\1/p' "$E2E_ROOT/app.log" | tail -n 1; }

saved="$E2E_ROOT/saved"
mkdir -p "$saved"
# Answers the save dialog titled $1 with the path $2, then closes the success alert.
save_as() {
    local dialog alert
    dialog="$(wait_window "$1" 180)"
    [ -n "$dialog" ] || { cat "$E2E_ROOT/app.log"; fail "the save dialog '$1' did not appear"; }
    known="$(known_windows)"
    xdotool windowfocus --sync "$dialog"
    xdotool key --clearmodifiers ctrl+a
    xdotool type --delay 20 "$2"
    xdotool key Return
    wait_for 180 test -f "$2" || fail "$2 was not saved"
    wait_for 60 has_new_alert || fail "no alert after saving $2"
    alert="$(new_alert)"
    xdotool windowfocus --sync "$alert"
    xdotool key --clearmodifiers Escape
    wait_for 20 window_gone "$alert" || fail "the alert after saving $2 did not close"
}
# The Save tab (original size), then Export GIF (Ctrl+S) saved as $1.
export_gif() {
    focus_main
    xdotool key --clearmodifiers ctrl+3
    xdotool key --clearmodifiers ctrl+s
    save_as "Select a folder to save the GIF image" "$1"
}
# Export WebP: the loop field (known place from the window's top-left), Tab to the button, Space.
export_webp() {
    focus_main
    xdotool key --clearmodifiers ctrl+3
    geometry_of "$(app_window Vantelo)"
    xdotool mousemove $((WX + 197)) $((WY + 404)) click 1
    xdotool key --clearmodifiers Tab space
    save_as "Select a folder to save the WebP image" "$1"
}
gif_size() {
    ffprobe -v error -select_streams v:0 -show_entries stream=width,height -of csv=p=0:s=x "$1"
}
webp_size() {
    webpmux -info "$1" | sed -nE 's/^Canvas size: ([0-9]+) x ([0-9]+)$/\1x\2/p'
}

# 1. Record a few seconds, then Stop: the Cut tab opens.
start_app
wait_for 30 has_app_window Vantelo || { cat "$E2E_ROOT/app.log"; fail "no main window"; }
main="$(app_window Vantelo)"
focus "$main"
xdotool key --clearmodifiers ctrl+r
wait_for 10 test "$(journal_count)" -ge 1 || { cat "$E2E_ROOT/app.log"; fail "no journal while recording"; }
wait_for 60 title_counts_at_least "$main" 8 || fail "the title never counted 8 frames"
xdotool key --clearmodifiers ctrl+period
wait_for 60 grep -q "frames written" "$E2E_ROOT/app.log" || { cat "$E2E_ROOT/app.log"; fail "the save pass did not end"; }
recorded_size="$(identify -format '%wx%h' "$frames_dir/frame0.png" 2>/dev/null || true)"
[ -n "$recorded_size" ] || recorded_size="$(ffprobe -v error -show_entries stream=width,height -of csv=p=0:s=x "$(find "$frames_dir" -name 'frame*.png' | sort | head -n 1)")"
echo "recorded frames: $(frame_count) of $recorded_size"

# 2. Crop…, a rectangle dragged on the preview (the upper part of the Cut tab), Return.
focus_main
xdotool key --clearmodifiers ctrl+shift+c
geometry_of "$main"
cx=$((WX + WW / 2))
cy=$((WY + WH * 35 / 100))
xdotool mousemove $((cx - 110)) $((cy - 60))
xdotool mousedown 1
for step in 1 2 3 4 5 6; do
    xdotool mousemove $((cx - 110 + step * 37)) $((cy - 60 + step * 21))
    sleep 0.05
done
screenshot crop-dragging
xdotool mouseup 1
screenshot crop-dragged
xdotool key --clearmodifiers Return
wait_for 20 grep -q "crop [0-9]*x[0-9]* at" "$E2E_ROOT/app.log" || { cat "$E2E_ROOT/app.log"; fail "Return applied no crop"; }
crop="$(applied_crop)"
[ "$crop" != "$recorded_size" ] || fail "the crop is the whole frame"
echo "crop: $crop"
screenshot crop-applied

# 3. Both exports at the Save tab's original size have the crop's size.
export_gif "$saved/cropped.gif"
got="$(gif_size "$saved/cropped.gif")"
[ "$got" = "$crop" ] || fail "the GIF is $got, the crop $crop"
echo "ffprobe cropped.gif: $got"
export_webp "$saved/cropped.webp"
got="$(webp_size "$saved/cropped.webp")"
[ "$got" = "$crop" ] || fail "the WebP is $got, the crop $crop"
ffprobe -v error "$saved/cropped.webp" >/dev/null 2>&1 || true
echo "webpmux cropped.webp: $got"

# 4. kill -9, Recover (Return: the default button): the crop is there.
kill -KILL "$APP_PID"
wait_for_exit 10
start_app
wait_for 30 two_windows || { cat "$E2E_ROOT/app.log"; fail "no recovery question"; }
xdotool key --clearmodifiers Return
wait_for 60 grep -q "recovering" "$E2E_ROOT/app.log" || { cat "$E2E_ROOT/app.log"; fail "no recovery"; }
wait_for 120 grep -q "frames written" "$E2E_ROOT/app.log" || fail "the recovered frames were not written"
main="$(app_window Vantelo)"
export_gif "$saved/recovered.gif"
got="$(gif_size "$saved/recovered.gif")"
[ "$got" = "$crop" ] || fail "after Recover the GIF is $got, the crop was $crop"
echo "ffprobe recovered.gif: $got"

kill -TERM "$APP_PID"
wait_for_exit 30
echo "PASS"
