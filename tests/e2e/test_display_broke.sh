#!/usr/bin/env bash
# The X server ends mid-recording: the app ends too (Qt's X11 plugin exits), yet every frame
# captured is written to a kept folder, and the next start says where.
source "$(dirname "$0")/lib.sh"

# A server of our own, to end; the one CTest started shows the next start.
fifo="$E2E_ROOT/displayfd"
mkfifo "$fifo"
setsid Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$fifo" >/dev/null 2>&1 &
DOOMED_PID=$!
trap 'kill "$DOOMED_PID" 2>/dev/null || true; e2e_cleanup' EXIT
read -r -t 30 number <"$fifo" || fail "the second Xvfb did not start"
main_display="$DISPLAY"
export DISPLAY=":$number"

start_app
wait_for 20 has_app_window Vantelo || fail "no main window: $(cat "$E2E_ROOT/app.log")"
main="$(app_window Vantelo)"
xdotool windowfocus --sync "$main"
xdotool key --clearmodifiers ctrl+r
wait_for 60 title_counts_at_least "$main" 5 || fail "the title never counted five frames"
kill "$DOOMED_PID"
wait_for_exit 20
[ "$EXIT_STATUS" != timeout ] || fail "the app did not end with its X server"
grep -q "frames kept in" "$E2E_ROOT/app.log" || fail "no frames kept: $(cat "$E2E_ROOT/app.log")"
kept="$(ls -d "$HOME/Documents/Kestrin-kept-"* 2>/dev/null | head -n 1)"
[ -n "$kept" ] || fail "no kept folder"
count="$(find "$kept" -name 'frame*.png' | wc -l)"
[ "$count" -ge 3 ] || fail "only $count frames kept"
identify "$kept/frame00000000.png" >/dev/null || fail "the kept frame is not an image"

export DISPLAY="$main_display"
start_app
# The alert comes before the main window: the only window titled Vantelo.
wait_for 20 has_app_window Vantelo || fail "the next start showed nothing: $(cat "$E2E_ROOT/app.log")"
screenshot display-broke-next-start
[ -e "$kept/.vantelo-kept" ] || fail "unmarked before the user was told"
xdotool windowfocus --sync "$(app_window Vantelo)"
xdotool key Return
# Told once: the mark goes, the folder and its frames stay.
wait_for 20 test ! -e "$kept/.vantelo-kept" || fail "still marked after it was told"
[ "$(find "$kept" -name 'frame*.png' | wc -l)" = "$count" ] || fail "the kept frames changed"
echo "PASS: $count frames kept in $(basename "$kept") when the X server ended"
