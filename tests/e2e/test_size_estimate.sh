#!/usr/bin/env bash
# The Save tab's size estimate, Fit GIF Under and Copy to Clipboard on the real app: record the
# screen, see the GIF's estimate change when the width changes, make a GIF under 1 MB with Fit
# GIF Under, and put it on the clipboard from the success alert, where another program finds it
# after the alert has closed.
# Usage: test_size_estimate.sh path/to/vantelo   (DISPLAY set; VANTELO_CLIPBOARD_PROBE names
# clipboard_probe)
source "$(dirname "$0")/lib.sh"

probe="${VANTELO_CLIPBOARD_PROBE:?VANTELO_CLIPBOARD_PROBE names clipboard_probe}"
saved="$E2E_ROOT/saved"
mkdir -p "$saved"
helper_pids=()
estimate_cleanup() {
    for pid in "${helper_pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    for pid in "${helper_pids[@]}"; do wait "$pid" 2>/dev/null || true; done
    e2e_cleanup
}
trap estimate_cleanup EXIT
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
# Known layout of the Save tab, from the window's top-left.
original_radio="38 86" custom_radio="38 112" width_field="130 139"
field_enabled() { shoot_main; [ "$(pixel "$E2E_ROOT/main.png" $width_field)" = "255,255,255" ]; }
field_disabled() { shoot_main; [ "$(pixel "$E2E_ROOT/main.png" $width_field)" = "239,239,239" ]; }
# The GIF estimates the app has shown so far, oldest first.
gif_estimates() { sed -nE 's/.*size estimate for GIF: ([0-9]+) bytes.*/\1/p' "$E2E_ROOT/app.log"; }
estimate_count_above() { [ "$(gif_estimates | wc -l)" -gt "$1" ]; }

# Noise over the whole screen: even its first frame is over 1 MB as a GIF, so Fit GIF Under
# has to look for smaller settings.
convert -size 1440x900 xc: +noise Random "$E2E_ROOT/noise.png"
display -geometry +0+0 "$E2E_ROOT/noise.png" &
helper_pids+=($!)
xclock -update 1 -geometry 300x300+700+80 &
helper_pids+=($!)
for client in display xclock; do
    wait_visible "$client" 20 || fail "$client did not show"
done

start_app
main="$(wait_window Vantelo 30)"
[ -n "$main" ] || fail "no main window"
press ctrl+r
twenty_frames() {
    xdotool mousemove $((200 + RANDOM % 800)) $((100 + RANDOM % 600))
    title_counts_at_least "$main" 20
}
wait_for 90 twenty_frames || fail "the title never counted twenty frames"
press ctrl+period
wait_for 120 grep -q 'recording stopped' "$E2E_ROOT/app.log" || fail "Stop was not seen"

save_tab_open() { press ctrl+3; field_disabled; }
wait_for 60 save_tab_open || fail "the Save tab did not open"
wait_for 120 estimate_count_above 0 || fail "no GIF estimate at the original size"
first="$(gif_estimates | tail -n 1)"
echo "estimate at the original size: $first bytes"

# A quarter of the width: the estimate follows.
click_at $custom_radio
wait_for 10 field_enabled || fail "Custom size did not enable the size fields"
count="$(gif_estimates | wc -l)"
click_at $width_field
xdotool key --clearmodifiers ctrl+a
xdotool type --delay 20 360
xdotool key Return
wait_for 120 estimate_count_above "$count" || fail "no new estimate after the width changed"
second="$(gif_estimates | tail -n 1)"
echo "estimate at 360 pixels wide: $second bytes"
[ "$second" -lt "$first" ] || fail "the estimate did not shrink with the width ($first -> $second)"

# Fit GIF Under 1 MB, from the original size again.
click_at $original_radio
wait_for 10 field_disabled || fail "Original size did not come back"
press ctrl+shift+g
question="$(wait_window "Fit GIF Under a Size" 20)"
[ -n "$question" ] || fail "Fit GIF Under did not ask for the size"
xdotool windowfocus --sync "$question"
xdotool key --clearmodifiers ctrl+a
xdotool type --delay 20 1
xdotool key Return
dialog="$(wait_window "Select a folder to save the GIF image" 400)"
[ -n "$dialog" ] || fail "no save dialog after Fit GIF Under"
known="$(known_windows)"
xdotool windowfocus --sync "$dialog"
xdotool key --clearmodifiers ctrl+a
xdotool type --delay 20 "$saved/fit.gif"
xdotool key Return
wait_for 60 test -f "$saved/fit.gif" || fail "fit.gif was not saved"
bytes=$(stat -c %s "$saved/fit.gif")
[ "$bytes" -le 1000000 ] || fail "Fit GIF Under 1 MB made $bytes bytes"
[ "$(ffprobe -v error -select_streams v:0 -show_entries stream=codec_name -of csv=p=0 "$saved/fit.gif")" = gif ] ||
    fail "fit.gif is no GIF"
grep -E 'fitted: [0-9]+ bytes' "$E2E_ROOT/app.log" | tail -n 1 | sed 's/^.*fitted/fitted/'

# Copy to Clipboard on the success alert: the button after Open Folder.
wait_for 60 has_new_alert || fail "no success alert"
alert="$(new_alert)"
xdotool windowfocus --sync "$alert"
xdotool key Tab space
wait_for 20 window_gone "$alert" || fail "the alert did not close"
clipboard="$("$probe")"
echo "$clipboard" | sed 's/^/clipboard: /'
grep -qx "format text/uri-list" <<<"$clipboard" || fail "no text/uri-list on the clipboard"
grep -qx "url file://$saved/fit.gif" <<<"$clipboard" || fail "the clipboard does not name fit.gif"
grep -qx "bytes image/gif $bytes" <<<"$clipboard" || fail "the clipboard does not hold the GIF's bytes"

press ctrl+q
wait_for_exit 20
[ "$EXIT_STATUS" = 0 ] || fail "Ctrl+Q: exit status $EXIT_STATUS"
echo "PASS: estimates $first -> $second bytes, Fit GIF Under 1 MB made $bytes bytes, on the clipboard"
