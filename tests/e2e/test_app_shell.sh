#!/usr/bin/env bash
# The real app under X: it starts with its window, folders and texts, and ends with status 0 on
# Quit, on SIGTERM, and after a start-up folder error.
source "$(dirname "$0")/lib.sh"

# --help, --help-all and --version answer without a window, also with no display.
"$VANTELO" --version | grep -q "Vantelo" || fail "--version"
"$VANTELO" --help | grep -q -- "--text-keys" || fail "--help"
env -u DISPLAY -u WAYLAND_DISPLAY "$VANTELO" --help-all | grep -q -- "--text-keys" || fail "--help-all without a display"

# In French, --help has no English line of Qt's and a reply meant for a person is French; the
# exit status a script reads stays.
french() { LANGUAGE=fr LC_ALL=fr_FR.UTF-8 "$VANTELO" "$@"; }
help="$(french --help)"
if grep -q "Displays help" <<<"$help"; then fail "--help in French keeps Qt's English lines"; fi
status=0
reply="$(french --stop 2>&1)" || status=$?
[ "$status" = 2 ] && grep -q "n’est pas lancé" <<<"$reply" || fail "--stop in French: $status $reply"

# A normal start: window shown, working folders made, English texts.
start_app
wait_for 20 has_app_window Vantelo || fail "no main window"
for folder in Kestrin KestrinExport KestrinPallete; do
    [ -d "$HOME/Documents/$folder" ] || fail "missing folder $folder"
done
screenshot app-shell-record-tab
window="$(app_window Vantelo)"
read -r width height < <(xdotool getwindowgeometry "$window" | awk '/Geometry/ { split($2, a, "x"); print a[1], a[2] }')
[ "$width" -ge 556 ] && [ "$height" -ge 425 ] || fail "window smaller than the minimum: ${width}x${height}"

# Ctrl+Q quits with status 0.
xdotool windowfocus --sync "$window" 2>/dev/null || true
xdotool key --clearmodifiers ctrl+q
wait_for_exit 10
[ "$EXIT_STATUS" = "0" ] || fail "Ctrl+Q: exit status $EXIT_STATUS"

# The desktop session's SIGTERM ends the app with status 0.
start_app
wait_for 20 has_app_window Vantelo || fail "no main window on the second start"
kill -TERM "$APP_PID"
wait_for_exit 10
[ "$EXIT_STATUS" = "0" ] || fail "SIGTERM: exit status $EXIT_STATUS"

# The export folder cannot be created: its alert, then status 0; the palette folder is not tried.
rm -rf "$HOME/Documents"
mkdir -p "$HOME/Documents"
ln -s "$E2E_ROOT/nowhere/at/all" "$HOME/Documents/KestrinExport"
start_app
wait_for 20 has_app_window Vantelo || fail "no alert window"
alert="$(app_window Vantelo)"
screenshot app-shell-startup-error
xdotool windowfocus --sync "$alert" 2>/dev/null || true
xdotool key --clearmodifiers Return
wait_for_exit 10
[ "$EXIT_STATUS" = "0" ] || fail "start-up error: exit status $EXIT_STATUS"
[ -d "$HOME/Documents/Kestrin" ] || fail "the output folder should have been created"
[ ! -e "$HOME/Documents/KestrinPallete" ] || fail "the palette folder should not be tried"
grep -q "KestrinExport" "$E2E_ROOT/app.log" || fail "the failure is not logged"

echo "app shell end-to-end: all checks passed"
