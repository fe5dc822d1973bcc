#!/usr/bin/env bash
# Frames a recording at the default 5 fps keeps against the wall clock, on a private Xvfb: with
# the main window shown, and under openbox with the window on another desktop for the middle half
# of the recording (the window manager unmaps it; no drawing comes). Also the rate the app itself
# measured. Figures only: the end-to-end tests check the behaviour, never the rate.
# Usage: bench/capture_rate.sh [build dir]   (RATE_SECONDS, default 6; RATE_ROUNDS, default 3)
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:-build}" && pwd)"
if [ -z "${RATE_ON_XVFB:-}" ]; then
    export RATE_ON_XVFB=1
    exec bash "$here/tools/with-xvfb.sh" bash "$0" "$build"
fi
source "$here/tests/e2e/lib.sh" "$build/bin/vantelo"
seconds="${RATE_SECONDS:-6}"
rounds="${RATE_ROUNDS:-3}"
rate=5
now_ms() { date +%s%3N; }
until_ms() { while [ "$(now_ms)" -lt "$1" ]; do sleep 0.02; done; }

# One recording of $seconds; "away" sends the window to the second desktop for its middle half.
# Prints: mode, milliseconds recorded, frames, frames the clock allows, the app's measured rate.
record_round() {
    local mode="$1" start stop win line
    rm -rf "$HOME/Documents" "$HOME/.local/state/vantelo"
    start_app
    wait_for 30 has_app_window Vantelo || fail "no main window: $(cat "$E2E_ROOT/app.log")"
    win="$(app_window Vantelo)"
    focus "$win"
    xdotool key --clearmodifiers ctrl+r
    start="$(now_ms)"
    if [ "$mode" = away ]; then
        until_ms $((start + seconds * 250))
        xdotool set_desktop 1
        until_ms $((start + seconds * 750))
        xdotool set_desktop 0
        wait_for 5 bash -c "xwininfo -id $win | grep -q IsViewable" || fail "the window did not come back"
        focus "$win"
    fi
    until_ms $((start + seconds * 1000))
    xdotool key --clearmodifiers ctrl+period
    stop="$(now_ms)"
    wait_for 60 grep -q "recording stopped" "$E2E_ROOT/app.log" || fail "Stop not seen"
    line="$(grep "recording stopped" "$E2E_ROOT/app.log" | tail -n 1)"
    printf '%s %d %d %d %d\n' "$mode" $((stop - start)) \
        "$(sed -E 's/.*: ([0-9]+) frames.*/\1/' <<<"$line")" $(((stop - start) * rate / 1000)) \
        "$(sed -E 's/.*rate ([0-9]+) fps.*/\1/' <<<"$line")"
    kill -TERM "$APP_PID"
    wait_for_exit 60
}

results="$E2E_ROOT/results"
: >"$results"
for ((round = 1; round <= rounds; round++)); do record_round shown >>"$results"; done
openbox --sm-disable >"$E2E_ROOT/openbox.log" 2>&1 &
wm_pid=$!
trap 'kill "$wm_pid" 2>/dev/null || true; e2e_cleanup' EXIT
wait_for 30 bash -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"' || fail "openbox did not start"
wait_for 10 bash -c '[ "$(xdotool get_num_desktops)" -ge 2 ]' || xdotool set_num_desktops 2
for ((round = 1; round <= rounds; round++)); do record_round away >>"$results"; done
awk -v rate="$rate" '
    { ms[$1] += $2; frames[$1] += $3; allowed[$1] += $4; measured[$1] = measured[$1] " " $5 }
    END {
        printf "%-6s %10s %8s %14s %10s   %s\n", "window", "ms", "frames", "clock allows", "kept", "measured fps"
        for (m in ms) printf "%-6s %10d %8d %14d %9.1f%%  %s\n", m, ms[m], frames[m], allowed[m], 100 * frames[m] / allowed[m], measured[m]
    }' "$results"
