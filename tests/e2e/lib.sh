# Shared helpers for the end-to-end scripts: a private home, the app started and stopped,
# bounded waits. Sourced, not run.
set -euo pipefail

VANTELO="${1:?usage: $0 path/to/vantelo}"
: "${DISPLAY:?the end-to-end tests need an X display (make test starts Xvfb)}"

E2E_ROOT="$(mktemp -d /tmp/vantelo-e2e-XXXXXX)"
export HOME="$E2E_ROOT/home"
export XDG_CONFIG_HOME="$HOME/.config"
export XDG_DATA_HOME="$HOME/.local/share"
export XDG_RUNTIME_DIR="$E2E_ROOT/runtime"
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
unset QT_QPA_PLATFORM
APP_PID=""

e2e_cleanup() {
    if [ -n "$APP_PID" ] && kill -0 "$APP_PID" 2>/dev/null; then
        kill -KILL "$APP_PID" 2>/dev/null || true
    fi
    rm -rf "$E2E_ROOT"
}
trap e2e_cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# wait_for SECONDS COMMAND...: retries the command until it succeeds or the time is up.
wait_for() {
    local seconds="$1"
    shift
    local deadline=$((SECONDS + seconds))
    until "$@" >/dev/null 2>&1; do
        [ "$SECONDS" -lt "$deadline" ] || return 1
        sleep 0.1
    done
}

# wait_visible CLASS SECONDS: waits until a client's window shows. A window manager that is still
# starting can drop a map request, so after a few seconds the request is sent again now and then.
wait_visible() {
    local class="$1"
    local start=$SECONDS
    local deadline=$((SECONDS + $2))
    until xdotool search --onlyvisible --class "$class" >/dev/null 2>&1; do
        [ "$SECONDS" -lt "$deadline" ] || return 1
        if [ $((SECONDS - start)) -ge 3 ]; then
            for id in $(xdotool search --class "$class" 2>/dev/null); do
                xdotool windowmap "$id" 2>/dev/null || true
            done
        fi
        sleep 0.5
    done
}

start_app() {
    "$VANTELO" "$@" >"$E2E_ROOT/app.log" 2>&1 &
    APP_PID=$!
}

# The id of the app's visible window whose title is $1.
app_window() {
    xdotool search --all --onlyvisible --pid "$APP_PID" --name "^$1\$" 2>/dev/null | head -n 1
}

has_app_window() {
    [ -n "$(app_window "$1")" ]
}

# Waits for the app to end and sets EXIT_STATUS ("timeout" when it does not end in time).
# Not for command substitution: only this shell can wait for its child.
wait_for_exit() {
    local seconds="$1"
    local deadline=$((SECONDS + seconds))
    EXIT_STATUS=0
    while kill -0 "$APP_PID" 2>/dev/null; do
        if [ "$SECONDS" -ge "$deadline" ]; then
            EXIT_STATUS="timeout"
            return 0
        fi
        sleep 0.1
    done
    wait "$APP_PID" || EXIT_STATUS=$?
    APP_PID=""
}

screenshot() {
    local name="$1"
    local dir="${VANTELO_SCREENSHOT_DIR:-$E2E_ROOT/screenshots}"
    mkdir -p "$dir"
    import -window root "$dir/$name.png"
    echo "screenshot: $dir/$name.png"
}

# Splits the X screen into RandR monitors side by side, each $1 wide and as high as the screen
# ("1440" on a 2880x900 server gives two 1440x900 monitors). Qt then sees one screen a monitor.
split_into_monitors() {
    local width="$1"
    local screen_width screen_height count index
    read -r screen_width screen_height < <(xdpyinfo | awk '/dimensions:/ { split($2, a, "x"); print a[1], a[2] }')
    count=$((screen_width / width))
    [ "$count" -ge 2 ] && [ $((count * width)) -eq "$screen_width" ] ||
        fail "a ${screen_width}x${screen_height} screen does not split into monitors $width wide"
    xrandr --delmonitor screen >/dev/null 2>&1 || true
    for ((index = 0; index < count; index++)); do
        # The first monitor takes the server's one output; the others have none, as on Xvfb.
        local output=none
        [ "$index" -eq 0 ] && output=screen
        xrandr --setmonitor "MONITOR-$index" \
            "$width/$((width * 254 / 960))x$screen_height/$((screen_height * 254 / 960))+$((index * width))+0" \
            "$output" >/dev/null || fail "xrandr --setmonitor MONITOR-$index"
    done
    [ "$(xrandr --listmonitors | awk 'NR == 1 { print $2 }')" = "$count" ] ||
        fail "expected $count monitors: $(xrandr --listmonitors)"
}

# Sets WX WY WW WH to a window's position on screen and size. The position comes from
# xwininfo: under a reparenting window manager xdotool adds the frame's offset twice.
geometry_of() {
    local info
    info="$(xwininfo -id "$1")"
    WX=$(awk '/Absolute upper-left X:/ { print $NF }' <<<"$info")
    WY=$(awk '/Absolute upper-left Y:/ { print $NF }' <<<"$info")
    WW=$(awk '/^ *Width:/ { print $NF }' <<<"$info")
    WH=$(awk '/^ *Height:/ { print $NF }' <<<"$info")
}

# The app's visible window titled exactly $1, waiting up to $2 seconds for it.
wait_window() {
    # xdotool can die on an X error when a window vanishes mid-search (the progress window of an
    # export does): search again until the time is up rather than trusting one --sync call.
    local deadline=$((SECONDS + $2)) found=""
    while [ -z "$found" ] && [ "$SECONDS" -lt "$deadline" ]; do
        found="$(xdotool search --all --onlyvisible --pid "$APP_PID" --name "^$1\$" 2>/dev/null |
            head -n 1 || true)"
        [ -n "$found" ] || sleep 0.1
    done
    echo "$found"
}

# The app's visible windows titled "Vantelo" that were not in $known: a new alert.
new_alert() {
    local id
    for id in $(xdotool search --all --onlyvisible --pid "$APP_PID" --name '^Vantelo$' 2>/dev/null); do
        [[ " $known " == *" $id "* ]] || { echo "$id"; return 0; }
    done
    return 1
}
has_new_alert() { [ -n "$(new_alert)" ]; }
# The ids of the windows titled "Vantelo" now, for new_alert's $known.
known_windows() { xdotool search --all --onlyvisible --pid "$APP_PID" --name '^Vantelo$' 2>/dev/null | tr '\n' ' '; }
window_gone() { ! xdotool search --all --onlyvisible --pid "$APP_PID" --name '.*' 2>/dev/null | grep -qx "$1"; }

# The frames the title of window $1 counts while recording ("Vantelo — 00:02 · 10 frames"; it is
# refreshed once a second), and whether it counts at least $2: a recording's progress told by the
# app itself, so a script waits for frames instead of timing them.
title_frames() { xdotool getwindowname "$1" 2>/dev/null | sed -nE 's/.* ([0-9]+) frames$/\1/p'; }
title_counts_at_least() { [ "$(title_frames "$1")" -ge "$2" ] 2>/dev/null; }

# The app's windows titled "Vantelo" (the main window and its alerts), counted; keys for the
# main window, whose id a script keeps in $main.
vantelo_windows() { xdotool search --all --onlyvisible --pid "$APP_PID" --name '^Vantelo$' 2>/dev/null || true; }
window_count() { vantelo_windows | wc -l; }
one_window() { [ "$(window_count)" -eq 1 ]; }
two_windows() { [ "$(window_count)" -ge 2 ]; }
focus() { xdotool windowactivate --sync "$1" 2>/dev/null || xdotool windowfocus --sync "$1"; }
press() { focus "$main"; xdotool key --clearmodifiers "$@"; }
