#!/usr/bin/env bash
# Record from outside the Record tab: `vantelo --record` while the Cut tab shows a recording takes
# the Record tab and records real frames, which `vantelo --stop` writes; a `--record` that comes
# while an export runs is refused: it prints why, ends with status 3 and deletes nothing.
# Usage: test_remote_record.sh /path/to/vantelo   (DISPLAY must name a running X server)
source "$(dirname "$0")/lib.sh"

for tool in ffmpeg xdotool; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool not installed"; exit 0; }
done
real_ffmpeg="$(command -v ffmpeg)"
frames_dir="$HOME/Documents/Kestrin"
journal_dir="$HOME/.local/state/vantelo"
bin="$E2E_ROOT/bin"
hang="$E2E_ROOT/hang"
tool_pids="$E2E_ROOT/tool.pids"
mkdir -p "$HOME/Documents" "$bin"
# An ffmpeg that hangs while the flag file exists, so an export runs as long as the test needs.
cat >"$bin/ffmpeg" <<SCRIPT
#!/bin/sh
if [ -e '$hang' ]; then echo \$\$ >>'$tool_pids'; exec sleep 100000; fi
exec '$real_ffmpeg' "\$@"
SCRIPT
chmod +x "$bin/ffmpeg"
export PATH="$bin:$PATH"
remote_cleanup() {
    [ -s "$tool_pids" ] && xargs kill 2>/dev/null <"$tool_pids" || true
    e2e_cleanup
}
trap remote_cleanup EXIT

title() { xdotool getwindowname "$main"; }
logged() { grep -c "$1" "$E2E_ROOT/app.log" || true; }
saved_at_least() { [ "$(logged 'frames written')" -ge "$1" ]; }
frames_sum() { (cd "$frames_dir" && ls frame*.png | sort | xargs cat | md5sum); }
frame_count() { find "$frames_dir" -name 'frame*.png' | wc -l; }
journal_count() { find "$journal_dir" -name '*.vjournal' 2>/dev/null | wc -l; }

# remote OPTION: runs `vantelo OPTION` beside the running one; sets REMOTE_STATUS and REMOTE_ERR.
remote() {
    REMOTE_STATUS=0
    timeout 20 "$VANTELO" "$1" >"$E2E_ROOT/remote.out" 2>"$E2E_ROOT/remote.err" || REMOTE_STATUS=$?
    REMOTE_ERR="$(cat "$E2E_ROOT/remote.err")"
}

start_app
wait_for 30 has_app_window Vantelo || fail "no main window: $(cat "$E2E_ROOT/app.log")"
main="$(app_window Vantelo)"

# A first recording, made on the Record tab; at Stop the Cut tab shows it.
press ctrl+r
sleep 1.5  # the recording's own length, not a wait for the app
press ctrl+period
wait_for 30 saved_at_least 1 || fail "the first recording was not saved"
wait_for 20 one_window || fail "the save pass did not end"
first_frames="$(frame_count)"
[ "$first_frames" -gt 0 ] || fail "the first recording wrote no frame"
echo "first recording: $first_frames frames, Cut tab shown"

# --record from the Cut tab: the Record tab is taken and the capture tick records frames.
remote --record
[ "$REMOTE_STATUS" = 0 ] || fail "--record ended with $REMOTE_STATUS: $REMOTE_ERR"
records_frames() { title | grep -Eq '· ([3-9]|[1-9][0-9]+) frames'; }
wait_for 20 records_frames || fail "--record from the Cut tab records no frames: '$(title)'"
echo "recording from --record: '$(title)'"
screenshot remote-record-from-cut-tab
remote --stop
[ "$REMOTE_STATUS" = 0 ] || fail "--stop ended with $REMOTE_STATUS: $REMOTE_ERR"
wait_for 30 saved_at_least 2 || fail "the remote recording was not saved"
wait_for 20 one_window || fail "the second save pass did not end"
written="$(grep 'frames written' "$E2E_ROOT/app.log" | tail -n 1)"
echo "$written"
[ "$(frame_count)" -ge 3 ] || fail "the remote recording wrote $(frame_count) frames"
echo "$written" | grep -Eq 'frames written: ([3-9]|[1-9][0-9]+) of' || fail "$written"

# --stop with nothing to stop is refused, with status 3.
remote --stop
[ "$REMOTE_STATUS" = 3 ] || fail "--stop without a recording ended with $REMOTE_STATUS"
echo "--stop refused: $REMOTE_ERR"

# An export runs (its ffmpeg hangs): --record is refused with why, and nothing is deleted.
before="$(frames_sum)"
journals="$(journal_count)"
touch "$hang"
press ctrl+3
press ctrl+s
wait_for 20 two_windows || fail "no progress window for the export"
remote --record
[ "$REMOTE_STATUS" = 3 ] || fail "--record during the export ended with $REMOTE_STATUS: $REMOTE_ERR"
echo "$REMOTE_ERR" | grep -q "An export is running" || fail "--record did not say why: $REMOTE_ERR"
echo "--record refused: $REMOTE_ERR"
[ "$(frames_sum)" = "$before" ] || fail "the refused --record changed the frames"
[ "$(journal_count)" = "$journals" ] || fail "the refused --record changed the journals"
[ "$(xdotool getwindowname "$main")" = Vantelo ] || fail "a recording started: '$(title)'"
screenshot remote-record-refused-during-export
kill -0 "$APP_PID" || fail "the app ended"
progress="$(vantelo_windows | grep -vx "$main" | head -n 1)"
focus "$progress"
xdotool key Escape
wait_for 10 one_window || fail "the export did not end at Cancel"
echo "PASS: remote record"
