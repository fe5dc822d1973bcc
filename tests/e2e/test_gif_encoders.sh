#!/usr/bin/env bash
# Both GIF encoders through the Save tab of the real app: record the screen, then export the
# whole recording once with the ffmpeg runs at the original size and once with the built-in
# encoder at a custom size, each chosen in the Encoder list with the pointer and saved through
# the save dialog; each output checked with ffprobe; the choice is kept in the settings file.
# A picture of the Save tab with the built-in encoder chosen is kept in VANTELO_SCREENSHOT_DIR.
# Usage: test_gif_encoders.sh path/to/vantelo   (DISPLAY set)
source "$(dirname "$0")/lib.sh"

shots="${VANTELO_SCREENSHOT_DIR:-$E2E_ROOT/screenshots}"
mkdir -p "$shots"
saved="$E2E_ROOT/saved"
mkdir -p "$saved"
helper_pids=()
encoders_cleanup() {
    for pid in "${helper_pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    for pid in "${helper_pids[@]}"; do wait "$pid" 2>/dev/null || true; done
    e2e_cleanup
}
trap encoders_cleanup EXIT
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
    wait_for 60 test -f "$2" || fail "$2 was not saved"
    wait_for 60 has_new_alert || fail "no alert after saving $2"
    alert="$(new_alert)"
    xdotool windowfocus --sync "$alert"
    # Close, not Open Folder: with no file manager here, opening the folder is an error alert.
    xdotool key Escape
    wait_for 20 window_gone "$alert" || fail "the alert did not close"
}
probe() {  # file
    ffprobe -v error -count_frames -select_streams v:0 \
        -show_entries stream=width,height,nb_read_frames -of csv=p=0 "$1" | tr ',' ' '
}
expect_probe() {  # file width height frames
    local got
    got="$(probe "$1")"
    [ "$got" = "$2 $3 $4" ] || fail "$(basename "$1"): ffprobe says '$got', expected '$2 $3 $4'"
    echo "ffprobe $(basename "$1"): ${2}x$3, $4 frames"
}
# The built-in encoder stores no frame that shows nothing new (its delay lengthens the one
# before), so a still stretch of the recording takes fewer frames.
expect_probe_at_most() {  # file width height frames
    local got width height stored
    got="$(probe "$1")"
    read -r width height stored <<<"$got"
    [ "$width $height" = "$2 $3" ] && [ "$stored" -ge 1 ] && [ "$stored" -le "$4" ] ||
        fail "$(basename "$1"): ffprobe says '$got', expected $2 $3 and 1 to $4 frames"
    echo "ffprobe $(basename "$1"): ${2}x$3, $stored of $4 frames stored"
}
# No delay under 2 hundredths (viewers show 0 or 1 as 10), and the delays add up to the frames'
# length at the recording's rate within a frame (ffmpeg shows its last frame as long as the one
# before it).
expect_delays() {  # file frames rate
    local delays total
    delays="$(ffprobe -v error -select_streams v:0 -show_entries packet=duration -of csv=p=0 "$1" | tr '\n' ' ')"
    total=0
    for d in $delays; do
        [ "$d" -ge 2 ] || fail "$(basename "$1"): a delay of $d hundredths: $delays"
        total=$((total + d))
    done
    local clip=$((($2 * 200 / $3 + 1) / 2)) frame=$(((100 + $3 - 1) / $3))
    [ $((total - clip)) -le "$frame" ] && [ $((clip - total)) -le "$frame" ] ||
        fail "$(basename "$1"): delays add up to $total hundredths, the clip lasts $clip"
    echo "delays $(basename "$1"): $total hundredths for a clip of $clip"
}

# Known layout of the Save tab, from the window's top-left (the row of the Export GIF button).
encoder_combo="150 337" custom_radio="38 112" width_field="130 139"
app_window_count() { xdotool search --all --onlyvisible --pid "$APP_PID" --name '.*' 2>/dev/null | wc -l; }
more_windows_than() { [ "$(app_window_count)" -gt "$1" ]; }
# Opens the Encoder list with the pointer and takes its first (Home) or last (End) entry.
choose_encoder() {
    local before
    before="$(app_window_count)"
    click_at $encoder_combo
    wait_for 10 more_windows_than "$before" || fail "the Encoder list did not open"
    xdotool key "$1" Return
    wait_for 10 bash -c "[ \$(xdotool search --all --onlyvisible --pid $APP_PID --name '.*' 2>/dev/null | wc -l) -le $before ]" ||
        fail "the Encoder list did not close"
}
# The dither box's check mark is drawn dark when the box is enabled.
dither_dark() { shoot_main; convert "$E2E_ROOT/main.png" -crop 12x12+232+331 +repage -format '%[fx:minima.r<0.3]' info: | grep -qx 1; }
dither_light() { ! dither_dark; }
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
counted="$(title_frames "$main")"
press ctrl+period
wait_for 120 grep -q 'recording stopped' "$E2E_ROOT/app.log" || fail "Stop was not seen"
frames=$(grep 'recording stopped' "$E2E_ROOT/app.log" | tail -n 1 | sed -E 's/.*: ([0-9]+) frames.*/\1/')
[ "$frames" -ge "$counted" ] || fail "$frames frames recorded, the title had counted $counted"
rate=$(grep 'recording stopped' "$E2E_ROOT/app.log" | tail -n 1 | sed -E 's/.*measured rate ([0-9]+) fps.*/\1/')
echo "recorded $frames frames at $rate fps"

# The Save tab opens once the frames are written (until then Ctrl+3 is refused).
save_tab_open() { press ctrl+3; field_disabled; }
wait_for 60 save_tab_open || fail "the Save tab did not open with the original size"

# The ffmpeg runs (the default) at the original size; the dither box is off for them.
choose_encoder Home
wait_for 10 dither_light || fail "the dither box is enabled for the ffmpeg runs"
press ctrl+s
save_as "Select a folder to save the GIF image" "$saved/ffmpeg.gif"
expect_probe "$saved/ffmpeg.gif" 1440 900 "$frames"
expect_delays "$saved/ffmpeg.gif" "$frames" "$rate"
! grep -q 'built-in GIF export' "$E2E_ROOT/app.log" || fail "the ffmpeg choice ran the built-in encoder"

# The built-in encoder at a custom width (the height follows).
xdotool windowfocus --sync "$main"
choose_encoder End
wait_for 10 dither_dark || fail "the dither box is not enabled for the built-in encoder"
click_at $custom_radio
wait_for 10 field_enabled || fail "Custom size did not enable the size fields"
click_at $width_field
xdotool key --clearmodifiers ctrl+a
xdotool type --delay 20 720
xdotool key Return
shoot_main
cp "$E2E_ROOT/main.png" "$shots/gif-encoders-save-tab.png"
echo "screenshot: $shots/gif-encoders-save-tab.png"
press ctrl+s
save_as "Select a folder to save the GIF image" "$saved/built-in.gif"
expect_probe_at_most "$saved/built-in.gif" 720 450 "$frames"
expect_delays "$saved/built-in.gif" "$frames" "$rate"
grep -q "built-in GIF export of $frames frames at 720x450" "$E2E_ROOT/app.log" ||
    fail "the built-in choice did not run the built-in encoder"

# The choice is kept in the settings file.
press ctrl+q
wait_for_exit 20
[ "$EXIT_STATUS" = 0 ] || fail "Ctrl+Q: exit status $EXIT_STATUS"
grep -qx 'Encoder=built-in' "$XDG_CONFIG_HOME/Vantelo/Vantelo.conf" ||
    fail "GIF/Encoder not stored: $(cat "$XDG_CONFIG_HOME/Vantelo/Vantelo.conf")"
echo "PASS: $frames frames exported with the ffmpeg runs and with the built-in encoder"
