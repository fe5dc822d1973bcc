#!/usr/bin/env bash
# Soak: records a 1920 x 1080 Xvfb screen with changing content (clocks ticking every second, a
# window moved every few hundred milliseconds, spinning ico) at 30 fps for a long time, stops,
# and exports a GIF through the app's own windows. Prints peak memory, dropped ticks, how long
# Stop took, how long the export took and the GIF's size. Figures only.
# Usage: bench/soak.sh [build dir]   (SOAK_SECONDS, default 600; SOAK_FPS, default 30;
#        SOAK_KEEP=dir keeps the log, the GIF and a screenshot of each stage there;
#        SOAK_APP overrides the executable)
set -euo pipefail

here="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:-build}" && pwd)"
if [ -z "${SOAK_INSIDE_XVFB:-}" ]; then
    export SOAK_INSIDE_XVFB=1 VANTELO_XVFB_SIZE=1920x1080x24
    exec "$here/tools/with-xvfb.sh" "$0" "$build"
fi

seconds="${SOAK_SECONDS:-600}"
fps="${SOAK_FPS:-30}"
app="${SOAK_APP:-$build/bin/vantelo}"
work="$(mktemp -d /tmp/vantelo-soak-XXXXXX)"
keep="${SOAK_KEEP:-}"
pids=()
app_pid=""
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
    if [ -n "$keep" ]; then
        mkdir -p "$keep"
        cp "$work/app.log" "$work"/*.png "$work"/soak.gif "$keep"/ 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT

export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_DATA_HOME="$work/home/.local/share"
export XDG_CACHE_HOME="$work/home/.cache" XDG_RUNTIME_DIR="$work/run"
mkdir -p "$HOME/Documents" "$HOME/Pictures" "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
unset WAYLAND_DISPLAY QT_QPA_PLATFORM

fail() {
    echo "FAIL: $*" >&2
    [ -f "$work/app.log" ] && tail -20 "$work/app.log" >&2
    exit 1
}
now_ns() { date +%s%N; }
# Waits up to $1 seconds for the command after it to succeed.
wait_for() {
    local deadline=$((SECONDS + $1))
    shift
    until "$@" >/dev/null 2>&1; do
        [ "$SECONDS" -lt "$deadline" ] || return 1
        sleep 0.1
    done
}
app_window_named() { xdotool search --all --onlyvisible --pid "$app_pid" --name "$1" 2>/dev/null | head -1; }
has_window_named() { [ -n "$(app_window_named "$1")" ]; }
frame_files() { find "$HOME/Documents/Kestrin" -maxdepth 1 -name 'frame*.png' 2>/dev/null | wc -l; }
status_kib() { awk -v k="$2:" '$1 == k { print $2 }' "/proc/$1/status"; }
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }

# Changing content: two clocks that redraw every second, eyes, a spinning ico, and an xlogo that
# a small loop moves around every 300 ms.
xclock -update 1 -geometry 300x300+40+40 & pids+=($!)
xclock -digital -update 1 -geometry 400x60+400+40 & pids+=($!)
oclock -geometry 200x200+900+40 & pids+=($!)
xeyes -geometry 200x150+1150+40 & pids+=($!)
if command -v ico >/dev/null; then ico -faces -sleep 0.1 -geometry 300x300+1500+40 & pids+=($!); fi
xlogo -geometry 200x200+40+700 & pids+=($!)
wait_for 20 xdotool search --onlyvisible --class xlogo || fail "xlogo did not show"
logo="$(xdotool search --onlyvisible --class xlogo | head -1)"
(
    step=0
    while :; do
        x=$((40 + (step % 40) * 40))
        y=$((700 + (step % 7) * 40))
        xdotool windowmove "$logo" "$x" "$y" 2>/dev/null || exit 0
        step=$((step + 1))
        sleep 0.3
    done
) & pids+=($!)

"$app" >"$work/app.log" 2>&1 & app_pid=$!
pids+=("$app_pid")
wait_for 30 xdotool search --onlyvisible --class Vantelo || fail "no app window"
win="$(xdotool search --onlyvisible --class Vantelo | head -1)"
xdotool windowmove --sync "$win" 700 400
xdotool windowfocus --sync "$win"

# The rate: the frame-rate dialog opens on the current rate; go to the top of the list and down.
xdotool key --clearmodifiers ctrl+shift+f
sleep 0.5
fps_dialog="$(xdotool search --onlyvisible --pid "$app_pid" --name . | grep -v "^$win\$" | tail -1)"
[ -n "$fps_dialog" ] || fail "no frame-rate dialog"
xdotool windowfocus --sync "$fps_dialog"
xdotool key --clearmodifiers Home
for _ in $(seq 2 "$fps"); do xdotool key --clearmodifiers Down; done
xdotool key --clearmodifiers Return
wait_for 10 bash -c "! xwininfo -id $fps_dialog 2>/dev/null | grep -q IsViewable" ||
    fail "the frame-rate dialog stays open"
xdotool windowfocus --sync "$win"

import -window root "$work/before-record.png"
rss_before=$(status_kib "$app_pid" VmRSS)
app_cpu0=$(cpu_ticks "$app_pid")
start_ns=$(now_ns)
xdotool key --clearmodifiers ctrl+r
peak_rss=0
samples="$work/rss.txt"
while [ $(($(now_ns) - start_ns)) -lt $((seconds * 1000000000)) ]; do
    rss=$(status_kib "$app_pid" VmRSS) || fail "the app ended while recording"
    [ "$rss" -gt "$peak_rss" ] && peak_rss=$rss
    echo "$(($(now_ns) - start_ns)) $rss" >>"$samples"
    sleep 1
done
import -window root "$work/recording.png"
xdotool windowfocus --sync "$win"
stop_ns=$(now_ns)
xdotool key --clearmodifiers ctrl+period
app_cpu1=$(cpu_ticks "$app_pid")

wait_for 60 grep -q "recording stopped" "$work/app.log" || fail "Stop not seen"
line="$(grep "recording stopped" "$work/app.log" | tail -1)"
frames=$(sed -E 's/.*: ([0-9]+) frames.*/\1/' <<<"$line")
rate=$(sed -E 's/.*rate ([0-9]+) fps.*/\1/' <<<"$line")
wait_for 3600 bash -c "[ \$(find '$HOME/Documents/Kestrin' -maxdepth 1 -name 'frame*.png' | wc -l) -ge $frames ]" ||
    fail "only $(frame_files) of $frames frame files written"
written_ns=$(now_ns)
hwm_after_stop=$(status_kib "$app_pid" VmHWM)
import -window root "$work/after-stop.png"
hz=$(getconf CLK_TCK)
awk -v s="$start_ns" -v t="$stop_ns" -v w="$written_ns" -v n="$frames" -v r="$rate" -v fps="$fps" \
    -v peak="$peak_rss" -v hstop="$hwm_after_stop" -v before="$rss_before" -v c0="$app_cpu0" \
    -v c1="$app_cpu1" -v hz="$hz" -v cores="$(nproc)" 'BEGIN {
    rec = (t - s) / 1e9
    expected = rec * fps
    dropped = expected - n
    if (dropped < 0) dropped = 0
    printf "machine: %d cores (shared), screen 1920x1080, %d fps asked, %.1f s recorded\n", cores, fps, rec
    printf "frames: %d captured, %.0f ticks due, dropped ticks about %.0f (%.2f %%); measured rate %d fps\n",
        n, expected, dropped, 100 * dropped / expected, r
    printf "app CPU while recording: %.2f ms a frame (%.0f %% of one core)\n",
        (c1 - c0) / hz * 1000 / n, 100 * (c1 - c0) / hz / rec
    printf "memory: RSS %.0f MiB before recording, peak RSS sampled while recording %.0f MiB, VmHWM after Stop %.0f MiB\n",
        before / 1024, peak / 1024, hstop / 1024
    printf "Stop: %.1f s from Ctrl+. to the last frame file (%d files)\n", (w - t) / 1e9, n
}'

# The GIF at the recording's own size: Save tab, Export GIF, then the save dialog.
xdotool windowfocus --sync "$win"
xdotool key --clearmodifiers ctrl+3
sleep 0.5
export_ns=$(now_ns)
xdotool key --clearmodifiers ctrl+s
wait_for 7200 has_window_named "Select a folder to save the GIF image" || fail "no save dialog"
encoded_ns=$(now_ns)
dialog="$(app_window_named "Select a folder to save the GIF image")"
xdotool windowfocus --sync "$dialog"
sleep 0.3
xdotool key --clearmodifiers ctrl+a
xdotool type --delay 5 "$work/soak.gif"
import -window root "$work/save-dialog.png"
xdotool key --clearmodifiers Return
wait_for 60 test -s "$work/soak.gif" || fail "no GIF at $work/soak.gif"
# The "Success" alert (titled like the app) closes with Return.
alert_shown() { [ "$(xdotool search --onlyvisible --pid "$app_pid" --name . | grep -vc "^$win\$")" -gt 1 ]; }
wait_for 30 alert_shown || fail "no alert after the export"
import -window root "$work/after-export.png"
xdotool windowfocus --sync "$(xdotool search --onlyvisible --pid "$app_pid" --name . | grep -v "^$win\$" | tail -1)"
xdotool key --clearmodifiers Return
hwm=$(status_kib "$app_pid" VmHWM)
gif_frames=$(ffprobe -v error -count_frames -select_streams v:0 -show_entries stream=nb_read_frames,width,height \
    -of csv=p=0 "$work/soak.gif")

awk -v x="$export_ns" -v e="$encoded_ns" -v hwm="$hwm" -v gif="$(stat -c %s "$work/soak.gif")" \
    -v gf="$gif_frames" 'BEGIN {
    printf "GIF: encoded in %.1f s, %s (width,height,frames), %.1f MiB; VmHWM at the end %.0f MiB\n",
        (e - x) / 1e9, gf, gif / 1048576, hwm / 1024
}'
