#!/usr/bin/env bash
# MP4 and WebM through the Save tab's format choice of the real app: record the screen, set a
# custom width, pick the format in the list, press its Export button, save through the dialog;
# each file read back with ffprobe for its codec, size and length. A picture of the Save tab
# with MP4 chosen is kept in VANTELO_SCREENSHOT_DIR.
# Usage: test_video_exports.sh path/to/vantelo   (DISPLAY set)
source "$(dirname "$0")/lib.sh"

shots="${VANTELO_SCREENSHOT_DIR:-$E2E_ROOT/screenshots}"
mkdir -p "$shots"
saved="$E2E_ROOT/saved"
mkdir -p "$saved"
helper_pids=()
video_cleanup() {
    for pid in "${helper_pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    for pid in "${helper_pids[@]}"; do wait "$pid" 2>/dev/null || true; done
    e2e_cleanup
}
trap video_cleanup EXIT
fail() {
    echo "FAIL: $*" >&2
    [ -f "$E2E_ROOT/app.log" ] && sed 's/^/  app: /' "$E2E_ROOT/app.log" >&2
    exit 1
}
set -E
trap 'fail "line $LINENO: \"$BASH_COMMAND\" failed"' ERR

shoot_main() {
    import -window root "$E2E_ROOT/root.png"
    geometry_of "$main"
    convert "$E2E_ROOT/root.png" -crop "${WW}x${WH}+${WX}+${WY}" +repage "$E2E_ROOT/main.png"
}
pixel() {
    convert "$1" -format "%[fx:int(255*p{$2,$3}.r+0.5)],%[fx:int(255*p{$2,$3}.g+0.5)],%[fx:int(255*p{$2,$3}.b+0.5)]" info:
}
click_at() {
    geometry_of "$main"
    xdotool mousemove $((WX + $1)) $((WY + $2)) click 1
}
save_as() {  # dialog title, path
    local dialog alert
    dialog="$(wait_window "$1" 180)"
    [ -n "$dialog" ] || fail "the save dialog '$1' did not appear"
    known="$(known_windows)"
    xdotool windowfocus --sync "$dialog"
    xdotool key --clearmodifiers ctrl+a
    xdotool type --delay 20 "$2"
    xdotool key Return
    wait_for 60 test -f "$2" || fail "$2 was not saved"
    wait_for 60 has_new_alert || fail "no alert after saving $2"
    alert="$(new_alert)"
    xdotool windowfocus --sync "$alert"
    xdotool key Escape
    wait_for 20 window_gone "$alert" || fail "the alert did not close"
}
# Codec, size and length as ffprobe reads them; the length within a frame of frames / rate.
expect_video() {  # file codec width height frames rate
    local got length
    got="$(ffprobe -v error -select_streams v:0 -show_entries stream=codec_name,width,height \
        -of csv=p=0 "$1" | tr ',' ' ')"
    [ "$got" = "$2 $3 $4" ] || fail "$(basename "$1"): ffprobe says '$got', expected '$2 $3 $4'"
    length="$(ffprobe -v error -show_entries format=duration -of csv=p=0 "$1")"
    awk -v l="$length" -v n="$5" -v r="$6" 'BEGIN { d = l - n / r; exit !(d <= 1 / r && -d <= 1 / r) }' ||
        fail "$(basename "$1"): lasts $length s, $5 frames at $6 fps"
    echo "ffprobe $(basename "$1"): $2 ${3}x$4, $length s for $5 frames at $6 fps"
}

# Known layout of the Save tab, from the window's top-left.
custom_radio="38 112" width_field="130 139" format_list="117 483" format_export="619 483"
app_window_count() { xdotool search --all --onlyvisible --pid "$APP_PID" --name '.*' 2>/dev/null | wc -l; }
more_windows_than() { [ "$(app_window_count)" -gt "$1" ]; }
# Opens the format list with the pointer and takes the entry that many down from the top.
choose_format() {
    local before
    before="$(app_window_count)"
    click_at $format_list
    wait_for 10 more_windows_than "$before" || fail "the format list did not open"
    xdotool key Home
    for ((k = 0; k < $1; k++)); do xdotool key Down; done
    xdotool key Return
    wait_for 10 bash -c "[ \$(xdotool search --all --onlyvisible --pid $APP_PID --name '.*' 2>/dev/null | wc -l) -le $before ]" ||
        fail "the format list did not close"
}
field_enabled() { shoot_main; [ "$(pixel "$E2E_ROOT/main.png" $width_field)" = "255,255,255" ]; }
field_disabled() { shoot_main; [ "$(pixel "$E2E_ROOT/main.png" $width_field)" = "239,239,239" ]; }

xlogo -geometry 300x300+760+60 &
helper_pids+=($!)
wait_visible xlogo 20 || fail "xlogo did not show"

start_app
main="$(wait_window Vantelo 30)"
[ -n "$main" ] || fail "no main window"
xdotool windowfocus --sync "$main"

press ctrl+r
eight_frames() {
    xdotool mousemove $((200 + RANDOM % 400)) $((600 + RANDOM % 200))
    title_counts_at_least "$main" 8
}
wait_for 60 eight_frames || fail "the title never counted eight frames: $(xdotool getwindowname "$main")"
press ctrl+period
wait_for 120 grep -q 'recording stopped' "$E2E_ROOT/app.log" || fail "Stop was not seen"
frames=$(grep 'recording stopped' "$E2E_ROOT/app.log" | tail -n 1 | sed -E 's/.*: ([0-9]+) frames.*/\1/')
rate=$(grep 'recording stopped' "$E2E_ROOT/app.log" | tail -n 1 | sed -E 's/.*measured rate ([0-9]+) fps.*/\1/')
echo "recorded $frames frames at $rate fps"

save_tab_open() { press ctrl+3; field_disabled; }
wait_for 60 save_tab_open || fail "the Save tab did not open with the original size"

# A width of 721: the height follows to 451, and 4:2:0 makes both even.
click_at $custom_radio
wait_for 10 field_enabled || fail "Custom size did not enable the size fields"
click_at $width_field
xdotool key --clearmodifiers ctrl+a
xdotool type --delay 20 721
xdotool key Return

choose_format 2
shoot_main
cp "$E2E_ROOT/main.png" "$shots/video-exports-save-tab.png"
echo "screenshot: $shots/video-exports-save-tab.png"
click_at $format_export
save_as "Select a folder to save the MP4 video" "$saved/clip.mp4"
expect_video "$saved/clip.mp4" h264 720 450 "$frames" "$rate"
grep -q "mp4 export of $frames frames at 721x451" "$E2E_ROOT/app.log" || fail "no MP4 export in the log"

xdotool windowfocus --sync "$main"
choose_format 3
click_at $format_export
save_as "Select a folder to save the WebM video" "$saved/clip.webm"
expect_video "$saved/clip.webm" vp9 720 450 "$frames" "$rate"

press ctrl+q
wait_for_exit 20
[ "$EXIT_STATUS" = 0 ] || fail "Ctrl+Q: exit status $EXIT_STATUS"
echo "PASS: $frames frames exported as MP4 and WebM from the format choice"
