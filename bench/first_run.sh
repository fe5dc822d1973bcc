#!/usr/bin/env bash
# A new user's first run: the time from `make run` in a fresh clone to the app's window, on two
# cores and without a display (so make run starts its private Xvfb), then Ctrl+C in the terminal
# (SIGINT to the foreground process group) and what was printed on the way out. Figures only.
# Usage: bench/first_run.sh [git ref, default HEAD]   (FIRST_RUN_CORES, default 0,1;
#        FIRST_RUN_KEEP=1 keeps the clone)
set -euo pipefail

repo="$(cd "$(dirname "$0")/.." && pwd)"
ref="$(git -C "$repo" rev-parse "${1:-HEAD}")"
cores="${FIRST_RUN_CORES:-0,1}"
work="$(mktemp -d /tmp/vantelo-first-run-XXXXXX)"
make_pid=""
cleanup() {
    if [ -n "$make_pid" ] && kill -0 "$make_pid" 2>/dev/null; then
        kill -TERM -- "-$make_pid" 2>/dev/null || true
    fi
    [ -n "${FIRST_RUN_KEEP:-}" ] || rm -rf "$work"
}
trap cleanup EXIT

git clone -q "$repo" "$work/src"
git -C "$work/src" checkout -q "$ref"
# The app empties its working folders under the home folder: give it one of its own.
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_RUNTIME_DIR="$work/run"
mkdir -p "$HOME/Documents" "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
unset DISPLAY WAYLAND_DISPLAY JOBS BUILD_DIR

cd "$work/src"
start_ns=$(date +%s%N)
# setsid: make leads its own process group, as a shell's foreground job does.
setsid taskset -c "$cores" make run >"$work/run.log" 2>&1 &
make_pid=$!

app_pid() {
    ps -o pid=,comm= -s "$make_pid" | awk '$2 == "vantelo" { print $1; exit }'
}
window_shown() {
    local pid display
    pid="$(app_pid)"
    [ -n "$pid" ] || return 1
    display="$(tr '\0' '\n' <"/proc/$pid/environ" | sed -n 's/^DISPLAY=//p')"
    [ -n "$display" ] && DISPLAY="$display" xdotool search --onlyvisible --class Vantelo >/dev/null 2>&1
}

until window_shown; do
    kill -0 "$make_pid" 2>/dev/null || { cat "$work/run.log"; echo "make run ended early" >&2; exit 1; }
    [ $(( ($(date +%s%N) - start_ns) / 1000000000 )) -lt 1800 ] || { echo "no window in 30 min" >&2; exit 1; }
    sleep 0.2
done
window_ms=$(( ($(date +%s%N) - start_ns) / 1000000 ))
echo "ref $ref, cores $cores: make run to window $((window_ms / 1000)).$(printf '%03d' $((window_ms % 1000))) s"

kill -INT -- "-$make_pid"
status=0
for _ in $(seq 1 300); do
    kill -0 "$make_pid" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$make_pid" 2>/dev/null && { echo "still running 30 s after Ctrl+C" >&2; kill -TERM -- "-$make_pid"; }
wait "$make_pid" || status=$?
make_pid=""
echo "make run exit status after Ctrl+C: $status"
echo "--- printed after the build:"
sed -n '/No display found/,$p' "$work/run.log"
