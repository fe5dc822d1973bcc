#!/usr/bin/env bash
# The screen's resolution changes while recording (1920x1080 -> 1440x900 -> 1024x768 -> back):
# every frame keeps the first size, the later ones fitted in on black, and the recording
# exports to GIF and WebP. CTest starts this one's Xvfb at 1920x1080.
source "$(dirname "$0")/lib.sh"

read -r screen_width screen_height < <(xdpyinfo | awk '/dimensions:/ { split($2, a, "x"); print a[1], a[2] }')
[ "$screen_width" = 1920 ] && [ "$screen_height" = 1080 ] ||
    fail "needs a 1920x1080 X screen (VANTELO_XVFB_SIZE=1920x1080x24), not ${screen_width}x${screen_height}"
for mode in 1440x900 1024x768; do
    w=${mode%x*} h=${mode#*x}
    xrandr --newmode "$mode" 60 "$w" $((w + 8)) $((w + 16)) $((w + 24)) "$h" $((h + 1)) $((h + 2)) $((h + 3))
    xrandr --addmode screen "$mode"
done
xlogo -bg red -fg red -geometry 200x200+700+300 >/dev/null 2>&1 &
LOGO_PID=$!
trap 'xrandr --output screen --mode 1920x1080 >/dev/null 2>&1 || true; kill "$LOGO_PID" 2>/dev/null || true; e2e_cleanup' EXIT
pixel() {  # file x y -> "r,g,b"
    convert "$1" -format '%[fx:int(255*p{'"$2"','"$3"'}.r)],%[fx:int(255*p{'"$2"','"$3"'}.g)],%[fx:int(255*p{'"$2"','"$3"'}.b)]' info:
}
dimensions() { xdpyinfo | awk '/dimensions:/ { print $2 }'; }

start_app
wait_for 20 has_app_window Vantelo || fail "no main window: $(cat "$E2E_ROOT/app.log")"
win="$(app_window Vantelo)"
press() { xdotool windowfocus --sync "$win"; xdotool key --clearmodifiers "$@"; }

press ctrl+r
for mode in 1440x900 1024x768 1920x1080; do
    sleep 1  # the time at each size, not a wait for a condition
    xrandr --output screen --mode "$mode"
    wait_for 10 bash -c "[ \"\$(xdpyinfo | awk '/dimensions:/ { print \$2 }')\" = $mode ]" ||
        fail "the screen did not become $mode"
done
sleep 1
press ctrl+period
wait_for 60 grep -q "recording stopped" "$E2E_ROOT/app.log" || fail "Stop not seen: $(cat "$E2E_ROOT/app.log")"
line="$(grep "recording stopped" "$E2E_ROOT/app.log")"
frames=$(sed -E 's/.*: ([0-9]+) frames.*/\1/' <<<"$line")
rate=$(sed -E 's/.*rate ([0-9]+) fps.*/\1/' <<<"$line")
folder="$HOME/Documents/Kestrin"
wait_for 60 test -f "$folder/frame$(printf '%08d' $((frames - 1))).png" || fail "frames not written"
sizes="$(identify -format '%wx%h\n' "$folder"/frame*.png | sort | uniq -c | tr -s ' ')"
[ "$(identify -format '%wx%h\n' "$folder"/frame*.png | sort -u)" = 1920x1080 ] ||
    fail "frames of more than one size: $sizes"
# A frame from the 1024x768 stretch: fitted in at 1440x1080, centred; black bars left and right.
smallest=""
for f in "$folder"/frame*.png; do
    [ "$(pixel "$f" 100 540)" = "0,0,0" ] && [ "$(pixel "$f" 1819 540)" = "0,0,0" ] &&
        [ "$(pixel "$f" $((240 + 800 * 1440 / 1024)) $((400 * 1080 / 768)))" = "255,0,0" ] &&
        { smallest="$f"; break; }
done
[ -n "$smallest" ] || fail "no frame shows the 1024x768 screen fitted in on black"
cp "$smallest" "${VANTELO_SCREENSHOT_DIR:-$E2E_ROOT}/resolution-change-fitted-frame.png" 2>/dev/null || true
echo "recorded $frames frames at $rate fps, all 1920x1080 ($sizes)"

# Export: the Save tab's GIF (Ctrl+S) and WebP, each through its save dialog.
saved="$E2E_ROOT/saved"
mkdir -p "$saved"
export_to() {  # title path
    local dialog
    dialog="$(timeout 180 xdotool search --sync --all --onlyvisible --pid "$APP_PID" --name "^$1\$" | head -n 1)" ||
        fail "the save dialog '$1' did not appear: $(cat "$E2E_ROOT/app.log")"
    xdotool windowfocus --sync "$dialog"
    xdotool key --clearmodifiers ctrl+a
    xdotool type --delay 20 "$2"
    xdotool key Return
    wait_for 120 test -s "$2" || { screenshot export-failure; fail "$2 was not saved: $(cat "$E2E_ROOT/app.log")"; }
    # The success alert.
    local alert=""
    for _ in $(seq 1 100); do
        alert="$(xdotool search --all --onlyvisible --pid "$APP_PID" --name '^Vantelo$' 2>/dev/null | grep -vx "$win" | head -n 1 || true)"
        [ -n "$alert" ] && break
        sleep 0.1
    done
    [ -n "$alert" ] || fail "no alert after saving $2"
    xdotool windowfocus --sync "$alert"
    # Close, not Open Folder: with no file manager here, opening the folder is an error alert.
    xdotool key Escape
    wait_for 20 bash -c "! xdotool search --all --onlyvisible --pid $APP_PID --name '.*' 2>/dev/null | grep -qx $alert"
}
press ctrl+3
sleep 0.5  # the tab's layout settles; the next step waits for its dialog
press ctrl+s
export_to "Select a folder to save the GIF image" "$saved/resolution.gif"
gif="$(ffprobe -v error -count_frames -select_streams v:0 -show_entries stream=width,height,nb_read_frames -of csv=p=0 "$saved/resolution.gif")"
[[ "$gif" == 1920,1080,* ]] || fail "the GIF is $gif"
echo "GIF: $gif"
xdotool windowfocus --sync "$win"
eval "$(xdotool getwindowgeometry --shell "$win")"
xdotool mousemove $((X + 197)) $((Y + 404)) click 1
xdotool key --clearmodifiers ctrl+a
xdotool type --delay 20 0
xdotool key Tab
xdotool key space
export_to "Select a folder to save the WebP image" "$saved/resolution.webp"
webp="$(webpmux -info "$saved/resolution.webp" | awk '/Canvas size/ { print $3 "x" $5 } /Number of frames/ { print $NF }' | tr '\n' ' ')"
[[ "$webp" == "1920x1080 "* ]] || fail "the WebP is $webp"
echo "WebP: $webp"
cp "$saved/resolution.gif" "$saved/resolution.webp" "${VANTELO_SCREENSHOT_DIR:-$E2E_ROOT}/" 2>/dev/null || true
echo "PASS: a resolution change gives one frame size and both exports"
