#!/usr/bin/env bash
# Damaged and hostile journals at start-up. Cases: frame 0 of a recording's journal turned into a
# delta with no base (the question counts only what comes back, and restore goes on at the next
# key frame), a key frame whose bytes do not decode (told of as damage, not as a full disk), and a
# tiny journal announcing 30000 x 30000 frames (set aside with a message before it is offered, no
# memory spent on it, not offered again).
# Usage: test_recovery_damaged.sh /path/to/vantelo   (VANTELO_JOURNAL_TOOL names journal_tool)
source "$(dirname "$0")/lib.sh"

tool="${VANTELO_JOURNAL_TOOL:?VANTELO_JOURNAL_TOOL must name the journal_tool binary}"
docs="$HOME/Documents"
frames_dir="$docs/Kestrin"
state="$HOME/.local/state/vantelo"
mkdir -p "$docs"
export LC_ALL=C.UTF-8 LANG=C.UTF-8 LANGUAGE=en

# A still noise picture with a small one moving over it: frames pack as deltas of a part of the
# screen. A second large picture shown halfway through makes a key frame.
convert -size 640x480 xc: +noise Random "$E2E_ROOT/still.png"
convert -size 64x64 xc: +noise Random "$E2E_ROOT/small.png"
convert -size 560x480 xc: +noise Random "$E2E_ROOT/second.png"
helpers=()
trap 'kill "${helpers[@]}" 2>/dev/null || true; e2e_cleanup' EXIT
# show FILE GEOMETRY: shows the picture and waits for its window, whose id goes to SHOWN.
show() {
    display -geometry "$2" "$1" >/dev/null 2>&1 &
    local pid=$!
    helpers+=("$pid")
    # Found by its title: display sets no _NET_WM_PID.
    local title="^ImageMagick: $(basename "$1")\$"
    wait_for 30 xdotool search --onlyvisible --name "$title" || fail "$1 did not show"
    SHOWN="$(xdotool search --onlyvisible --name "$title" | head -n 1)"
}
show "$E2E_ROOT/still.png" +0+0
show "$E2E_ROOT/small.png" +10+10
small="$SHOWN"
(
    x=0
    while xdotool getwindowname "$small" >/dev/null 2>&1; do
        x=$(((x + 17) % 500))
        xdotool windowmove "$small" "$x" $((x / 2)) 2>/dev/null || true
        sleep 0.1
    done
) &
helpers+=("$!")

frame_count() { find "$frames_dir" -name 'frame*.png' 2>/dev/null | wc -l; }
journal_count() { find "$state" -maxdepth 1 -name '*.vjournal' 2>/dev/null | wc -l; }
last_logged() { sed -nE "s/$1/\\1/p" "$E2E_ROOT/app.log" | tail -n 1; }
quit_app() {
    kill -TERM "$APP_PID"
    wait_for_exit 30
    [ "$EXIT_STATUS" = 0 ] || { cat "$E2E_ROOT/app.log"; fail "exit status $EXIT_STATUS"; }
}
# Ctrl+Q and Quit (Return) in the question about the recovered recording, never exported: it is
# given up and its journal goes (a SIGTERM would keep it for the next start).
quit_giving_up() {
    xdotool windowactivate --sync "$(app_window Vantelo)" 2>/dev/null || true
    xdotool key --clearmodifiers ctrl+q
    wait_for 30 two_windows || { cat "$E2E_ROOT/app.log"; fail "no question at Quit ($1)"; }
    xdotool key --clearmodifiers Return
    wait_for_exit 30
    [ "$EXIT_STATUS" = 0 ] || fail "Quit chosen: exit status $EXIT_STATUS ($1)"
    [ "$(journal_count)" -eq 0 ] || fail "the journal survived the Quit chosen in the question ($1)"
}
# Answers the start-up question with Recover (Return) and waits for the save pass to end.
recover_now() {
    wait_for 30 two_windows || { cat "$E2E_ROOT/app.log"; fail "no recovery question ($1)"; }
    screenshot "recovery-question-$1"
    xdotool key --clearmodifiers Return
    wait_for 120 grep -q "frames written" "$E2E_ROOT/app.log" || { cat "$E2E_ROOT/app.log"; fail "the save pass did not end ($1)"; }
}

# A recording of about 4 seconds, stopped and written, then the app killed: its journal stays.
start_app
wait_for 30 has_app_window Vantelo || { cat "$E2E_ROOT/app.log"; fail "no main window"; }
main="$(app_window Vantelo)"
xdotool windowactivate --sync "$main" 2>/dev/null || xdotool windowfocus --sync "$main" 2>/dev/null || true
xdotool key --clearmodifiers ctrl+r
wait_for 10 test "$(journal_count)" -ge 1 || { cat "$E2E_ROOT/app.log"; fail "no journal while recording"; }
start=$SECONDS
while [ $((SECONDS - start)) -lt 2 ]; do sleep 0.1; done
show "$E2E_ROOT/second.png" +660+0
start=$SECONDS
while [ $((SECONDS - start)) -lt 2 ]; do sleep 0.1; done
xdotool windowactivate --sync "$main" 2>/dev/null || xdotool windowfocus --sync "$main" 2>/dev/null || true
xdotool key --clearmodifiers ctrl+period
wait_for 30 grep -q "recording stopped" "$E2E_ROOT/app.log" || fail "Stop not seen"
stopped="$(last_logged '.*recording stopped: ([0-9]+) frames.*')"
wait_for 120 grep -q "frames written" "$E2E_ROOT/app.log" || fail "Stop did not write its frames"
cp -r "$frames_dir" "$E2E_ROOT/stopped"
journal="$(find "$state" -name '*.vjournal' | head -n 1)"
cp "$journal" "$E2E_ROOT/journal"
kill -KILL "$APP_PID"
wait_for_exit 10

kinds="$("$tool" kinds "$journal")"
echo "the journal's frames: $kinds"

# 1. Frame 0 claims to be a delta: the frames up to the next key frame are lost, not the rest.
restorable="$("$tool" first-as-delta "$journal")" || fail "cannot rewrite frame 0"
# Frame 0 and the deltas after it, up to the key frame of the second picture.
[ "$restorable" -gt 0 ] && [ "$restorable" -le $((stopped - 2)) ] ||
    fail "frame 0 as a delta: $restorable of $stopped frames restorable"
start_app
recover_now leading-delta
offered="$(last_logged '.*offering the unfinished recording .*: ([0-9]+) of its [0-9]+ frames.*')"
recovered="$(last_logged '.*recovering ([0-9]+) frames.*')"
[ "$recovered" = "$restorable" ] || fail "$recovered frames recovered, $restorable can come back"
[ "$offered" = "$restorable" ] || fail "the question offered $offered frames, $restorable can come back"
[ "$(frame_count)" = "$restorable" ] || fail "$(frame_count) frame files, $restorable expected"
# The frames that came back are the last ones Stop wrote, byte for byte.
for ((i = 0; i < restorable; i++)); do
    cmp -s "$frames_dir/frame$(printf %08d "$i").png" \
        "$E2E_ROOT/stopped/frame$(printf %08d $((stopped - restorable + i))).png" ||
        fail "leading delta: recovered frame $i differs"
done
! grep -q "could not be written" "$E2E_ROOT/app.log" || fail "leading delta: frames said not written"
echo "frame 0 as a delta: $restorable of $stopped frames offered and recovered, identical"
quit_giving_up leading-delta

# 2. A key frame whose bytes do not decode: damage, not a full disk; the other frames are saved.
mkdir -p "$state"
cp "$E2E_ROOT/journal" "$journal"
corrupted="$("$tool" corrupt "$journal" $((stopped / 2)))" || fail "no key frame to corrupt"
start_app
recover_now corrupt-payload
wait_for 30 grep -q "damaged and cannot be read" "$E2E_ROOT/app.log" || { cat "$E2E_ROOT/app.log"; fail "the damage was not told"; }
wait_for 30 two_windows || fail "no alert about the damaged frames"
screenshot "damaged-frames"
! grep -q "could not be written" "$E2E_ROOT/app.log" || fail "damage reported as frames not written"
[ ! -e "$frames_dir/frame$(printf %08d "$corrupted").png" ] || fail "the damaged frame $corrupted was written"
cmp -s "$frames_dir/frame00000000.png" "$E2E_ROOT/stopped/frame00000000.png" || fail "frame 0 differs"
echo "frame $corrupted corrupted: $(last_logged '.*: ([0-9]+ of [0-9]+) frames are damaged.*') frames damaged, $(frame_count) written"
xdotool key --clearmodifiers Return
quit_giving_up corrupt-payload

# 3. A journal of a few hundred bytes announcing 30000 x 30000 frames: set aside, never restored.
mkdir -p "$state"
large="$("$tool" large "$state")" || fail "cannot write the large journal"
echo "large journal: $(stat -c %s "$large") bytes"
start_app
wait_for 30 two_windows || { cat "$E2E_ROOT/app.log"; fail "no alert about the large journal"; }
screenshot "large-journal"
grep -q "cannot be read (its frames of 30000 × 30000 pixels need more memory" "$E2E_ROOT/app.log" ||
    { cat "$E2E_ROOT/app.log"; fail "the large journal was not set aside for its memory"; }
! grep -q "offering the unfinished recording" "$E2E_ROOT/app.log" || fail "the large journal was offered"
[ -e "$large.unreadable" ] && [ ! -e "$large" ] || fail "the large journal was not set aside"
peak_kib="$(awk '/^VmHWM:/ { print $2 }' "/proc/$APP_PID/status")"
[ "$peak_kib" -lt 1048576 ] || fail "the app's memory peaked at $peak_kib KiB"
xdotool key --clearmodifiers Return
wait_for 30 has_app_window Vantelo || fail "no main window after the alert"
quit_app
start_app
wait_for 30 has_app_window Vantelo || fail "no main window at the next start"
start=$SECONDS
while [ $((SECONDS - start)) -lt 2 ]; do sleep 0.1; done  # time for an alert that must not come
two_windows && fail "the set-aside journal was reported again"
quit_app
echo "large journal: set aside with a message, memory peak $((peak_kib / 1024)) MiB, not offered again"
echo "PASS: damaged journals recover what they still hold, and a hostile one is set aside"
