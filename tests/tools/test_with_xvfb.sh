#!/usr/bin/env bash
# The private X server of tools/with-xvfb.sh ends with the script, however the script ends:
# the process group signalled (Ctrl+C, a closed terminal, SIGTERM), the script killed outright,
# or the command it runs crashing.
set -euo pipefail
here="$(cd "$(dirname "$0")/../.." && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

server_of() {  # the Xvfb started by the script $1, waited for
    local server=""
    for _ in $(seq 200); do
        server="$(pgrep -P "$1" -x Xvfb || true)"
        [ -n "$server" ] && [ -e "$work/started" ] && { echo "$server"; return 0; }
        sleep 0.05
    done
    echo "no Xvfb under $1" >&2
    return 1
}

gone_within_10s() {
    for _ in $(seq 200); do
        kill -0 "$1" 2>/dev/null || return 0
        sleep 0.05
    done
    return 1
}

failures=0
for ending in INT HUP TERM KILL crash; do
    rm -f "$work/started"
    if [ "$ending" = crash ]; then
        command=(bash -c "touch '$work/started'; sleep 0.5; kill -SEGV \$\$")
    else
        # Like the app: it handles the signal and ends a moment later, by its own exit path.
        command=(bash -c "trap 'sleep 0.3; exit 0' HUP INT TERM; touch '$work/started'; sleep 60 & wait")
    fi
    setsid bash "$here/tools/with-xvfb.sh" "${command[@]}" &
    script=$!
    server="$(server_of "$script")"
    case "$ending" in
        KILL) child="$(pgrep -P "$script" -x bash || true)"
              kill -KILL "$script"
              [ -n "$child" ] && pkill -P "$child" -x sleep
              [ -n "$child" ] && kill "$child" 2>/dev/null ;;
        crash) ;;
        *) kill "-$ending" -- "-$script" ;;
    esac
    wait "$script" 2>/dev/null || true
    if gone_within_10s "$server"; then
        echo "ok: $ending ends the server"
    else
        echo "FAIL: after $ending the server $server still runs"
        kill "$server" 2>/dev/null || true
        failures=$((failures + 1))
    fi
done
[ "$failures" -eq 0 ]
