#!/usr/bin/env bash
# The whole workflow as a person meets it, driven only through the app's own windows with real
# pointer and key events: record the full screen, stop, trim both handles (pointer drags, then
# Tab and the arrow keys), play and stop, export the GIF at the original size and at a custom
# size, export the WebP with a loop count, each through the save dialog; then record a region
# and export its GIF. Every output is checked with ffprobe / webpmux, and one picture of each tab
# is kept in VANTELO_SCREENSHOT_DIR.
# Usage: test_workflow.sh path/to/vantelo   (DISPLAY set)
# VANTELO_E2E_WM=openbox first starts openbox on the display; the default, "none", runs bare.
source "$(dirname "$0")/lib.sh"

wm_mode="${VANTELO_E2E_WM:-none}"
case "$wm_mode" in
    none) shot_prefix=workflow ;;
    openbox) shot_prefix=workflow-openbox ;;
    *) fail "unknown VANTELO_E2E_WM '$wm_mode' (none or openbox)" ;;
esac
shots="${VANTELO_SCREENSHOT_DIR:-$E2E_ROOT/screenshots}"
mkdir -p "$shots"
saved="$E2E_ROOT/saved images"
mkdir -p "$saved"

helper_pids=()
workflow_cleanup() {
    for pid in "${helper_pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    for pid in "${helper_pids[@]}"; do wait "$pid" 2>/dev/null || true; done
    e2e_cleanup
}
trap workflow_cleanup EXIT

fail() {
    echo "FAIL ($wm_mode): $*" >&2
    if [ -n "${VANTELO_SCREENSHOT_DIR:-}" ] &&
        import -window root "$shots/$shot_prefix-failure.png" 2>/dev/null; then
        echo "  screen at the failure: $shots/$shot_prefix-failure.png" >&2
    fi
    [ -f "$E2E_ROOT/app.log" ] && sed 's/^/  app: /' "$E2E_ROOT/app.log" >&2
    exit 1
}
# Any other command that fails ends the run with its line, not silently.
set -E
trap 'fail "line $LINENO: \"$BASH_COMMAND\" failed"' ERR
step() { echo "[$wm_mode ${SECONDS}s] $*"; }

# --- Windows -------------------------------------------------------------------------------

wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }

# Gives a window the keyboard: through the window manager when there is one.
focus() {
    if [ "$wm_mode" = none ]; then
        xdotool windowfocus --sync "$1"
    else
        xdotool windowactivate --sync "$1"
    fi
}

# The app's full-screen window: the region overlay.
overlay_window() {
    local id
    for id in $(xdotool search --all --onlyvisible --pid "$APP_PID" --class Vantelo 2>/dev/null); do
        geometry_of "$id"
        [ "$WW" = 1440 ] && [ "$WH" = 900 ] && { echo "$id"; return 0; }
    done
    return 1
}
has_overlay() { [ -n "$(overlay_window)" ]; }
no_overlay() { ! has_overlay; }

# --- Pictures ------------------------------------------------------------------------------

# The main window as on screen now, in $E2E_ROOT/main.png (window coordinates).
shoot_main() {
    import -window root "$E2E_ROOT/root.png"
    geometry_of "$main"
    convert "$E2E_ROOT/root.png" -crop "${WW}x${WH}+${WX}+${WY}" +repage "$E2E_ROOT/main.png"
}
keep_shot() {
    cp "$E2E_ROOT/main.png" "$shots/$shot_prefix-$1.png"
    echo "screenshot: $shots/$shot_prefix-$1.png"
}
pixel() {  # file x y -> "r,g,b"
    convert "$1" -format "%[fx:int(255*p{$2,$3}.r+0.5)],%[fx:int(255*p{$2,$3}.g+0.5)],%[fx:int(255*p{$2,$3}.b+0.5)]" info:
}
# Pixels of the area (WxH+X+Y) within a few percent of the colour.
count_colour() {  # file area colour
    convert "$1" -crop "$2" +repage -fuzz 8% -fill black +opaque "$3" -fill white -opaque "$3" \
        -format '%[fx:int(mean*w*h+0.5)]' info:
}

preview_live() {
    shoot_main
    # The preview's middle holds the clients' white.
    [ "$(convert "$E2E_ROOT/main.png" -crop 60%x50%+40+70 -format '%[fx:maxima.r>0.9]' info:)" = 1 ]
}
# The Record button's red dot greys out while a recording runs.
record_dot_count() {
    shoot_main
    count_colour "$E2E_ROOT/main.png" "${WW}x70+0+$((WH - 70))" "rgb(214,59,59)"
}
recording_runs() { [ "$(record_dot_count)" -lt 5 ]; }
recording_idle() { [ "$(record_dot_count)" -ge 20 ]; }

# The range control, found by its green band (full selection): RX, RW, RY (a row through it).
find_range() {
    shoot_main
    local box
    box="$(convert "$E2E_ROOT/main.png" -fill black +opaque '#00FF00' -format '%@' info: 2>/dev/null)"
    [[ "$box" =~ ^([0-9]+)x([0-9]+)\+([0-9]+)\+([0-9]+)$ ]] || return 1
    local bw=${BASH_REMATCH[1]} bh=${BASH_REMATCH[2]} bx=${BASH_REMATCH[3]} by=${BASH_REMATCH[4]}
    [ "$bw" -gt 200 ] && [ "$bh" -ge 10 ] || return 1
    # The band lies between the handles, 10 pixels wide each.
    RX=$((bx - 10)) RW=$((bw + 20)) RY=$((by + bh / 2))
    # Both handles red at the ends.
    [ "$(pixel "$E2E_ROOT/main.png" $((RX + 2)) "$RY")" = "255,0,0" ] &&
        [ "$(pixel "$E2E_ROOT/main.png" $((RX + RW - 3)) "$RY")" = "255,0,0" ]
}
# The colour along the range's row as one letter a pixel: R red, G green, B blue, . other.
range_row() {
    shoot_main
    convert "$E2E_ROOT/main.png" -crop "${RW}x1+${RX}+${RY}" +repage -depth 8 txt:- |
        awk 'NR > 1 { c = $3; l = "."
                      if (c == "#FF0000") l = "R"; else if (c == "#00FF00") l = "G"
                      else if (c == "#0000FF") l = "B"
                      printf "%s", l } END { print "" }'
}
# True when the lower handle starts $1 and the upper one ends $2 pixels into the range: red
# handles, green between them, gray before the lower one, no playhead.
handles_px() {
    local row lo=$1 hi=$2
    row="$(range_row)"
    [ "${row:lo + 2:1}" = R ] && [ "${row:hi - 3:1}" = R ] && [[ "$row" != *B* ]] &&
        [ "${row:(lo + hi) / 2:1}" = G ] || return 1
    [ "$lo" -lt 10 ] || [ "${row:2:1}" = . ]
}
# The same for the handles at frames $1 and $2 of $3.
handles_at() { handles_px $(($1 * RW / $3)) $(($2 * RW / $3)); }
playhead_shown() { [[ "$(range_row)" == *B* ]]; }

# The pointer x (window coordinates) that selects frame $1 of $2 with a handle: the middle
# of the stretch of the range whose percentage rounds up to that frame.
x_for_frame() { echo $((RX + ((2 * $1 - 1) * RW + $2) / (2 * $2))); }

# Drags with real pointer events from (x1, y) to (x2, y), window coordinates, in small steps.
drag() {
    local x1=$1 x2=$2 y=$3 step x
    geometry_of "$main"
    xdotool mousemove $((WX + x1)) $((WY + y))
    xdotool mousedown 1
    step=$(((x2 - x1) / 6))
    for i in 1 2 3 4 5; do
        x=$((x1 + i * step))
        xdotool mousemove $((WX + x)) $((WY + y))
    done
    xdotool mousemove $((WX + x2)) $((WY + y))
    xdotool mouseup 1
}
click_at() {  # window coordinates of the main window
    geometry_of "$main"
    xdotool mousemove $((WX + $1)) $((WY + $2)) click 1
}
press() {  # keys for the main window
    focus "$main"
    xdotool key --clearmodifiers "$@"
}

# --- Saving --------------------------------------------------------------------------------

# Answers the save dialog titled $1 with the path $2, then closes the success alert.
save_as() {
    local dialog alert known
    dialog="$(wait_window "$1" 180)"
    [ -n "$dialog" ] || fail "the save dialog '$1' did not appear"
    known="$(known_windows)"
    focus "$dialog"
    # The file-name field has the keyboard, its suggested name selected.
    xdotool key --clearmodifiers ctrl+a
    xdotool type --delay 20 "$2"
    xdotool key Return
    wait_for 60 test -f "$2" || fail "$2 was not saved"
    wait_for 60 has_new_alert || fail "no alert after saving $2"
    alert="$(new_alert)"
    focus "$alert"
    # Escape is its Close; Return would open the folder in a file manager.
    xdotool key Escape
    wait_for 20 window_gone "$alert" || fail "the alert did not close"
    wait_for 20 window_gone "$dialog" || fail "the save dialog stayed"
}

# "width height frames" of an image file.
probe() {
    ffprobe -v error -count_frames -select_streams v:0 \
        -show_entries stream=width,height,nb_read_frames -of csv=p=0 "$1" | tr ',' ' '
}
expect_probe() {  # file width height frames
    local got
    got="$(probe "$1")"
    [ "$got" = "$2 $3 $4" ] || fail "$(basename "$1"): ffprobe says '$got', expected '$2 $3 $4'"
    echo "ffprobe $(basename "$1"): ${2}x$3, $4 frames"
}

# Records about two seconds from the main window's Record tab; sets FRAMES and RATE.
record_two_seconds() {
    press ctrl+r
    wait_for 20 recording_runs || fail "Ctrl+R did not start a recording"
    local start_ns=$(date +%s%N) step=0
    # xeyes steps to and fro so that consecutive frames differ and the WebP keeps its animation
    # (img2webp merges identical frames); it ends where it started.
    while [ $(($(date +%s%N) - start_ns)) -lt 2000000000 ]; do
        step=$((step + 1))
        xdotool windowmove "$eyes" $((600 + (step % 2) * 40)) 360
        sleep 0.05
    done
    xdotool windowmove "$eyes" 600 360
    press ctrl+period
    local stops=$1
    wait_for 120 bash -c "[ \$(grep -c 'recording stopped' '$E2E_ROOT/app.log') -ge $stops ]" ||
        fail "Stop was not seen"
    local line
    line="$(grep 'recording stopped' "$E2E_ROOT/app.log" | tail -n 1)"
    FRAMES=$(sed -E 's/.*: ([0-9]+) frames.*/\1/' <<<"$line")
    RATE=$(sed -E 's/.*rate ([0-9]+) fps.*/\1/' <<<"$line")
    step "recorded $FRAMES frames at $RATE fps"
}

# --- The workflow --------------------------------------------------------------------------

# Every wait has its own bound; this one keeps the whole run under three minutes.
trap 'fail "the workflow took longer than 170 s"' TERM
(for _ in $(seq 1 170); do sleep 1; done; kill -TERM $$) >/dev/null 2>&1 &
helper_pids+=($!)

if [ "$wm_mode" = openbox ]; then
    openbox --sm-disable >"$E2E_ROOT/openbox.log" 2>&1 &
    helper_pids+=($!)
    wait_for 30 wm_running || fail "openbox did not take the screen"
    step "openbox runs"
fi

# Clients beside the app's window, and a clock inside the region the overlay starts with.
xlogo -geometry 300x300+760+60 &
helper_pids+=($!)
xclock -update 1 -geometry 220x220+1120+60 &
helper_pids+=($!)
xeyes -geometry 200x180+600+360 &
helper_pids+=($!)
for client in xlogo xclock xeyes; do
    wait_visible "$client" 20 || fail "$client did not show"
done
eyes="$(xdotool search --onlyvisible --class xeyes | head -n 1)"

start_app
main="$(wait_window Vantelo 30)"
[ -n "$main" ] || fail "no main window"
focus "$main"
geometry_of "$main"
step "main window ${WW}x${WH}+${WX}+${WY}"

# Record tab: the live preview shows the screen.
wait_for 30 preview_live || fail "the live preview stays black"
keep_shot record

# Full screen (the default, chosen again with its shortcut), about two seconds.
press ctrl+f
record_two_seconds 1
wait_for 60 find_range || fail "the Cut tab with its range did not open after Stop"
n=$FRAMES
[ "$n" -ge 6 ] || fail "only $n frames in two seconds"
[ "$(find "$HOME/Documents/Kestrin" -name 'frame*.png' | wc -l)" -eq "$n" ] ||
    fail "not $n frame files after Stop"
wait_for 10 handles_at 0 "$n" "$n" || fail "the handles do not start at the ends"

# Trim: drag each handle with the pointer, a quarter in from its end...
q=$((n / 4 > 0 ? n / 4 : 1))
to=$(x_for_frame $q "$n")
drag $((RX + 2)) "$to" "$RY"
wait_for 10 handles_px $((to - RX)) "$RW" || fail "the lower handle did not follow the pointer"
to2=$(x_for_frame $((n - q)) "$n")
drag $((RX + RW - 3)) "$to2" "$RY"
wait_for 10 handles_px $((to - RX)) $((to2 - RX)) || fail "the upper handle did not follow the pointer"
# ...then one frame each with the keyboard: the dragged upper handle has it, Shift+Tab the lower.
press Left
wait_for 10 handles_px $((to - RX)) $(((n - q - 1) * RW / n)) || fail "Left did not move the upper handle"
press shift+Tab
press Right
first=$((q + 1)) last=$((n - q - 1))
wait_for 10 handles_at $first $last "$n" || fail "Shift+Tab, Right did not move the lower handle"
keep_shot cut
step "selection: frames $first to $last of $n"

# Play, then stop: the playhead runs, and the handles come back where they were.
press ctrl+Return
wait_for 20 playhead_shown || fail "Play showed no playhead"
press ctrl+period
wait_for 20 handles_at $first $last "$n" || fail "Stop did not bring the handles back"

# Every export takes the frames the Cut tab counts: the handles stand at frame numbers first and
# last, and the selection ends one before the upper one.
selected=$((last - first))

# Save tab, original size.
press ctrl+3
# Known layout, from the window's top-left: the Custom size radio and the Width field.
custom_radio="38 112" width_field="130 139" loops_field="197 404"
geometry_of "$main"
export_gif_button="$((WW - 90)) 337"
field_enabled() { shoot_main; [ "$(pixel "$E2E_ROOT/main.png" $width_field)" = "255,255,255" ]; }
field_disabled() { shoot_main; [ "$(pixel "$E2E_ROOT/main.png" $width_field)" = "239,239,239" ]; }
wait_for 20 field_disabled || fail "the Save tab did not open with the original size"
press ctrl+s
save_as "Select a folder to save the GIF image" "$saved/full size.gif"
expect_probe "$saved/full size.gif" 1440 900 "$selected"

# Custom size: the radio, a width typed with Return; the height follows.
focus "$main"
click_at $custom_radio
wait_for 10 field_enabled || fail "Custom size did not enable the size fields"
click_at $width_field
xdotool key --clearmodifiers ctrl+a
xdotool type --delay 20 720
xdotool key Return
shoot_main
keep_shot save
# Without a window manager, Ctrl+S while the width field still has the keyboard: a line edit
# must not swallow the export's shortcut (on X11 Ctrl+E would be its "end of line"). Under
# openbox a key press right after typing races the window manager's focus: the button then.
if [ "$wm_mode" = none ]; then
    press ctrl+s
else
    click_at $export_gif_button
fi
save_as "Select a folder to save the GIF image" "$saved/half size.gif"
expect_probe "$saved/half size.gif" 720 450 "$selected"

# WebP with three loops: the loop field, then Tab to Export WebP and Space.
focus "$main"
click_at $loops_field
xdotool key --clearmodifiers ctrl+a
xdotool type --delay 20 3
xdotool key Tab
xdotool key space
save_as "Select a folder to save the WebP image" "$saved/loops.webp"
info="$(webpmux -info "$saved/loops.webp")" || fail "webpmux cannot read loops.webp"
webp_frames=$(awk -F: '/Number of frames/ { gsub(/ /, "", $2); print $2 }' <<<"$info")
webp_loops=$(awk '/Loop Count/ { print $NF }' <<<"$info")
webp_size=$(awk '/Canvas size/ { print $3 "x" $5 }' <<<"$info")
# img2webp merges a frame that repeats the one before into its duration: the frames' durations
# add up to the selection's length at the recording's rate, rounded to a millisecond.
webp_ms=$(awk '/^ *[0-9]+:/ { sum += $7 } END { print sum + 0 }' <<<"$info")
clip_ms=$(((selected * 2000 / RATE + 1) / 2))
# The Save tab's custom size applies to the WebP as to the GIF.
[ "$webp_size" = 720x450 ] || fail "loops.webp is $webp_size, expected the Save tab's 720x450"
[ "$webp_loops" = 3 ] || fail "loops.webp loops $webp_loops times, expected 3: $info"
[ "$webp_ms" = "$clip_ms" ] && [ "$webp_frames" -ge 1 ] &&
    [ "$webp_frames" -le "$selected" ] ||
    fail "loops.webp: $webp_frames frames lasting $webp_ms ms, expected $selected frames in $clip_ms ms"
echo "webpmux loops.webp: $webp_size, $webp_frames frames lasting $webp_ms ms" \
    "($selected frames at $RATE fps), loop count $webp_loops"

# A region: the how-to dialog answered, the overlay confirmed at its red centre square.
press ctrl+1
press ctrl+shift+r
howto="$(wait_window "How to Select a Region" 20)"
[ -n "$howto" ] || fail "the how-to dialog did not appear"
focus "$howto"
xdotool key Return
wait_for 20 has_overlay || fail "the overlay did not appear"
centre_red() { import -window root "$E2E_ROOT/root.png"; [ "$(pixel "$E2E_ROOT/root.png" 716 446)" = "255,0,0" ]; }
wait_for 20 centre_red || fail "no red confirm square at the screen's centre"
xdotool mousemove 720 450 click 1
wait_for 20 no_overlay || fail "the overlay stayed after its confirm square was clicked"
wait_for 20 recording_idle || fail "the Record tab is not ready after the region was chosen"
record_two_seconds 2
n2=$FRAMES
[ "$n2" -ge 3 ] || fail "only $n2 region frames in two seconds"
# A new recording comes up selected whole: the handles stand at its two ends.
wait_for 60 handles_at 0 "$n2" "$n2" || fail "the Cut tab did not open with the new recording selected whole"
# The keys move a handle from there and back: a click on the lower handle gives it the keys;
# Tab to the upper handle.
click_at $((RX + 2)) "$RY"
press Right
wait_for 10 handles_at 1 "$n2" "$n2" || fail "Right did not move the lower handle one frame"
press Left
press Tab
press Left
wait_for 10 handles_at 0 $((n2 - 1)) "$n2" || fail "Left did not move the upper handle one frame"
press Right
wait_for 10 handles_at 0 "$n2" "$n2" || fail "the keys did not bring the handles back to the ends"
press ctrl+3
wait_for 20 field_disabled || fail "the Save tab did not come back to the original size"
focus "$main"
click_at $export_gif_button
save_as "Select a folder to save the GIF image" "$saved/region.gif"
expect_probe "$saved/region.gif" 320 240 "$n2"

press ctrl+q
wait_for_exit 20
[ "$EXIT_STATUS" = 0 ] || fail "Ctrl+Q: exit status $EXIT_STATUS"
echo "PASS ($wm_mode): workflow of $n frames trimmed to $first..$last and a region of $n2 frames"
