#!/usr/bin/env bash
# The global Record and Stop shortcuts under openbox while another window has the keyboard:
# Ctrl+Alt+R starts a recording and Ctrl+Alt+S stops it without Vantelo being focused; a
# shortcut another program holds is reported once in the log and the others still work.
# Usage: test_global_shortcuts.sh path/to/vantelo   (DISPLAY set)
source "$(dirname "$0")/lib.sh"

helper_pids=()
shortcut_cleanup() {
    for pid in "${helper_pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    for pid in "${helper_pids[@]}"; do wait "$pid" 2>/dev/null || true; done
    e2e_cleanup
}
trap shortcut_cleanup EXIT

openbox >"$E2E_ROOT/openbox.log" 2>&1 &
helper_pids+=($!)
wait_for 20 bash -c "xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'" ||
    fail "openbox did not start"
xlogo -geometry 300x300+900+100 &
helper_pids+=($!)
wait_visible xlogo 20 || fail "no xlogo"
other="$(xdotool search --onlyvisible --class xlogo | head -n 1)"

# Pause set to Alt+F4, which openbox holds: Vantelo says so once and keeps the others.
mkdir -p "$XDG_CONFIG_HOME/Vantelo"
printf '[Shortcuts]\nGlobalPause=Alt+F4\n' >"$XDG_CONFIG_HOME/Vantelo/Vantelo.conf"
start_app
wait_for 30 has_app_window Vantelo || fail "no main window: $(cat "$E2E_ROOT/app.log")"
main="$(app_window Vantelo)"
held="$(grep -c 'global shortcut "Alt+F4" for Pause is held by another program' "$E2E_ROOT/app.log" || true)"
[ "$held" = 1 ] || fail "the held shortcut was reported $held times: $(cat "$E2E_ROOT/app.log")"

xdotool windowactivate --sync "$other"
wait_for 10 bash -c "[ \"\$(xdotool getactivewindow)\" = $other ]" || fail "xlogo has no focus"

xdotool key --clearmodifiers ctrl+alt+r
recording() { xdotool getwindowname "$main" | grep -q 'frames'; }
wait_for 20 recording || fail "Ctrl+Alt+R did not start a recording: $(cat "$E2E_ROOT/app.log")"
[ "$(xdotool getactivewindow)" = "$other" ] || fail "the shortcut moved the focus"
echo "recording: $(xdotool getwindowname "$main")"
sleep_until_frames() { xdotool getwindowname "$main" | grep -Eq '· ([3-9]|[1-9][0-9]+) frames'; }
wait_for 20 sleep_until_frames || fail "the recording shows no frames"
if [ -n "${VANTELO_SCREENSHOT_DIR:-}" ]; then screenshot global-shortcut-recording; fi

xdotool key --clearmodifiers ctrl+alt+s
stopped() { [ -n "$(find "$HOME/Documents/Kestrin" -name 'frame*.png' 2>/dev/null | head -n 1)" ] &&
    [ "$(xdotool getwindowname "$main")" = Vantelo ]; }
wait_for 30 stopped || fail "Ctrl+Alt+S did not stop the recording"
echo "stopped from xlogo with $(find "$HOME/Documents/Kestrin" -name 'frame*.png' | wc -l) frames written"
if [ -n "${VANTELO_SCREENSHOT_DIR:-}" ]; then screenshot global-shortcut-stopped; fi
