#!/usr/bin/env bash
# A recording outlives the app and its X server: its journal is offered at the next start and
# Recover writes its frames, which then export as those of a recording just stopped. Cases: kill
# -9 after Stop (the recovered frame files are byte for byte the ones Stop wrote; a GIF by the
# ffmpeg runs and a WebP right after Recover), SIGTERM after Stop (offered back too; a GIF by the
# built-in encoder), kill -9 mid-recording (the frames up to the last second), the X server
# killed mid-recording, a torn journal tail, no journal at all (the recording goes on in
# memory), and the journal's disk full or nearly full. An unexported recording given up in the
# Quit question leaves no journal.
# Usage: test_recovery.sh /path/to/vantelo   (DISPLAY must name a running X server)
source "$(dirname "$0")/lib.sh"

docs="$HOME/Documents"
frames_dir="$docs/Kestrin"
state="$HOME/.local/state/vantelo"
settings="$XDG_CONFIG_HOME/Vantelo/Vantelo.conf"
mkdir -p "$docs" "$(dirname "$settings")"
keep="$E2E_ROOT/kept"
mkdir -p "$keep"
export LC_ALL=C.UTF-8 LANG=C.UTF-8 LANGUAGE=en

# Changing content: a noise picture that moves every tenth of a second.
convert -size 320x240 xc: +noise Random "$E2E_ROOT/noise.png"
mover_pids=()
start_mover() {
    display -geometry +0+0 "$E2E_ROOT/noise.png" &
    local viewer=$!
    mover_pids+=("$viewer")
    wait_for 30 xdotool search --onlyvisible --pid "$viewer" --name "^ImageMagick: " || fail "the noise image did not show"
    local window
    window="$(xdotool search --onlyvisible --pid "$viewer" --name "^ImageMagick: " | head -n 1)"
    (
        x=0
        while kill -0 "$viewer" 2>/dev/null; do
            x=$(((x + 37) % 1000))
            xdotool windowmove "$window" "$x" $((x / 3)) 2>/dev/null || true
            sleep 0.1
        done
    ) &
    mover_pids+=("$!")
}
stop_movers() {
    for pid in "${mover_pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    mover_pids=()
}
own_xvfb_pid=""
mounted=""
cleanup_all() {
    stop_movers
    [ -n "$own_xvfb_pid" ] && kill "$own_xvfb_pid" 2>/dev/null || true
    [ -n "$mounted" ] && umount -l "$mounted" 2>/dev/null || true
    e2e_cleanup
}
trap cleanup_all EXIT

frame_count() { find "$frames_dir" -name 'frame*.png' 2>/dev/null | wc -l; }
journal_count() { find "$state" -maxdepth 1 -name '*.vjournal' 2>/dev/null | wc -l; }
focus_main() {
    local main="$MAIN_ID"
    [ -n "$main" ] || main="$(app_window Vantelo)"
    xdotool windowactivate --sync "$main" 2>/dev/null || xdotool windowfocus --sync "$main" 2>/dev/null || true
}
# Records until the main window's title counts $1 frames; RECORDING_WINDOW is that window.
record_for() {
    focus_main
    RECORDING_WINDOW="${MAIN_ID:-$(app_window Vantelo)}"
    xdotool key --clearmodifiers ctrl+r
    wait_for 10 test "$(journal_count)" -ge 1 || { cat "$E2E_ROOT/app.log"; fail "no journal while recording"; }
    RECORD_START_MS="$(date +%s%3N)"
    wait_for 120 title_counts_at_least "$RECORDING_WINDOW" "$1" ||
        fail "the title never counted $1 frames: $(xdotool getwindowname "$RECORDING_WINDOW")"
}
stopped_frames() { sed -nE 's/.*recording stopped: ([0-9]+) frames.*/\1/p' "$E2E_ROOT/app.log" | tail -n 1; }
recovered_frames() { sed -nE 's/.*recovering ([0-9]+) frames.*/\1/p' "$E2E_ROOT/app.log" | tail -n 1; }
# While recording the main window's title tells the recording's state: an alert is any other
# window titled Vantelo.
MAIN_ID=""
has_alert_besides_main() {
    xdotool search --all --onlyvisible --pid "$APP_PID" --name '^Vantelo$' 2>/dev/null | grep -vx "$MAIN_ID" | grep -q .
}

# Starts the app, answers the start-up question with Recover (Return: the default button) and
# waits for the recovered frames' files.
start_and_recover() {
    local kept=""
    grep -q "frames kept in" "$E2E_ROOT/app.log" 2>/dev/null && kept=yes
    start_app
    if [ -n "$kept" ]; then
        # The frames kept at the broken display are told of first, before the main window.
        wait_for 30 has_app_window Vantelo || fail "no alert about the kept frames ($1)"
        screenshot "kept-frames-$1"
        xdotool key --clearmodifiers Return
    fi
    wait_for 30 two_windows || { cat "$E2E_ROOT/app.log"; fail "no recovery question ($1)"; }
    screenshot "recovery-question-$1"
    xdotool key --clearmodifiers Return
    wait_for 30 grep -q "recovering" "$E2E_ROOT/app.log" || { cat "$E2E_ROOT/app.log"; fail "no recovery ($1)"; }
    local expected
    expected="$(recovered_frames)"
    all_written() { [ "$(frame_count)" -ge "$expected" ]; }
    wait_for 120 all_written || fail "the recovered frames were not all written ($1)"
    # The files are there before the pass ends on the main thread; ending the app before that
    # keeps the journal, as for any recording cut short.
    wait_for 60 grep -q "frames written" "$E2E_ROOT/app.log" ||
        fail "the recovered recording's save pass did not end ($1)"
}

# Keeps a recovered frame file beside the screenshots, to look at.
keep_frame() {
    local dir="${VANTELO_SCREENSHOT_DIR:-$E2E_ROOT/screenshots}"
    mkdir -p "$dir"
    cp "$1" "$dir/$2.png"
    echo "frame: $dir/$2.png"
}

quit_app() {
    kill -TERM "$APP_PID"
    wait_for_exit 30
    [ "$EXIT_STATUS" = 0 ] || { cat "$E2E_ROOT/app.log"; fail "exit status $EXIT_STATUS"; }
}

# Ctrl+Q and Quit (Return: the default button) in the question about the unexported recording:
# the recording is given up, its journal goes.
quit_giving_up() {
    focus_main
    xdotool key --clearmodifiers ctrl+q
    wait_for 30 two_windows || { cat "$E2E_ROOT/app.log"; fail "no question at Quit ($1)"; }
    screenshot "quit-question-$1"
    xdotool key --clearmodifiers Return
    wait_for_exit 30
    [ "$EXIT_STATUS" = 0 ] || fail "Quit chosen: exit status $EXIT_STATUS ($1)"
    [ "$(journal_count)" -eq 0 ] || fail "the journal survived the Quit chosen in the question ($1)"
}

# --- Exporting a recovered recording through the Save tab ---------------------------------------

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
    wait_for 120 test -f "$2" || fail "$2 was not saved"
    wait_for 60 has_new_alert || fail "no alert after saving $2"
    alert="$(new_alert)"
    xdotool windowfocus --sync "$alert"
    # Escape is its Close; Return would open the folder in a file manager.
    xdotool key --clearmodifiers Escape
    wait_for 20 window_gone "$alert" || fail "the alert after saving $2 did not close"
}
expect_gif() {  # file frames
    local got
    got="$(ffprobe -v error -count_frames -select_streams v:0 \
        -show_entries stream=nb_read_frames -of csv=p=0 "$1")"
    [ "$got" = "$2" ] || fail "$(basename "$1"): ffprobe reads '$got' frames, expected $2"
    echo "ffprobe $(basename "$1"): $got frames"
}
# The Save tab of the recovered recording, then Export GIF (Ctrl+S) saved as $1.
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

start_mover

# 1. kill -9 after Stop: the recovered files are the ones Stop wrote.
start_app
wait_for 30 has_app_window Vantelo || { cat "$E2E_ROOT/app.log"; fail "no main window"; }
record_for 15
xdotool key --clearmodifiers ctrl+period
wait_for 30 grep -q "recording stopped" "$E2E_ROOT/app.log" || fail "Stop not seen"
stopped="$(stopped_frames)"
stopped_written() { [ "$(frame_count)" -ge "$stopped" ]; }
wait_for 120 stopped_written || fail "Stop did not write its $stopped frames"
rm -rf "$keep/stop" && cp -r "$frames_dir" "$keep/stop"
journal="$(find "$state" -name '*.vjournal' | head -n 1)"
cp "$journal" "$keep/journal-after-stop"
kill -KILL "$APP_PID"
wait_for_exit 10
start_and_recover after-stop
recovered="$(recovered_frames)"
[ "$recovered" = "$stopped" ] || fail "kill -9 after Stop: $stopped frames stopped, $recovered recovered"
diff -r "$keep/stop" "$frames_dir" >/dev/null || fail "kill -9 after Stop: the recovered frame files differ"
screenshot "recovered-cut-tab"
echo "kill -9 after Stop: $stopped frames stopped, $recovered recovered, files identical"
# Right after Recover, exported as a recording just stopped would be.
export_gif "$saved/recovered-ffmpeg.gif"
expect_gif "$saved/recovered-ffmpeg.gif" "$recovered"
export_webp "$saved/recovered.webp"
webp_frames="$(webpmux -info "$saved/recovered.webp" | awk -F: '/Number of frames/ { gsub(/ /, "", $2); print $2 }')"
# img2webp merges a frame that repeats the one before into its duration.
[ "${webp_frames:-0}" -ge 3 ] && [ "$webp_frames" -le "$recovered" ] ||
    fail "recovered.webp holds ${webp_frames:-no} frames of $recovered"
echo "webpmux recovered.webp: $webp_frames frames of $recovered"
quit_app
[ "$(journal_count)" -eq 0 ] || fail "the recovered journal survived a normal end after its export"

# 1b. SIGTERM after Stop (a logout): the unexported recording is offered back, and the built-in
# encoder exports it.
printf '[GIF]\nEncoder=built-in\n' >"$settings"
start_app
wait_for 30 has_app_window Vantelo || { cat "$E2E_ROOT/app.log"; fail "no main window (SIGTERM)"; }
record_for 15
xdotool key --clearmodifiers ctrl+period
wait_for 30 grep -q "recording stopped" "$E2E_ROOT/app.log" || fail "Stop not seen (SIGTERM)"
term_stopped="$(stopped_frames)"
term_written() { [ "$(frame_count)" -ge "$term_stopped" ]; }
wait_for 120 term_written || fail "Stop did not write its $term_stopped frames (SIGTERM)"
wait_for 60 grep -q "frames written" "$E2E_ROOT/app.log" || fail "the save pass did not end (SIGTERM)"
kill -TERM "$APP_PID"
wait_for_exit 30
[ "$EXIT_STATUS" = 0 ] || fail "SIGTERM after Stop: exit status $EXIT_STATUS"
[ "$(journal_count)" -eq 1 ] || fail "SIGTERM after Stop removed the unexported recording's journal"
start_and_recover after-sigterm
recovered="$(recovered_frames)"
[ "$recovered" = "$term_stopped" ] ||
    fail "SIGTERM after Stop: $term_stopped frames stopped, $recovered recovered"
export_gif "$saved/recovered-built-in.gif"
expect_gif "$saved/recovered-built-in.gif" "$recovered"
grep -q "built-in GIF export of $recovered frames" "$E2E_ROOT/app.log" ||
    fail "the built-in encoder did not export the recovered recording"
echo "SIGTERM after Stop: $term_stopped frames offered back and recovered, exported by the built-in encoder"
quit_app
[ "$(journal_count)" -eq 0 ] || fail "the journal survived a normal end after the export"
rm -f "$settings"

# 2. kill -9 in the middle of a recording: the frames up to the last second.
start_app
wait_for 30 has_app_window Vantelo || fail "no main window (kill mid-recording)"
rate=5
record_for 20
counted="$(title_frames "$RECORDING_WINDOW")"
kill -KILL "$APP_PID"
recorded_ms=$(($(date +%s%3N) - RECORD_START_MS))
wait_for_exit 10
start_and_recover mid-recording
recovered="$(recovered_frames)"
# Every frame the title had counted but the last second's worth, and none the clock could not have
# made (a slow machine makes fewer frames, never more).
expected_min=$((counted - rate - 1))
expected_max=$((recorded_ms * rate / 1000 + 2))
echo "kill -9 mid-recording: $counted frames counted, $recovered recovered, at most $expected_max in $recorded_ms ms"
[ "$recovered" -ge "$expected_min" ] && [ "$recovered" -le "$expected_max" ] ||
    fail "kill -9 mid-recording: $recovered frames recovered, expected $expected_min..$expected_max"
identify "$frames_dir/frame00000000.png" >/dev/null || fail "a recovered frame is not a PNG"
keep_frame "$frames_dir/frame$(printf %08d $((recovered - 1))).png" recovered-mid-recording-last
quit_giving_up mid-recording

# 3. The X server dies mid-recording (one of our own, so the test's display lives on).
mkfifo "$E2E_ROOT/own-display"
setsid Xvfb -displayfd 3 -noreset -screen 0 1280x720x24 -nolisten tcp +extension Composite \
    3>"$E2E_ROOT/own-display" >"$E2E_ROOT/own-xvfb.log" 2>&1 &
own_xvfb_pid=$!
read -r -t 30 own_number <"$E2E_ROOT/own-display" || fail "our own Xvfb did not start"
main_display="$DISPLAY"
export DISPLAY=":$own_number"
start_mover
start_app
wait_for 30 has_app_window Vantelo || { cat "$E2E_ROOT/app.log"; fail "no main window on our own X server"; }
record_for 15
journal="$(find "$state" -name '*.vjournal' | head -n 1)"
counted="$(title_frames "$RECORDING_WINDOW")"
kill -KILL "$own_xvfb_pid"
recorded_ms=$(($(date +%s%3N) - RECORD_START_MS))
own_xvfb_pid=""
wait_for_exit 30
[ "$EXIT_STATUS" != timeout ] || fail "the app outlived its X server"
stop_movers
export DISPLAY="$main_display"
echo "X server killed: the app ended with status $EXIT_STATUS; journal $(basename "$journal") $(stat -c %s "$journal") bytes"
start_mover
start_and_recover x-server-death
recovered="$(recovered_frames)"
expected_min=$((counted - rate - 1))
expected_max=$((recorded_ms * rate / 1000 + 2))
echo "X server killed mid-recording: $counted frames counted, $recovered recovered, at most $expected_max in $recorded_ms ms"
[ "$recovered" -ge "$expected_min" ] && [ "$recovered" -le "$expected_max" ] ||
    fail "after the X server's death $recovered frames were recovered, expected $expected_min..$expected_max"
keep_frame "$frames_dir/frame$(printf %08d $((recovered / 2))).png" recovered-x-server-death-middle
quit_giving_up x-server-death

# 4. A torn tail: the journal after Stop cut short inside its last record loses only that frame.
mkdir -p "$state"
cp "$keep/journal-after-stop" "$state/$(basename "$journal")"
truncate -s -40 "$state/$(basename "$journal")"
start_and_recover torn-tail
recovered="$(recovered_frames)"
[ "$recovered" = $((stopped - 1)) ] || fail "torn tail: $recovered frames recovered of $stopped"
for ((i = 0; i < recovered; i++)); do
    name="frame$(printf %08d "$i").png"
    cmp -s "$keep/stop/$name" "$frames_dir/$name" || fail "torn tail: $name differs"
done
echo "torn tail: $recovered of $stopped frames recovered, identical"
quit_giving_up torn-tail

# 5. No journal at all (a file where its folder goes): one alert, and the recording goes on in
# memory under its normal budget.
rm -rf "$state"
echo "not a folder" >"$state"
start_app
wait_for 30 has_app_window Vantelo || fail "no main window (no journal)"
MAIN_ID="$(app_window Vantelo)"
focus_main
xdotool key --clearmodifiers ctrl+r
wait_for 30 has_alert_besides_main || { cat "$E2E_ROOT/app.log"; fail "no alert without a journal"; }
screenshot "no-journal"
grep -q "the recording has no journal" "$E2E_ROOT/app.log" || fail "no reason logged for the missing journal"
xdotool key --clearmodifiers Return
# The recording goes on in memory.
wait_for 60 title_counts_at_least "$MAIN_ID" 10 ||
    fail "no journal: the recording did not go on ($(xdotool getwindowname "$MAIN_ID"))"
focus_main
xdotool key --clearmodifiers ctrl+period
wait_for 30 grep -q "recording stopped" "$E2E_ROOT/app.log" || fail "Stop not seen (no journal)"
! grep -q "memory budget" "$E2E_ROOT/app.log" || fail "without a journal the memory budget stopped the recording"
stopped="$(stopped_frames)"
wait_for 120 stopped_written || fail "no journal: $(frame_count) of $stopped frames written"
# Every frame counted.
[ "$stopped" -ge 10 ] || fail "no journal: the recording did not go on ($stopped frames)"
echo "no journal: one alert, the recording went on in memory, $stopped frames written"
quit_giving_up no-journal
rm -f "$state"
MAIN_ID=""

# 6. The journal's disk: full (the journal stops, the recording goes on) and nearly full (the
# recording ends as Stop).
mkdir -p "$state"
if mount -t tmpfs -o size=2m,mode=0700 tmpfs "$state" 2>"$E2E_ROOT/mount.err"; then
    mounted="$state"
    convert -size 1440x900 xc: +noise Random "$E2E_ROOT/big-noise.png"
    display -geometry +0+0 "$E2E_ROOT/big-noise.png" &
    mover_pids+=("$!")
    printf '[Recording]\nFreeSpaceMarginMiB=0\n' >"$settings"
    start_app
    wait_for 30 has_app_window Vantelo || fail "no main window (full disk)"
    MAIN_ID="$(app_window Vantelo)"
    focus_main
    xdotool key --clearmodifiers ctrl+r
    wait_for 30 has_alert_besides_main || { cat "$E2E_ROOT/app.log"; fail "no alert when the journal's disk filled"; }
    screenshot "journal-disk-full"
    grep -q "journal stopped" "$E2E_ROOT/app.log" || fail "the journal did not say why it stopped"
    xdotool key --clearmodifiers Return
    counted=$(($(title_frames "$MAIN_ID") + 5))
    wait_for 30 title_counts_at_least "$MAIN_ID" "$counted" ||
        fail "full disk: the recording did not go on ($(title_frames "$MAIN_ID") frames counted)"
    focus_main
    xdotool key --clearmodifiers ctrl+period
    wait_for 30 grep -q "recording stopped" "$E2E_ROOT/app.log" || fail "Stop not seen (full disk)"
    stopped="$(stopped_frames)"
    wait_for 120 stopped_written || fail "full disk: $(frame_count) of $stopped frames written"
    [ "$stopped" -ge "$counted" ] || fail "full disk: $stopped frames recorded, $counted counted"
    echo "journal on a full 2 MiB tmpfs: one alert, the recording went on, $stopped frames written"
    quit_app

    umount "$state" && mounted=""
    # The default margin (256 MiB) is far above this disk's free space.
    mount -t tmpfs -o size=64m,mode=0700 tmpfs "$state" || fail "cannot mount the second tmpfs"
    mounted="$state"
    stop_movers
    start_mover
    rm -f "$settings"
    start_app
    wait_for 30 has_app_window Vantelo || fail "no main window (low space)"
    MAIN_ID="$(app_window Vantelo)"
    focus_main
    xdotool key --clearmodifiers ctrl+r
    wait_for 30 grep -q "recording stopped" "$E2E_ROOT/app.log" || { cat "$E2E_ROOT/app.log"; fail "low space did not stop the recording"; }
    grep -q "MiB free on the journal's disk" "$E2E_ROOT/app.log" || fail "low space: no reason logged"
    wait_for 30 has_alert_besides_main || fail "low space: no alert"
    screenshot "journal-disk-low"
    xdotool key --clearmodifiers Return
    quit_app
    umount "$state" && mounted=""
else
    echo "SKIP full-disk cases: cannot mount a tmpfs ($(cat "$E2E_ROOT/mount.err"))"
fi
echo "PASS: recordings are recovered after kill -9, SIGTERM and the X server's death and export with every encoder, a torn tail loses one frame, no journal or a full disk stops only the journal"
