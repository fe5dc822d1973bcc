#!/usr/bin/env bash
# The editor on the Cut tab of the real app, driven with its keys: record, Speed… ×2 (the GIF
# lasts half as long), undo; select the middle with the keyboard and Delete it (the GIF holds
# the frames left, at their durations), undo (the middle is back), redo; kill -9, Recover: the
# edit is there; an edit after the recovery (Duplicate), kill -9 again, Recover: that one too.
# Each GIF is checked with ffprobe. Pictures of the Cut tab are kept in VANTELO_SCREENSHOT_DIR.
# Usage: test_edit_commands.sh path/to/vantelo   (DISPLAY set)
source "$(dirname "$0")/lib.sh"

export LC_ALL=C.UTF-8 LANG=C.UTF-8 LANGUAGE=en
shots="${VANTELO_SCREENSHOT_DIR:-$E2E_ROOT/screenshots}"
mkdir -p "$shots"
saved="$E2E_ROOT/saved"
mkdir -p "$saved"
helper_pids=()
edit_cleanup() {
    for pid in "${helper_pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    for pid in "${helper_pids[@]}"; do wait "$pid" 2>/dev/null || true; done
    e2e_cleanup
}
trap edit_cleanup EXIT
fail() {
    echo "FAIL: $*" >&2
    [ -f "$E2E_ROOT/app.log" ] && sed 's/^/  app: /' "$E2E_ROOT/app.log" >&2
    exit 1
}
set -E
trap 'fail "line $LINENO: \"$BASH_COMMAND\" failed"' ERR

main=""
focus_main() { xdotool windowfocus --sync "$main"; }
press() {
    focus_main
    xdotool key --clearmodifiers "$@"
}
shoot_main() {
    import -window root "$E2E_ROOT/root.png"
    geometry_of "$main"
    convert "$E2E_ROOT/root.png" -crop "${WW}x${WH}+${WX}+${WY}" +repage "$E2E_ROOT/main.png"
}
keep_shot() {
    shoot_main
    cp "$E2E_ROOT/main.png" "$shots/edit-commands-$1.png"
    echo "screenshot: $shots/edit-commands-$1.png"
}
pixel() {
    convert "$1" -format "%[fx:int(255*p{$2,$3}.r+0.5)],%[fx:int(255*p{$2,$3}.g+0.5)],%[fx:int(255*p{$2,$3}.b+0.5)]" info:
}
# The range control: the green band between the red handles (see test_workflow.sh).
find_range() {
    shoot_main
    local box
    box="$(convert "$E2E_ROOT/main.png" -fill black +opaque '#00FF00' -format '%@' info: 2>/dev/null)"
    [[ "$box" =~ ^([0-9]+)x([0-9]+)\+([0-9]+)\+([0-9]+)$ ]] || return 1
    local bw=${BASH_REMATCH[1]} bh=${BASH_REMATCH[2]} bx=${BASH_REMATCH[3]} by=${BASH_REMATCH[4]}
    [ "$bw" -gt 200 ] && [ "$bh" -ge 10 ] || return 1
    RX=$((bx - 5)) RW=$((bw + 10)) RY=$((by + bh / 2))
    [ "$(pixel "$E2E_ROOT/main.png" $((RX + 2)) "$RY")" = "255,0,0" ] &&
        [ "$(pixel "$E2E_ROOT/main.png" $((RX + RW - 3)) "$RY")" = "255,0,0" ]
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
    # Escape is its Close; Return would open the folder in a file manager.
    xdotool key --clearmodifiers Escape
    wait_for 20 window_gone "$alert" || fail "the alert after saving $2 did not close"
}
export_gif() {
    press ctrl+3
    press ctrl+s
    save_as "Select a folder to save the GIF image" "$1"
}
gif_frames() {
    ffprobe -v error -count_frames -select_streams v:0 -show_entries stream=nb_read_frames \
        -of csv=p=0 "$1"
}
gif_hundredths() {
    ffprobe -v error -select_streams v:0 -show_entries packet=duration -of csv=p=0 "$1" |
        awk '{ total += $1 } END { print total }'
}
# A GIF of $2 frames lasting $3 hundredths, give or take a frame of the recording's rate.
expect_gif() {  # file frames hundredths
    local frames hundredths slack=$(((100 + rate - 1) / rate))
    frames="$(gif_frames "$1")"
    hundredths="$(gif_hundredths "$1")"
    echo "ffprobe $(basename "$1"): $frames frames, $hundredths hundredths"
    [ "$frames" = "$2" ] || fail "$(basename "$1"): $frames frames, expected $2"
    [ $((hundredths - $3)) -le "$slack" ] && [ $(($3 - hundredths)) -le "$slack" ] ||
        fail "$(basename "$1"): $hundredths hundredths, expected $3"
}
stopped_line() { grep 'recording stopped' "$E2E_ROOT/app.log" | tail -n 1; }
frames_written() { grep -q "frames written" "$E2E_ROOT/app.log"; }
two_windows_now() { [ "$(window_count)" -ge 2 ]; }
start_and_recover() {
    start_app
    wait_for 30 two_windows_now || fail "no recovery question ($1)"
    xdotool key --clearmodifiers Return
    wait_for 30 grep -q "recovering" "$E2E_ROOT/app.log" || fail "no recovery ($1)"
    wait_for 120 frames_written || fail "the recovered recording's save pass did not end ($1)"
    main="$(wait_window Vantelo 30)"
    [ -n "$main" ] || fail "no main window after Recover ($1)"
}
kill_app() {
    kill -KILL "$APP_PID"
    wait_for_exit 10
}
# The size of the newest recording journal, in bytes.
journal_size() {
    local newest
    newest="$(find "$E2E_ROOT" -name '*.vjournal' -printf '%T@ %p\n' | sort -n | tail -n 1 | cut -d' ' -f2-)"
    [ -n "$newest" ] && stat -c %s "$newest"
}
journal_grew_from() { [ "$(journal_size)" -gt "$1" ]; }

# Changing content: xlogo moved about while recording.
xlogo -geometry 200x200+700+100 &
helper_pids+=($!)
wait_visible xlogo 20 || fail "xlogo did not show"
logo="$(xdotool search --onlyvisible --class xlogo | head -n 1)"

start_app
main="$(wait_window Vantelo 30)"
[ -n "$main" ] || fail "no main window"
press ctrl+r
for step in $(seq 1 40); do
    xdotool windowmove "$logo" $((600 + (step % 5) * 60)) 100
    if title_counts_at_least "$main" 12; then break; fi
    sleep 0.1
done
wait_for 60 title_counts_at_least "$main" 12 || fail "the title never counted 12 frames"
press ctrl+period
wait_for 120 grep -q 'recording stopped' "$E2E_ROOT/app.log" || fail "Stop was not seen"
wait_for 120 frames_written || fail "the frames were not written"
n=$(stopped_line | sed -E 's/.*: ([0-9]+) frames.*/\1/')
rate=$(stopped_line | sed -E 's/.*measured rate ([0-9]+) fps.*/\1/')
length=$(((n * 200 / rate + 1) / 2))
echo "recorded $n frames at $rate fps ($length hundredths)"
wait_for 60 find_range || fail "the Cut tab with its range did not open after Stop"

# Speed… ×2 on the whole recording (the Cut menu's Speed…; its figure is 2 unless changed).
press alt+c e
speed="$(wait_window "Speed" 20)"
[ -n "$speed" ] || fail "the Speed dialog did not open"
keep_shot speed-dialog
xdotool windowfocus --sync "$speed"
xdotool key --clearmodifiers ctrl+a
xdotool type --delay 20 2
xdotool key Return
wait_for 20 window_gone "$speed" || fail "the Speed dialog stayed"
export_gif "$saved/speed.gif"
# At the recording's rate, every other frame is due: about half of them, in half the time.
fast="$(gif_frames "$saved/speed.gif")"
[ "$fast" -ge $((n / 2)) ] && [ "$fast" -le $(((n + 1) / 2 + 1)) ] ||
    fail "speed.gif: $fast frames for $n at twice the speed"
expect_gif "$saved/speed.gif" "$fast" $(((length + 1) / 2))

# Undo, then the middle selected with the keys: the lower handle a quarter in, the upper one too.
press ctrl+2
press ctrl+z
q=$((n / 4))
middle=$((n - 2 * q))
geometry_of "$main"
xdotool mousemove $((WX + RX + 2)) $((WY + RY)) click 1
for _ in $(seq 1 "$q"); do xdotool key --clearmodifiers Right; done
xdotool key --clearmodifiers Tab
for _ in $(seq 1 "$q"); do xdotool key --clearmodifiers Left; done
keep_shot middle-selected
press Delete
keep_shot middle-deleted
export_gif "$saved/deleted.gif"
expect_gif "$saved/deleted.gif" $((2 * q)) $(((2 * q * 200 / rate + 1) / 2))

# Undo: the middle is back, selected as before the Delete.
press ctrl+2
press ctrl+z
export_gif "$saved/undone.gif"
expect_gif "$saved/undone.gif" "$middle" $(((middle * 200 / rate + 1) / 2))

# Redo, kill -9, Recover: the recording comes back with the middle deleted.
press ctrl+2
size="$(journal_size)"
press ctrl+shift+z
# The journal takes the edit on its writer's thread: the kill waits until the record is there.
wait_for 20 journal_grew_from "$size" || fail "the Redo did not reach the journal"
kill_app
start_and_recover after-delete
keep_shot recovered
export_gif "$saved/recovered.gif"
expect_gif "$saved/recovered.gif" $((2 * q)) $(((2 * q * 200 / rate + 1) / 2))

# An edit after the recovery: Duplicate (Ctrl+D) the whole; kill -9, Recover: it is there.
press ctrl+2
size="$(journal_size)"
press ctrl+d
wait_for 20 journal_grew_from "$size" || fail "the Duplicate did not reach the recovered journal"
kill_app
start_and_recover after-duplicate
export_gif "$saved/recovered-again.gif"
expect_gif "$saved/recovered-again.gif" $((4 * q)) $(((4 * q * 200 / rate + 1) / 2))

press ctrl+q
echo "PASS: $n frames; speed, delete, undo, redo and two recoveries as edited"
