#!/usr/bin/env bash
# One instance per user: a second start with the same home and runtime folder brings the first
# one's window back and ends with status 0, leaving the first one's frame folder alone; after the
# first one is killed the next start runs. Under openbox, so the window can be minimised.
source "$(dirname "$0")/lib.sh"

openbox --sm-disable >"$E2E_ROOT/openbox.log" 2>&1 &
WM_PID=$!
trap 'kill "$WM_PID" 2>/dev/null || true; e2e_cleanup' EXIT
wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'; }
wait_for 30 wm_running || fail "openbox did not take the screen"

start_app
wait_for 20 has_app_window Vantelo || fail "no main window"
first_pid="$APP_PID"
window="$(app_window Vantelo)"
marker="$HOME/Documents/Kestrin/kept-by-the-first-instance"
touch "$marker"

# Minimised, the window is no longer viewable; the second start must bring it back.
xdotool windowminimize --sync "$window"
not_viewable() { ! xwininfo -id "$window" | grep -q 'IsViewable'; }
wait_for 10 not_viewable || fail "the window did not minimise"

"$VANTELO" >"$E2E_ROOT/second.log" 2>&1 &
second_pid=$!
deadline=$((SECONDS + 20))
while kill -0 "$second_pid" 2>/dev/null; do
    [ "$SECONDS" -lt "$deadline" ] || fail "the second start did not end"
    sleep 0.1
done
status=0
wait "$second_pid" || status=$?
[ "$status" = 0 ] || fail "the second start ended with status $status: $(cat "$E2E_ROOT/second.log")"
viewable() { xwininfo -id "$window" | grep -q 'IsViewable'; }
wait_for 10 viewable || fail "the running window was not brought back"
kill -0 "$first_pid" || fail "the first instance ended"
[ -e "$marker" ] || fail "the second start emptied the first one's frame folder"
screenshot single-instance-brought-back

# A crash leaves the lock and socket files behind; the next start runs all the same.
kill -KILL "$first_pid"
wait "$first_pid" 2>/dev/null || true
APP_PID=""
ls "$XDG_RUNTIME_DIR"/vantelo.lock "$XDG_RUNTIME_DIR"/vantelo.socket >/dev/null ||
    fail "expected the crashed instance's files in the runtime folder"
start_app
wait_for 20 has_app_window Vantelo || fail "no main window after a crash: $(cat "$E2E_ROOT/app.log")"
[ ! -e "$marker" ] || fail "the frame folder was not emptied by the new instance"
echo "PASS: single instance"
