#!/usr/bin/env bash
# A recording outlives the app and its X server: its journal is offered at the next start and
# Recover writes its frames. Cases: kill -9 after Stop (the recovered frame files are byte for
# byte the ones Stop wrote), kill -9 mid-recording (the frames up to the last second), the X
# server killed mid-recording, a torn journal tail, and the journal's disk full or nearly full.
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
record_for() {
    focus_main
    xdotool key --clearmodifiers ctrl+r
    wait_for 10 test "$(journal_count)" -ge 1 || { cat "$E2E_ROOT/app.log"; fail "no journal while recording"; }
    RECORD_START_MS="$(date +%s%3N)"
    local start=$SECONDS
    while [ $((SECONDS - start)) -lt "$1" ]; do sleep 0.1; done
}
stopped_frames() { sed -nE 's/.*recording stopped: ([0-9]+) frames.*/\1/p' "$E2E_ROOT/app.log" | tail -n 1; }
recovered_frames() { sed -nE 's/.*recovering ([0-9]+) frames.*/\1/p' "$E2E_ROOT/app.log" | tail -n 1; }
alert_windows() { xdotool search --all --onlyvisible --pid "$APP_PID" --name '^Vantelo$' 2>/dev/null | wc -l; }
has_alert() { [ "$(alert_windows)" -ge 2 ]; }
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
    wait_for 30 has_alert || { cat "$E2E_ROOT/app.log"; fail "no recovery question ($1)"; }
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

start_mover

# 1. kill -9 after Stop: the recovered files are the ones Stop wrote.
start_app
wait_for 30 has_app_window Vantelo || { cat "$E2E_ROOT/app.log"; fail "no main window"; }
record_for 3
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
quit_app
[ "$(journal_count)" -eq 0 ] || fail "the recovered journal survived a normal end"

# 2. kill -9 in the middle of a recording: the frames up to the last second.
start_app
wait_for 30 has_app_window Vantelo || fail "no main window (kill mid-recording)"
rate=5
record_for 4
kill -KILL "$APP_PID"
recorded_ms=$(($(date +%s%3N) - RECORD_START_MS))
wait_for_exit 10
start_and_recover mid-recording
recovered="$(recovered_frames)"
# Every frame up to the last second's worth, and none the clock could not have made.
expected=$((recorded_ms * rate / 1000))
expected_min=$((expected - rate - 1))
expected_max=$((expected + 2))
echo "kill -9 mid-recording: $recorded_ms ms at $rate fps (about $expected frames), $recovered frames recovered"
[ "$recovered" -ge "$expected_min" ] && [ "$recovered" -le "$expected_max" ] ||
    fail "kill -9 mid-recording: $recovered frames recovered, expected $expected_min..$expected_max"
identify "$frames_dir/frame00000000.png" >/dev/null || fail "a recovered frame is not a PNG"
keep_frame "$frames_dir/frame$(printf %08d $((recovered - 1))).png" recovered-mid-recording-last
quit_app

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
record_for 3
journal="$(find "$state" -name '*.vjournal' | head -n 1)"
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
expected=$((recorded_ms * rate / 1000))
echo "X server killed mid-recording: $recorded_ms ms at $rate fps (about $expected frames), $recovered frames recovered"
[ "$recovered" -ge $((expected - rate - 1)) ] && [ "$recovered" -le $((expected + 2)) ] ||
    fail "after the X server's death $recovered frames were recovered, expected about $expected"
keep_frame "$frames_dir/frame$(printf %08d $((recovered / 2))).png" recovered-x-server-death-middle
quit_app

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
quit_app

# 5. The journal's disk: full (the journal stops, the recording goes on) and nearly full (the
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
    start=$SECONDS
    while [ $((SECONDS - start)) -lt 2 ]; do sleep 0.1; done
    focus_main
    xdotool key --clearmodifiers ctrl+period
    wait_for 30 grep -q "recording stopped" "$E2E_ROOT/app.log" || fail "Stop not seen (full disk)"
    stopped="$(stopped_frames)"
    wait_for 120 stopped_written || fail "full disk: $(frame_count) of $stopped frames written"
    [ "$stopped" -gt 5 ] || fail "full disk: the recording did not go on ($stopped frames)"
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
echo "PASS: recordings are recovered after kill -9 and the X server's death, a torn tail loses one frame, a full disk stops only the journal"
