#!/usr/bin/env bash
# The app on Qt's Wayland platform in the session of with-wayland-session.sh, driven through its
# own command line (--record, --pause, --stop reach the running instance).
# Usage: test_app_on_wayland.sh VANTELO record|declined|missing
#   record:   3 s of the terminal with the window hidden, frames checked; the restore token kept
#             and passed back; the share ended from the desktop mid-recording keeps every frame
#   declined: the desktop's dialog declined (the session's chooser refuses): the reason, no Record
#   missing:  no portal at all: the reason, no Record, the app still answers
set -euo pipefail

app="${1:?the vantelo executable}"
mode="${2:?record, declined or missing}"
: "${WL_RUN:?run inside with-wayland-session.sh}"
artifacts="${VANTELO_E2E_ARTIFACTS:-$(dirname "$app")/../e2e-artifacts}/wayland-$mode"
mkdir -p "$artifacts"
frames="$HOME/Documents/Kestrin"
mkdir -p "$HOME/Documents"
export QT_QPA_PLATFORM=wayland
fail() {
    echo "FAIL: $*" >&2
    [ -f "$artifacts/app.log" ] && tail -n 30 "$artifacts/app.log" >&2
    exit 1
}

app_pid=""
cleanup() {
    if [ -n "$app_pid" ]; then
        kill "$app_pid" 2>/dev/null || true
        wait "$app_pid" 2>/dev/null || true
    fi
}
trap cleanup EXIT

# Waits up to $1 tenths of a second for the command after it to succeed.
wait_for() {
    local tenths="$1"
    shift
    for _ in $(seq 1 "$tenths"); do
        if "$@" >/dev/null 2>&1; then return 0; fi
        sleep 0.1
    done
    "$@" >/dev/null 2>&1
}
logged() { grep -qF -- "$1" "$artifacts/app.log"; }
# Read whole first: grep -q ending early would fail the pipe under pipefail.
window_shown() {
    local tree
    tree=$(swaymsg -t get_tree) && [[ $tree == *'"app_id": "io.github.vantelo.Vantelo"'* ]]
}
frame_count() { find "$frames" -maxdepth 1 -name '*.png' | wc -l; }
stopped_frames() { sed -n 's/.*recording stopped: \([0-9]*\) frames.*/\1/p' "$artifacts/app.log" | tail -n1; }
saved_all() { [ -n "$(stopped_frames)" ] && [ "$(frame_count)" -eq "$(stopped_frames)" ]; }
# Mean brightness (0..1) of the part of a picture given as WxH+X+Y.
brightness() { convert "$1" -crop "$2" +repage -colorspace Gray -format '%[fx:mean]' info:; }
spread() { convert "$1" -crop "$2" +repage -colorspace Gray -format '%[fx:standard_deviation]' info:; }
above() { awk -v a="$1" -v b="$2" 'BEGIN { exit !(a > b) }'; }
calc() { awk "BEGIN { print $1 }"; }
now() { date +%s.%N; }
# Lets the recording run for $1 seconds (its length, not a wait for something to happen).
record_for() {
    local from
    from=$(now)
    until above "$(calc "$(now) - $from")" "$1"; do sleep 0.05; done
}

start_app() {
    : >"$artifacts/app.log"
    "$app" --screen-source portal >>"$artifacts/app.log" 2>&1 &
    app_pid=$!
    wait_for 200 window_shown || fail "the main window did not appear"
}

send() {
    local status=0
    "$app" "$@" >>"$artifacts/commands.log" 2>&1 || status=$?
    [ "$status" = 0 ] || fail "vantelo $* ended with $status"
}

# Without the running app a command says so and fails.
status=0
"$app" --stop >"$artifacts/no-instance.log" 2>&1 || status=$?
[ "$status" != 0 ] || fail "--stop without a running Vantelo ended with 0"
grep -q "not running" "$artifacts/no-instance.log" || fail "--stop did not say that none runs"

unavailable_app() {
    local expected="$1"
    start_app
    wait_for 200 logged "$expected" || fail "no reason '$expected'"
    # Record is refused: the later start says why and ends with status 3.
    local status=0
    "$app" --record >"$artifacts/refused.log" 2>&1 || status=$?
    [ "$status" = 3 ] || fail "--record without a share ended with $status"
    grep -q "Vantelo: ." "$artifacts/refused.log" || fail "--record did not say why it was refused"
    sleep_until=$((SECONDS + 1))
    # Record is refused: nothing hides the window and no recording starts within a second.
    while [ "$SECONDS" -lt "$sleep_until" ]; do
        window_shown || fail "the window was hidden although nothing can be recorded"
        logged "recording starts" && fail "a recording started without a share"
        sleep 0.1
    done
    send
    kill -0 "$app_pid" || fail "the app ended"
    echo "PASS: $mode: '$expected' and the app still answers"
}

case "$mode" in
    missing) unavailable_app "offers no screen-sharing portal" ;;
    declined) unavailable_app "cannot capture the screen: The screen was not shared" ;;
    record)
        start_app
        wait_for 200 logged "the desktop shares the screen" || fail "the share did not start"
        send --record
        wait_for 50 logged "recording starts" || fail "the recording did not start"
        started=$(now)
        window_shown && fail "the window is shown while recording"
        record_for 3
        send --stop
        stopped=$(now)
        wait_for 100 saved_all || fail "the frames were not all written"
        wait_for 50 window_shown || fail "the window did not come back after --stop"
        count=$(stopped_frames)
        ticks=$(calc "($stopped - $started) * 5")
        # Never more frames than the clock allows (a slow machine makes fewer, never more); how
        # many of the ticks keep a frame is measured by bench/portal_vs_bare_stream.sh.
        [ "$count" -ge 2 ] && above "$(calc "$ticks * 1.1")" "$count" ||
            fail "$count frames for $ticks ticks"
        first="$frames/$(ls "$frames" | sort | head -n1)"
        last="$frames/$(ls "$frames" | sort | tail -n1)"
        cp "$first" "$artifacts/first-frame.png"
        cp "$last" "$artifacts/last-frame.png"
        size=$(identify -format '%wx%h' "$first")
        [ "$size" = "${WL_SIZE:-1920x1080}" ] || fail "frames of $size"
        # The terminal fills the output once the app's window is gone: its text on its dark
        # background across the whole width, and the clock moving from frame to frame.
        above "$(spread "$first" 400x200+0+0)" 0.02 || fail "no text in the terminal's corner"
        above 0.5 "$(brightness "$first" 800x1000+1100+40)" || fail "the right half is light: the app?"
        above "$(brightness "$first" 1920x1080+0+0)" 0.005 || fail "a black frame"
        [ "$(compare -metric AE "$first" "$last" null: 2>&1 || true)" != 0 ] || fail "the clock did not move"
        token=$(grep -rh '^RestoreToken=' "$XDG_CONFIG_HOME" 2>/dev/null | head -n1 | cut -d= -f2-)
        [ -n "$token" ] || fail "no restore token kept"
        echo "PASS: recorded $count frames for $ticks ticks; token $token"

        # The next start passes the token back, and the desktop restores that share.
        kill "$app_pid"
        wait "$app_pid" 2>/dev/null || true
        app_pid=""
        # SIGTERM kept the unexported recording's journal, which the next start would offer
        # first; this case is about the share, so it goes.
        journals="${XDG_STATE_HOME:-$HOME/.local/state}/vantelo"
        [ -n "$(find "$journals" -name '*.vjournal' 2>/dev/null)" ] ||
            fail "SIGTERM removed the unexported recording's journal"
        rm -f "$journals"/*.vjournal
        start_app
        wait_for 200 logged "the desktop shares the screen" || fail "the second share did not start"
        # xdg-desktop-portal says so when a start brings a restore token back.
        grep -q "Replacing 'restore_token'" "$WL_RUN/log/xdp.log" ||
            fail "the token was not passed back"

        # The desktop ends the share mid-recording: stopped as with Stop, every frame kept.
        send --record
        wait_for 50 logged "recording starts" || fail "the second recording did not start"
        record_for 2
        kill -TERM "$(cat "$WL_RUN/xdpw.pid")"
        wait_for 100 logged "every frame so far was kept" || fail "no alert for the ended share"
        wait_for 100 saved_all || fail "the frames of the ended share were not all written"
        above "$(stopped_frames)" 5 || fail "only $(stopped_frames) frames kept"
        wait_for 50 window_shown || fail "the window did not come back when the share ended"
        kill -0 "$app_pid" || fail "the app ended with the share"
        echo "PASS: the ended share kept $(stopped_frames) frames"
        ;;
    *) fail "unknown mode $mode" ;;
esac
