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
