#!/usr/bin/env bash
# An encoder that never ends: with a stand-in ffmpeg (and img2webp) first in PATH that sleeps
# forever while a flag file exists, Cancel, Ctrl+Q and SIGTERM each end it within 3 s, leave no
# child behind and keep the frames; after the Cancel an export with the real ffmpeg succeeds.
# Usage: test_export_cancel.sh /path/to/vantelo   (DISPLAY must name a running X server)
source "$(dirname "$0")/lib.sh"

for tool in ffmpeg ffprobe img2webp xdotool; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool not installed"; exit 0; }
done
real_ffmpeg="$(command -v ffmpeg)"
real_img2webp="$(command -v img2webp)"
docs="$HOME/Documents"
mkdir -p "$docs"
frames_dir="$docs/Kestrin"
bin="$E2E_ROOT/bin"
hang="$E2E_ROOT/hang"
tool_pids="$E2E_ROOT/tool.pids"
mkdir -p "$bin"
for tool in ffmpeg img2webp; do
    real="$real_ffmpeg"
    [ "$tool" = img2webp ] && real="$real_img2webp"
    cat >"$bin/$tool" <<SCRIPT
#!/bin/sh
if [ -e '$hang' ]; then echo \$\$ >>'$tool_pids'; exec sleep 100000; fi
exec '$real' "\$@"
SCRIPT
    chmod +x "$bin/$tool"
done
export PATH="$bin:$PATH"
shots="${VANTELO_SCREENSHOT_DIR:-$E2E_ROOT/screenshots}"
mkdir -p "$shots"

progress_window() { vantelo_windows | grep -vx "$main" | head -n 1; }
hung_tool_running() { [ -s "$tool_pids" ] && kill -0 "$(tail -n 1 "$tool_pids")" 2>/dev/null; }
tool_gone() { ! kill -0 "$(tail -n 1 "$tool_pids")" 2>/dev/null; }
children_of_app() { ps -o pid=,args= --ppid "$APP_PID" 2>/dev/null || true; }
frames_sum() { (cd "$frames_dir" && ls frame*.png | sort | xargs cat | md5sum); }

# Starts the app and records about two seconds; sets main.
start_and_record() {
    start_app
    wait_for 30 has_app_window Vantelo || { cat "$E2E_ROOT/app.log"; fail "no main window"; }
    main="$(app_window Vantelo)"
    press ctrl+r
    sleep 2  # the recording's own length, not a wait for the app
    press ctrl+period
    wait_for 30 grep -q "recording stopped" "$E2E_ROOT/app.log" || fail "Stop not seen"
    wait_for 60 one_window || fail "the save pass did not end"
    press ctrl+3
}

# Starts an export with the tools hanging; waits for the hung tool and the progress window.
start_hung_export() {
    : >"$tool_pids"
    touch "$hang"
    press "$1"
    wait_for 20 hung_tool_running || fail "the stand-in tool did not start"
    wait_for 20 two_windows || fail "no progress window"
}

# Waits up to 3 s for the hung tool to end; prints the time it took.
expect_tool_ended_within_3s() {
    local begin=$(date +%s%N)
    wait_for 3 tool_gone || fail "$1: the tool still runs after 3 s"
    echo "$1: the tool ended after $(( ($(date +%s%N) - begin) / 1000000 )) ms"
}

# 1. Cancel on a GIF export, then the same with the real ffmpeg.
start_and_record
before="$(frames_sum)"
frames=$(ls "$frames_dir"/frame*.png | wc -l)
start_hung_export ctrl+s
import -window root "$shots/export-gif-progress.png"
echo "screenshot: $shots/export-gif-progress.png"
xdotool windowmove "$main" 300 200
sleep 0.5  # let the move and the repaint reach the screen for the picture
import -window root "$shots/export-gif-progress-moved.png"
echo "screenshot: $shots/export-gif-progress-moved.png"
focus "$(progress_window)"
xdotool key Escape
expect_tool_ended_within_3s "Cancel"
wait_for 5 one_window || fail "the progress window stayed or an alert came after Cancel"
[ -z "$(children_of_app)" ] || fail "children left: $(children_of_app)"
[ "$(frames_sum)" = "$before" ] || fail "the frames changed"
[ ! -e "$docs/KestrinExport/output.gif" ] || fail "a partial GIF stayed"
echo "Cancel: no child left, $frames frames intact, no alert"

# The same for the WebP export, whose progress window is shown too: from the loop field
# (window coordinates), Tab to Export WebP and Space.
: >"$tool_pids"
touch "$hang"
focus "$main"
read -r WX WY < <(xwininfo -id "$main" | awk '/Absolute upper-left X:/ {x=$NF} /Absolute upper-left Y:/ {print x, $NF}')
xdotool mousemove $((WX + 197)) $((WY + 404)) click 1
xdotool key Tab space
wait_for 20 hung_tool_running || fail "the stand-in img2webp did not start"
wait_for 20 two_windows || fail "no WebP progress window"
import -window root "$shots/export-webp-progress.png"
echo "screenshot: $shots/export-webp-progress.png"
focus "$(progress_window)"
xdotool key Escape
expect_tool_ended_within_3s "Cancel (WebP)"
wait_for 5 one_window || fail "the WebP progress window stayed"
[ "$(frames_sum)" = "$before" ] || fail "the frames changed"

rm -f "$hang"
press ctrl+s
dialog=""
deadline=$((SECONDS + 120))
while [ -z "$dialog" ] && [ "$SECONDS" -lt "$deadline" ]; do
    dialog="$(xdotool search --all --onlyvisible --pid "$APP_PID" --name '^Select a folder to save the GIF image$' 2>/dev/null | head -n 1 || true)"
    [ -n "$dialog" ] || sleep 0.1
done
[ -n "$dialog" ] || fail "the save dialog did not appear for the second export"
focus "$dialog"
xdotool key --clearmodifiers ctrl+a
xdotool type --delay 20 "$E2E_ROOT/after cancel.gif"
xdotool key Return
wait_for 60 test -f "$E2E_ROOT/after cancel.gif" || fail "the second export was not saved"
got="$(ffprobe -v error -count_frames -select_streams v:0 -show_entries stream=nb_read_frames -of csv=p=0 "$E2E_ROOT/after cancel.gif")"
[ "${got:-0}" -gt 1 ] || fail "the second GIF holds ${got:-0} frames"
echo "second export with the real ffmpeg: $got frames"
wait_for 20 two_windows || fail "no success alert"
focus "$(progress_window)"
# Close, not Open Folder: with no file manager here, opening the folder is an error alert.
xdotool key Escape
wait_for 20 one_window || fail "the success alert stayed"

# 2. Ctrl+Q while the tool hangs.
start_hung_export ctrl+s
focus "$(progress_window)"
xdotool key --clearmodifiers ctrl+q
app=$APP_PID
expect_tool_ended_within_3s "Ctrl+Q"
wait_for_exit 3
[ "$EXIT_STATUS" = 0 ] || fail "exit status $EXIT_STATUS after Ctrl+Q"
! ps -o pid= --ppid "$app" | grep -q . || fail "a child outlived the app"
[ ! -e "$docs/KestrinExport/output.gif" ] || fail "a partial GIF stayed after Ctrl+Q"

# 3. SIGTERM while the tool hangs.
rm -f "$hang"
start_and_record
start_hung_export ctrl+s
app=$APP_PID
kill -TERM "$APP_PID"
expect_tool_ended_within_3s "SIGTERM"
wait_for_exit 3
[ "$EXIT_STATUS" = 0 ] || fail "exit status $EXIT_STATUS after SIGTERM"
! ps -o pid= --ppid "$app" | grep -q . || fail "a child outlived the app"
echo "PASS"
