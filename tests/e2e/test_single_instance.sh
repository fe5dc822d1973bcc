#!/usr/bin/env bash
# One instance per user: a second start with the same home and runtime folder brings the first
# one's window back and ends with status 0, leaving the first one's frame folder alone; one with
# another runtime folder, or none, cannot reach the first and ends with status 1, leaving it alone
# too; after the first one is killed the next start runs; a folder where the lock belongs stops
# the start with a message. Under openbox, so the window can be minimised.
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

# The lock is with the working data, the socket in the runtime folder: a start with another
# runtime folder, or none, finds the lock held and nobody to hand its command to. It must not run.
lock="$HOME/.local/state/vantelo/vantelo.lock"
other_runtime="$E2E_ROOT/other-runtime"
mkdir -p "$other_runtime"
chmod 700 "$other_runtime"
for runtime in "$other_runtime" none; do
    status=0
    if [ "$runtime" = none ]; then
        env -u XDG_RUNTIME_DIR timeout 30 "$VANTELO" >"$E2E_ROOT/third.log" 2>&1 || status=$?
    else
        XDG_RUNTIME_DIR="$runtime" timeout 30 "$VANTELO" >"$E2E_ROOT/third.log" 2>&1 || status=$?
    fi
    [ "$status" = 1 ] || fail "a start with runtime folder $runtime ended with $status: $(cat "$E2E_ROOT/third.log")"
    grep -q "could not be reached" "$E2E_ROOT/third.log" ||
        fail "the start with runtime folder $runtime did not say why: $(cat "$E2E_ROOT/third.log")"
    grep -q "$lock" "$E2E_ROOT/third.log" || fail "the message does not name the lock"
    [ -e "$marker" ] || fail "the start with runtime folder $runtime emptied the first one's frame folder"
    kill -0 "$first_pid" || fail "the first instance ended"
    echo "runtime folder $runtime: $(grep 'could not be reached' "$E2E_ROOT/third.log")"
done

# A crash leaves the lock and socket files behind; the next start runs all the same.
kill -KILL "$first_pid"
wait "$first_pid" 2>/dev/null || true
APP_PID=""
ls "$lock" "$XDG_RUNTIME_DIR"/vantelo.socket >/dev/null ||
    fail "expected the crashed instance's lock and socket"
start_app
wait_for 20 has_app_window Vantelo || fail "no main window after a crash: $(cat "$E2E_ROOT/app.log")"
[ ! -e "$marker" ] || fail "the frame folder was not emptied by the new instance"
kill -KILL "$APP_PID"
wait "$APP_PID" 2>/dev/null || true
APP_PID=""

# A folder where the lock belongs is an error with a message, not a start without a lock.
rm -f "$lock"
mkdir "$lock"
status=0
timeout 30 "$VANTELO" >"$E2E_ROOT/folder.log" 2>&1 || status=$?
[ "$status" = 1 ] || fail "a start with a folder for the lock ended with $status: $(cat "$E2E_ROOT/folder.log")"
grep -q "cannot take the one-instance lock: $lock: Is a directory" "$E2E_ROOT/folder.log" ||
    fail "no message for the lock folder: $(cat "$E2E_ROOT/folder.log")"
echo "lock folder: $(cat "$E2E_ROOT/folder.log")"
echo "PASS: single instance"
