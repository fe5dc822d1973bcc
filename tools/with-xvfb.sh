#!/usr/bin/env bash
# Runs a command with DISPLAY set to a private Xvfb server (the server picks a free display
# number itself, so several of these can run at once), then stops the server.
set -euo pipefail

size="${VANTELO_XVFB_SIZE:-1440x900x24}"
fifo_dir="$(mktemp -d /tmp/vantelo-xvfb-XXXXXX)"
mkfifo "$fifo_dir/display"

# setsid: the server is not in the terminal's foreground process group, so Ctrl+C reaches the
# command (which then ends through its own exit path) and not the server still under it.
# --pdeathsig: however this script ends, even by SIGKILL, the server is told to end with it.
setsid setpriv --pdeathsig TERM Xvfb -displayfd 3 -noreset -screen 0 "$size" -nolisten tcp +extension Composite +extension MIT-SHM \
    3>"$fifo_dir/display" >"$fifo_dir/xvfb.log" 2>&1 &
xvfb_pid=$!
cleanup() {
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
    rm -rf "$fifo_dir"
}
trap cleanup EXIT
# A closed terminal (SIGHUP) or a SIGTERM to the process group ends the script through cleanup.
for signal in HUP INT TERM; do
    # shellcheck disable=SC2064
    trap "exit \$((128 + $(kill -l $signal)))" "$signal"
done

number=""
if ! read -r -t 30 number <"$fifo_dir/display" || [ -z "$number" ]; then
    echo "Xvfb did not start:" >&2
    cat "$fifo_dir/xvfb.log" >&2 || true
    exit 1
fi

export DISPLAY=":${number}"
status=0
"$@" || status=$?
exit "$status"
