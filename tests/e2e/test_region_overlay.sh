#!/usr/bin/env bash
# Region selection on a bare X server (no window manager, no compositor): the how-to dialog is
# answered, a corner handle is dragged with real pointer events and the rectangle confirmed; a
# second selection skips the dialog and ends with Escape. The overlay must show the screen
# through it unchanged. Usage: test_region_overlay.sh path/to/vantelo (DISPLAY set, else a private Xvfb is started).
set -euo pipefail

app="${1:?usage: $0 path/to/vantelo}"
if [ -z "${DISPLAY:-}" ]; then
    # No X server given: run under a private one.
    source_dir="${VANTELO_SOURCE_DIR:-$(cd "$(dirname "$0")/../.." && pwd)}"
    exec bash "$source_dir/tools/with-xvfb.sh" bash "$0" "$@"
fi
artifacts="${VANTELO_E2E_ARTIFACTS:-/tmp/vantelo-e2e}"
mkdir -p "$artifacts"

work="$(mktemp -d)"
pids=()
cleanup() {
    for pid in "${pids[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
    rm -rf "$work"
}
trap cleanup EXIT

export HOME="$work/home" XDG_CONFIG_HOME="$work/config" XDG_DOCUMENTS_DIR="$work/home/Documents"
export XDG_RUNTIME_DIR="$work/run"
export QT_QPA_PLATFORM=xcb
mkdir -p "$HOME/Documents" "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
settings="$XDG_CONFIG_HOME/Vantelo/Vantelo.conf"

fail() {
    echo "FAIL: $*" >&2
    [ -f "$work/app.log" ] && sed 's/^/  app: /' "$work/app.log" >&2
    exit 1
}

# The colour of one pixel of a screenshot, as "r,g,b".
pixel() {
    convert "$1" -format "%[fx:int(255*p{$2,$3}.r)],%[fx:int(255*p{$2,$3}.g)],%[fx:int(255*p{$2,$3}.b)]" info:
}

# How many pixels of the area w x h + x + y differ between two screenshots.
differing() {
    convert "$1" -crop "$3" +repage "$work/crop-a.png"
    convert "$2" -crop "$3" +repage "$work/crop-b.png"
    compare -metric AE "$work/crop-a.png" "$work/crop-b.png" null: 2>&1 || true
}

# The visible Vantelo window that covers the whole screen, if any.
overlay_window() {
    local id
    for id in $(xdotool search --onlyvisible --class Vantelo 2>/dev/null); do
        eval "$(xdotool getwindowgeometry --shell "$id")"
        if [ "$WIDTH" = 1440 ] && [ "$HEIGHT" = 900 ]; then
            echo "$id"
            return 0
        fi
    done
    return 1
}

# Waits up to $1 tenths of a second for the command to succeed.
wait_for() {
    local tries="$1"
    shift
    for _ in $(seq 1 "$tries"); do
        "$@" && return 0
        sleep 0.1
    done
    return 1
}

screen_shows() {  # screen_shows x y "r,g,b"
    import -window root "$work/probe.png"
    [ "$(pixel "$work/probe.png" "$1" "$2")" = "$3" ]
}

# True once two screenshots in a row are the same; the last is kept as stable.png.
screen_stable() {
    import -window root "$work/shot.png"
    if [ -f "$work/stable.png" ] && [ "$(differing "$work/stable.png" "$work/shot.png" 1440x900+0+0)" = 0 ]; then
        return 0
    fi
    mv "$work/shot.png" "$work/stable.png"
    return 1
}

# True when the area of the screen differs from the last stable screenshot.
area_changed() {
    import -window root "$work/shot.png"
    [ "$(differing "$work/stable.png" "$work/shot.png" "$1")" != 0 ]
}

# Something real on screen for the overlay to show through.
xlogo -geometry 400x400+920+150 &
pids+=($!)
timeout 10 xdotool search --sync --onlyvisible --class xlogo >/dev/null || fail "xlogo did not appear"

"$app" >"$work/app.log" 2>&1 &
app_pid=$!
pids+=("$app_pid")
main="$(timeout 20 xdotool search --sync --onlyvisible --class Vantelo | head -n 1)" ||
    fail "the main window did not appear"
[ "$(grep -c '=1' "$settings" 2>/dev/null)" -ge 1 ] || fail "the how-to flag was not stored as 1"
wait_for 50 screen_stable || fail "the screen did not settle"
cp "$work/stable.png" "$work/before.png"

# Region, from the menu's shortcut.
xdotool windowfocus --sync "$main"
xdotool key --clearmodifiers ctrl+shift+r
dialog="$(timeout 10 xdotool search --sync --onlyvisible --name '^How to Select a Region$' | head -n 1)" ||
    fail "the how-to dialog did not appear"
# "Don't show this again" with its shortcut; the press is repeated only when the dialog did
# not change at all, which happens when it arrives before the dialog takes the keyboard.
eval "$(xdotool getwindowgeometry --shell "$dialog")"
dialog_area="${WIDTH}x${HEIGHT}+${X}+${Y}"
wait_for 50 screen_stable || fail "the screen did not settle with the dialog"
ticked=no
for _ in 1 2 3 4 5; do
    xdotool windowfocus --sync "$dialog"
    xdotool key alt+d
    if wait_for 20 area_changed "$dialog_area"; then
        ticked=yes
        break
    fi
done
[ "$ticked" = yes ] || fail "the check box could not be ticked"
xdotool key Return  # OK, the default button
wait_for 100 overlay_window >/dev/null || fail "the overlay did not appear after the dialog"
grep -q '^Brellac_Tamsel_b_Show_Select_Region_How_To=0$' "$settings" ||
    fail "the don't-show-again choice was not stored: $(cat "$settings")"

# The initial rectangle (560, 330, 320, 240) from the lower-left is x 560..880, y 330..570 here.
wait_for 100 screen_shows 700 330 "0,0,255" || fail "no blue outline at the initial rectangle"
[ "$(pixel "$work/probe.png" 716 446)" = "255,0,0" ] || fail "no red confirm square"
[ "$(pixel "$work/probe.png" 877 327)" = "0,255,0" ] || fail "no green upper-right handle"

# Drag the upper-right handle from its centre to (1000, 200) with real pointer events.
xdotool mousemove 880 330 mousedown 1
xdotool mousemove 940 260
xdotool mousemove 1000 200 mouseup 1
wait_for 100 screen_shows 1005 192 "0,255,0" || fail "the upper-right handle did not follow the pointer"
cp "$work/probe.png" "$artifacts/region-overlay.png"
shot="$artifacts/region-overlay.png"
# Now the rectangle (560, 330, 445, 375): x 560..1005, y 195..570; centre square at 777..787 x 378..388.
[ "$(pixel "$shot" 700 195)" = "0,0,255" ] || fail "the outline's top edge did not move"
[ "$(pixel "$shot" 1005 400)" = "0,0,255" ] || fail "the outline's right edge did not move"
[ "$(pixel "$shot" 778 379)" = "255,0,0" ] || fail "the confirm square did not move to the centre"
[ "$(pixel "$shot" 782 383)" = "0,0,0" ] || fail "no black cross on the confirm square"
[ "$(pixel "$shot" 700 330)" = "$(pixel "$work/before.png" 700 330)" ] ||
    fail "the old outline is still shown"
# Inside the rectangle, and over xlogo beside it, the screen shows through unchanged.
# (Away from the main window, whose live preview changes from moment to moment.)
for area in 270x150+730+205 300x360+1015+160 500x300+20+580; do
    [ "$(differing "$work/before.png" "$shot" "$area")" = 0 ] ||
        fail "the overlay changed the screen beneath in $area"
done

# Confirm: the overlay goes away.
xdotool mousemove 782 383 click 1
for _ in $(seq 1 100); do
    overlay_window >/dev/null || break
    sleep 0.1
done
! overlay_window >/dev/null || fail "the overlay stayed after the confirm square was clicked"

# A short recording of the rectangle: its frames have the rectangle's size and show that part of
# the screen, without the main window that overlaps its left part.
xdotool windowfocus --sync "$main"
xdotool key --clearmodifiers ctrl+r
frames="$HOME/Documents/Kestrin"
wait_for_frames_stop() {
    # Stop once a second of preview has gone by, then wait for the writer to finish.
    sleep 1.2
    xdotool key --clearmodifiers ctrl+period
    for _ in $(seq 1 300); do
        grep -q "recording stopped" "$work/app.log" 2>/dev/null && break
        sleep 0.1
    done
}
wait_for_frames_stop
count="$(sed -n 's/.*recording stopped: \([0-9]*\) frames.*/\1/p' "$work/app.log" | tail -n 1)"
[ -n "$count" ] && [ "$count" -ge 1 ] || fail "the region recording logged no frames"
last=$(printf '%s/frame%08d.png' "$frames" $((count - 1)))
for _ in $(seq 1 300); do
    [ -f "$last" ] && break
    sleep 0.1
done
[ -f "$last" ] || fail "the region recording's frames were not written"
size="$(identify -format '%wx%h' "$frames/frame00000000.png")"
[ "$size" = "445x375" ] || fail "a region frame is $size, not the rectangle's 445x375"
# The part right of the main window: screen x 730..1005, y 195..570 is frame x 170..445.
convert "$work/before.png" -crop 275x375+730+195 +repage "$work/screen-part.png"
convert "$frames/frame00000000.png" -crop 275x375+170+0 +repage "$work/frame-part.png"
[ "$(compare -metric AE "$work/screen-part.png" "$work/frame-part.png" null: 2>&1)" = 0 ] ||
    fail "the region frame does not show that part of the screen"
cp "$frames/frame00000000.png" "$artifacts/region-frame.png"

# A second selection, from the Record tab again, goes straight to the overlay; Escape ends it.
xdotool windowfocus --sync "$main"
xdotool key --clearmodifiers ctrl+1
xdotool key --clearmodifiers ctrl+shift+r
wait_for 100 overlay_window >/dev/null || fail "the second selection showed no overlay"
! xdotool search --onlyvisible --name '^How to Select a Region$' >/dev/null ||
    fail "the how-to dialog came back"
xdotool key Escape
for _ in $(seq 1 100); do
    overlay_window >/dev/null || break
    sleep 0.1
done
! overlay_window >/dev/null || fail "Escape did not end the selection"

kill -TERM "$app_pid"
status=0
wait "$app_pid" || status=$?
[ "$status" = 0 ] || fail "vantelo ended with status $status after SIGTERM"
echo "region overlay: ok (screenshot: $artifacts/region-overlay.png)"
