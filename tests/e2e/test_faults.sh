#!/usr/bin/env bash
# Quitting during the save pass, then starting again: records a noisy screen, presses Stop, sends
# SIGTERM while the progress window is up, and checks that the app exits with status 0, that the
# next start-up offers the cut-short recording back (declined here) and empties the working folders
# (no half-written frame is left).
# The app runs on one core, so its save pass lasts long enough to be caught.
# Usage: test_faults.sh /path/to/vantelo   (DISPLAY must name a running X server)
source "$(dirname "$0")/lib.sh"

docs="$HOME/Documents"
mkdir -p "$docs"
frames_dir="$docs/Kestrin"

# Incompressible content makes every frame slow to write as PNG.
convert -size 1440x900 xc: +noise Random "$E2E_ROOT/noise.png"
display -geometry +0+0 "$E2E_ROOT/noise.png" & noise_pid=$!
trap 'kill "$noise_pid" 2>/dev/null || true; e2e_cleanup' EXIT
wait_for 30 xdotool search --onlyvisible --name "^ImageMagick: " || fail "the noise image did not show"

start_one_core() {
    taskset -c 0 "$VANTELO" >"$E2E_ROOT/app.log" 2>&1 &
    APP_PID=$!
}

start_one_core
wait_for 30 has_app_window Vantelo || { cat "$E2E_ROOT/app.log"; fail "no main window"; }
main="$(app_window Vantelo)"
xdotool windowactivate --sync "$main" 2>/dev/null || xdotool windowfocus --sync "$main"
xdotool key --clearmodifiers ctrl+r
wait_for 60 title_counts_at_least "$main" 10 || fail "the title never counted ten frames"
counted="$(title_frames "$main")"
xdotool key --clearmodifiers ctrl+period
wait_for 30 grep -q "recording stopped" "$E2E_ROOT/app.log" || { cat "$E2E_ROOT/app.log"; fail "Stop not seen"; }
frames=$(sed -nE 's/.*recording stopped: ([0-9]+) frames.*/\1/p' "$E2E_ROOT/app.log")
[ "${frames:-0}" -ge "$counted" ] || fail "${frames:-0} frames recorded, the title had counted $counted"

# The progress window (a second window titled Vantelo) is up: quit now.
wait_for 30 two_windows || fail "no progress window after Stop"
kill -TERM "$APP_PID"
wait_for_exit 30
[ "$EXIT_STATUS" = 0 ] || { cat "$E2E_ROOT/app.log"; fail "exit status $EXIT_STATUS after SIGTERM"; }
written=$(find "$frames_dir" -name 'frame*.png' | wc -l)
temporary=$(find "$frames_dir" -name '.*.tmp' | wc -l)
echo "quit during the save pass: $written of $frames frame files written, $temporary temporary files left"
[ "$written" -lt "$frames" ] || fail "the save pass had ended before the quit ($written of $frames)"

# The next start-up comes up with empty working folders and records again.
start_one_core
wait_for 30 has_app_window Vantelo || { cat "$E2E_ROOT/app.log"; fail "no main window on the second start"; }
# The recording whose save pass was cut short is offered back; declined here (Escape: Discard).
wait_for 30 two_windows || { cat "$E2E_ROOT/app.log"; fail "the cut-short recording was not offered"; }
xdotool key --clearmodifiers Escape
wait_for 30 one_window || fail "the recovery question did not close"
[ -z "$(find "$HOME/.local/state/vantelo" -name '*.vjournal' 2>/dev/null)" ] || fail "Discard left the journal"
for folder in Kestrin KestrinExport KestrinPallete; do
    [ -d "$docs/$folder" ] || fail "$folder missing"
    left=$(find "$docs/$folder" -mindepth 1 | wc -l)
    [ "$left" -eq 0 ] || { find "$docs/$folder" -mindepth 1 | head; fail "$folder holds $left entries"; }
done
main="$(app_window Vantelo)"
xdotool windowactivate --sync "$main" 2>/dev/null || xdotool windowfocus --sync "$main"
xdotool key --clearmodifiers ctrl+r
start=$SECONDS
while [ $((SECONDS - start)) -lt 1 ]; do sleep 0.1; done
xdotool key --clearmodifiers ctrl+period
wait_for 60 grep -q "recording stopped" "$E2E_ROOT/app.log" || fail "Stop not seen on the second start"
frames=$(sed -nE 's/.*recording stopped: ([0-9]+) frames.*/\1/p' "$E2E_ROOT/app.log")
all_written() { [ "$(find "$frames_dir" -name 'frame*.png' | wc -l)" -ge "$frames" ]; }
wait_for 120 all_written || fail "the second recording's frames were not all written"
kill -TERM "$APP_PID"
wait_for_exit 30
[ "$EXIT_STATUS" = 0 ] || fail "exit status $EXIT_STATUS at the end"
echo "PASS: quit during the save pass exits 0; the next start-up empties the folders and records $frames frames"
