#!/usr/bin/env bash
# The built-in WebP encoder through the Save tab of the real app: record the screen, choose the
# built-in encoder with the keyboard in the format choice (Tab from its list, End in each), export the
# whole recording lossless with a loop count and then lossy at a custom size, each through the
# save dialog; each output checked with webpmux (frames, durations, canvas, loop count) and the
# lossless one's first frame against the recorded frame's pixels; the choice is kept in the
# settings file. Usage: test_webp_builtin.sh path/to/vantelo   (DISPLAY set)
source "$(dirname "$0")/lib.sh"

saved="$E2E_ROOT/saved"
mkdir -p "$saved"
shots="${VANTELO_SCREENSHOT_DIR:-$E2E_ROOT/screenshots}"
mkdir -p "$shots"
helper_pids=()
webp_cleanup() {
    for pid in "${helper_pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    for pid in "${helper_pids[@]}"; do wait "$pid" 2>/dev/null || true; done
    e2e_cleanup
}
trap webp_cleanup EXIT
fail() {
    echo "FAIL: $*" >&2
    import -window root "$shots/webp-builtin-failure.png" 2>/dev/null &&
        echo "  screen at the failure: $shots/webp-builtin-failure.png" >&2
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
press() {
    xdotool windowfocus --sync "$main"
    xdotool key --clearmodifiers "$@"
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
    wait_for 120 test -f "$2" || fail "$2 was not saved"
    wait_for 60 has_new_alert || fail "no alert after saving $2"
    alert="$(new_alert)"
    xdotool windowfocus --sync "$alert"
    xdotool key Escape
    wait_for 20 window_gone "$alert" || fail "the alert did not close"
}
# webpmux's view of a WebP: "<canvas> <frames> <loop count> <total ms>".
webp_summary() {
    local info
    info="$(webpmux -info "$1")" || fail "webpmux cannot read $(basename "$1")"
    awk '/Canvas size/ { size = $3 "x" $5 } /Number of frames/ { gsub(/ /, "", $0); split($0, f, ":"); frames = f[2] }
         /Loop Count/ { loops = $NF } /^ *[0-9]+:/ { ms += $7 }
         END { print size, frames, loops, ms + 0 }' <<<"$info"
}

# Known layout of the Save tab, from the window's top-left.
custom_radio="38 112" width_field="130 139" loops_field="197 404" format_list="117 483"
app_window_count() { xdotool search --all --onlyvisible --pid "$APP_PID" --name '.*' 2>/dev/null | wc -l; }
more_windows_than() { [ "$(app_window_count)" -gt "$1" ]; }
# Opens the format list with the pointer and takes WebP, the second entry; the list keeps the focus.
choose_webp() {
    local before
    before="$(app_window_count)"
    click_at $format_list
    wait_for 10 more_windows_than "$before" || fail "the format list did not open"
    xdotool key Home Down Return
    wait_for 10 bash -c "[ \$(xdotool search --all --onlyvisible --pid $APP_PID --name '.*' 2>/dev/null | wc -l) -le $before ]" ||
        fail "the format list did not close"
}
field_enabled() { shoot_main; [ "$(pixel "$E2E_ROOT/main.png" $width_field)" = "255,255,255" ]; }
field_disabled() { shoot_main; [ "$(pixel "$E2E_ROOT/main.png" $width_field)" = "239,239,239" ]; }

xlogo -geometry 300x300+760+60 &
helper_pids+=($!)
xclock -update 1 -geometry 220x220+1120+60 &
helper_pids+=($!)
for client in xlogo xclock; do
    wait_visible "$client" 20 || fail "$client did not show"
done

start_app
main="$(wait_window Vantelo 30)"
[ -n "$main" ] || fail "no main window"
xdotool windowfocus --sync "$main"

# The full screen, with the pointer moving, until the title counts eight frames.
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
clip_ms=$(((frames * 2000 / rate + 1) / 2))

save_tab_open() { press ctrl+3; field_disabled; }
wait_for 60 save_tab_open || fail "the Save tab did not open with the original size"

# Loops 2; WebP in the format choice, Tab to its encoder list, End picks the built-in encoder;
# Tab to its mode, Home for lossless; Ctrl+Shift+S exports the WebP.
click_at $loops_field
xdotool key --clearmodifiers ctrl+a
xdotool type --delay 20 2
xdotool key Return
choose_webp
xdotool key Tab End Tab Home
shoot_main
cp "$E2E_ROOT/main.png" "$shots/webp-builtin-save-tab.png"
echo "screenshot: $shots/webp-builtin-save-tab.png"
xdotool key ctrl+shift+s
save_as "Select a folder to save the WebP image" "$saved/lossless.webp"
grep -q "built-in WebP export of $frames frames at 1440x900, lossless" "$E2E_ROOT/app.log" ||
    fail "the built-in lossless export did not run"
summary="$(webp_summary "$saved/lossless.webp")"
read -r size webp_frames loops ms <<<"$summary"
[ "$size" = 1440x900 ] && [ "$loops" = 2 ] && [ "$ms" = "$clip_ms" ] &&
    [ "$webp_frames" -ge 2 ] && [ "$webp_frames" -le "$frames" ] ||
    fail "lossless.webp: $summary, expected 1440x900, up to $frames frames, 2 loops, $clip_ms ms"
echo "webpmux lossless.webp: $summary"
# The first frame covers the canvas: the recording's first frame, pixel for pixel.
first_file="$(find "$HOME" -name frame00000000.png -print -quit)"
[ -n "$first_file" ] || fail "no recorded frame file"
webpmux -get frame 1 "$saved/lossless.webp" -o "$E2E_ROOT/first.webp" >/dev/null
dwebp -quiet "$E2E_ROOT/first.webp" -o "$E2E_ROOT/first.png"
differing="$(compare -metric AE "$E2E_ROOT/first.png" "$first_file" null: 2>&1 || true)"
[ "$differing" = 0 ] || fail "the lossless first frame differs from the recorded one in $differing pixels"
echo "lossless.webp: the first frame equals $(basename "$first_file")"
! pgrep -f "img2webp" -P "$APP_PID" >/dev/null || fail "img2webp ran for the built-in encoder"

# Lossy at 720 wide: Custom size, the width; then the mode list's End, and Export WebP.
click_at $custom_radio
wait_for 10 field_enabled || fail "Custom size did not enable the size fields"
click_at $width_field
xdotool key --clearmodifiers ctrl+a
xdotool type --delay 20 720
xdotool key Return
choose_webp
xdotool key Tab Tab End
xdotool key ctrl+shift+s
save_as "Select a folder to save the WebP image" "$saved/lossy.webp"
grep -q "built-in WebP export of $frames frames at 720x450, lossy (quality 75)" "$E2E_ROOT/app.log" ||
    fail "the built-in lossy export did not run"
summary="$(webp_summary "$saved/lossy.webp")"
read -r size webp_frames loops ms <<<"$summary"
[ "$size" = 720x450 ] && [ "$ms" = "$clip_ms" ] && [ "$webp_frames" -ge 2 ] ||
    fail "lossy.webp: $summary, expected 720x450 lasting $clip_ms ms"
echo "webpmux lossy.webp: $summary"

# The choice is kept in the settings file.
press ctrl+q
wait_for_exit 20
[ "$EXIT_STATUS" = 0 ] || fail "Ctrl+Q: exit status $EXIT_STATUS"
conf="$XDG_CONFIG_HOME/Vantelo/Vantelo.conf"
grep -qx 'Encoder=built-in' <(sed -n '/^\[WebP\]/,/^\[/p' "$conf") &&
    grep -qx 'Lossless=false' <(sed -n '/^\[WebP\]/,/^\[/p' "$conf") ||
    fail "the WebP options were not stored: $(cat "$conf")"
echo "PASS: $frames frames exported lossless and lossy with the built-in WebP encoder"
