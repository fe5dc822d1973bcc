#!/usr/bin/env bash
# The capture tick's CPU cost a frame at 60 fps on a 1920 x 1080 Xvfb screen with eight client
# windows and the app's own window on screen (overlapping one of them), beside ffmpeg's x11grab
# on the same display. Each figure is client plus X server CPU time (utime + stime from
# /proc/PID/stat) over a measured interval, divided by the frames taken in it. Figures only.
# Usage: bench/capture_tick_vs_x11grab.sh [build dir]   (TICK_SECONDS, default 15;
#        TICK_APP overrides the executable; TICK_SCENE: desktop (default, the clients drawing at
#        their own pace), animated (ico redrawing about 80 times a second), video (a
#        full-screen loop of ffmpeg's testsrc2 under the app's window, as many frames as
#        bench/tools/video_scene of the build's benchmarks holds, put by it at exactly 60 fps) or
#        grain (the same with video_scene's own drawn video: every frame changes everywhere);
#        TICK_SIZE: the screen, default 1920x1080; TICK_CM=1: under xcompmgr, a compositing
#        manager, so the app composes every window itself; TICK_PERF: a folder for perf profiles of the
#        app and the X server over the recording run, call graphs TICK_PERF_CALLS, default fp)
set -euo pipefail

here="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:-build}" && pwd)"
if [ -z "${TICK_INSIDE_XVFB:-}" ]; then
    export TICK_INSIDE_XVFB=1 VANTELO_XVFB_SIZE="${TICK_SIZE:-1920x1080}x24"
    exec "$here/tools/with-xvfb.sh" "$0" "$build"
fi

seconds="${TICK_SECONDS:-15}"
size="${TICK_SIZE:-1920x1080}"
app="${TICK_APP:-$build/bin/vantelo}"
work="$(mktemp -d /tmp/vantelo-tick-XXXXXX)"
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_RUNTIME_DIR="$work/run"
mkdir -p "$HOME/Documents" "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
unset WAYLAND_DISPLAY QT_QPA_PLATFORM

fail() { echo "FAIL: $*" >&2; exit 1; }
wait_for() {
    local deadline=$((SECONDS + $1))
    shift
    until "$@" >/dev/null 2>&1; do
        [ "$SECONDS" -lt "$deadline" ] || return 1
        sleep 0.1
    done
}
scene="${TICK_SCENE:-desktop}"
video_scene="$build/bench/video_scene"
case "$scene" in
    desktop | animated) ;;
    video | grain)
        [ -x "$video_scene" ] ||
            fail "$video_scene is missing: cmake --build $build --target vantelo_bench" ;;
    *) fail "TICK_SCENE is desktop, animated, video or grain" ;;
esac
hz=$(getconf CLK_TCK)
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
now_ns() { date +%s%N; }
xvfb_pid="$(pgrep -P "$PPID" -x Xvfb | head -1)"
[ -n "$xvfb_pid" ] || fail "the Xvfb of this run was not found"

if [ -n "${TICK_CM:-}" ]; then
    command -v xcompmgr >/dev/null || fail "TICK_CM needs xcompmgr (apt-get install xcompmgr)"
    xcompmgr & pids+=($!)
    sleep 1
fi
# Eight clients, a few of them redrawing.
xclock -update 1 -geometry 300x300+40+40 & pids+=($!)
xclock -digital -update 1 -geometry 400x60+400+40 & pids+=($!)
oclock -geometry 200x200+900+40 & pids+=($!)
xeyes -geometry 200x150+1150+40 & pids+=($!)
ico_sleep=0.05
[ "$scene" = animated ] && ico_sleep=0.012
ico -faces -sleep "$ico_sleep" -geometry 300x300+1500+40 & pids+=($!)
xlogo -geometry 400x400+60+500 & pids+=($!)
xcalc -geometry +1300+500 & pids+=($!)
xload -update 1 -geometry 300x200+1550+800 & pids+=($!)
wait_for 20 xdotool search --onlyvisible --class xload || fail "the clients did not show"
# The player says on stderr, when it ends, how many of its ticks it missed.
if [ "$scene" = video ]; then
    # As many frames as the player holds: its 512 MiB, at most 60 (a second's loop at 1080p).
    frame_bytes=$((${size%x*} * ${size#*x} * 4))
    video_frames=$(((512 << 20) / frame_bytes))
    video_frames=$((video_frames > 60 ? 60 : video_frames < 2 ? 2 : video_frames))
    ffmpeg -nostdin -loglevel error -f lavfi -i "testsrc2=s=${size}:r=60" -frames:v "$video_frames" \
        -pix_fmt bgra -f rawvideo "$work/testsrc2.bgra" || fail "ffmpeg made no test video"
    "$video_scene" --raw "$work/testsrc2.bgra" "$size" & pids+=($!)
    wait_for 60 xdotool search --onlyvisible --class VideoScene || fail "the video did not show"
    # Loaded into shared memory before the window maps; the copy on disk is not needed now.
    rm -f "$work/testsrc2.bgra"
elif [ "$scene" = grain ]; then
    "$video_scene" "$size" & pids+=($!)
    wait_for 30 xdotool search --onlyvisible --class VideoScene || fail "the video did not show"
fi

"$app" >"$work/app.log" 2>&1 & app_pid=$!
pids+=("$app_pid")
wait_for 30 xdotool search --onlyvisible --class Vantelo || fail "no app window"
win="$(xdotool search --onlyvisible --class Vantelo | head -1)"
# Over the xlogo and part of the desktop, so the grab must leave the app out.
xdotool windowmove --sync "$win" 300 420
xdotool windowfocus --sync "$win"
xdotool key --clearmodifiers ctrl+shift+f
sleep 0.5
dialog="$(xdotool search --onlyvisible --pid "$app_pid" --name . | grep -v "^$win\$" | tail -1)"
[ -n "$dialog" ] || fail "no frame-rate dialog"
xdotool windowfocus --sync "$dialog"
xdotool key --clearmodifiers End Return
sleep 1
xdotool windowfocus --sync "$win"

# measure PID FRAMES_COMMAND: CPU ms of PID and of Xvfb over the interval, per frame, where
# FRAMES_COMMAND prints the frame count so far.
report() {
    awk -v label="$1" -v c="$2" -v x="$3" -v n="$4" -v t="$5" -v hz="$hz" 'BEGIN {
        printf "%-34s %6d frames in %5.1f s = %5.1f fps; client %5.2f + X server %5.2f = %5.2f CPU ms a frame\n",
            label, n, t, n / t, c / hz * 1000 / n, x / hz * 1000 / n, (c + x) / hz * 1000 / n }'
}

echo "machine: $(nproc) cores (shared, loaded: $(cut -d' ' -f1-3 /proc/loadavg)); screen $size; scene $scene${TICK_CM:+ under xcompmgr}; $seconds s a run"

# 1. The app's tick with the preview drawn, not recording (60 ticks a second asked).
sleep 2
a0=$(cpu_ticks "$app_pid"); x0=$(cpu_ticks "$xvfb_pid"); t0=$(now_ns)
sleep "$seconds"
a1=$(cpu_ticks "$app_pid"); x1=$(cpu_ticks "$xvfb_pid"); t1=$(now_ns)
elapsed=$(awk -v a="$t0" -v b="$t1" 'BEGIN { print (b - a) / 1e9 }')
report "vantelo preview (60 asked)" $((a1 - a0)) $((x1 - x0)) \
    "$(awk -v e="$elapsed" 'BEGIN { printf "%d", e * 60 }')" "$elapsed"

# 2. Recording: the same tick plus the frame's compression; the app says how many frames.
a0=$(cpu_ticks "$app_pid"); x0=$(cpu_ticks "$xvfb_pid"); t0=$(now_ns)
xdotool key --clearmodifiers ctrl+r
if [ -n "${TICK_PERF:-}" ]; then
    mkdir -p "$TICK_PERF"
    perf record -q -F 999 --call-graph "${TICK_PERF_CALLS:-fp}" -o "$TICK_PERF/app.data" -p "$app_pid" -- sleep "$seconds" 2>/dev/null &
    perf_app=$!
    perf record -q -F 999 --call-graph "${TICK_PERF_CALLS:-fp}" -o "$TICK_PERF/xserver.data" -p "$xvfb_pid" -- sleep "$seconds" 2>/dev/null &
    perf_server=$!
    wait "$perf_app" "$perf_server" || true
else
    sleep "$seconds"
fi
xdotool key --clearmodifiers ctrl+period
a1=$(cpu_ticks "$app_pid"); x1=$(cpu_ticks "$xvfb_pid"); t1=$(now_ns)
wait_for 30 grep -q "recording stopped" "$work/app.log" || fail "Stop not seen"
frames=$(sed -nE 's/.*recording stopped: ([0-9]+) frames.*/\1/p' "$work/app.log" | tail -1)
elapsed=$(awk -v a="$t0" -v b="$t1" 'BEGIN { print (b - a) / 1e9 }')
report "vantelo recording" $((a1 - a0)) $((x1 - x0)) "$frames" "$elapsed"
# Ticks due over the time the app itself recorded (from its Record to its Stop).
recorded=$(sed -nE 's/.*recording stopped: .* recorded for ([0-9.]+) s.*/\1/p' "$work/app.log" | tail -1)
awk -v n="$frames" -v e="${recorded:-$elapsed}" 'BEGIN {
    printf "%-34s %6d frames recorded of %.1f ticks due in %.3f s = %.4f\n", "vantelo recording", n, e * 60, e, n / (e * 60) }'
# Let the save pass finish before ffmpeg runs, so it does not share the cores.
wait_for 300 bash -c "[ \$(find '$HOME/Documents/Kestrin' -name 'frame*.png' | wc -l) -ge $frames ]" || true
kill "$app_pid"
wait "$app_pid" 2>/dev/null || true
sleep 1

# 3. The tick's X11 work alone (window list, own window left out, composed grab), with a window
#    of class Vantelo of the benchmark's own where the app's was.
tick_bench="${TICK_BENCH:-$build/bench/bench_capture_tick}"
if [ -x "$tick_bench" ]; then
    XVFB_PID="$xvfb_pid" "$tick_bench" --benchmark_min_time="$seconds" 2>/dev/null |
        awk '/BM_CaptureTick/ {
            for (i = 1; i <= NF; i++) { split($i, kv, "="); value[kv[1]] = kv[2] }
            printf "%-34s %6d ticks at 60 a second;   client %5.2f + X server %5.2f = %5.2f CPU ms a frame\n",
                "tick " substr($1, 30), $6,
                value["client_cpu_ms"], value["server_cpu_ms"], value["client_cpu_ms"] + value["server_cpu_ms"] }'
fi

# 4. ffmpeg's x11grab on the same screen (the app gone, the clients still there).
ffmpeg -nostdin -loglevel error -progress "$work/progress" -f x11grab -framerate 60 \
    -video_size "$size" -i "$DISPLAY" -t $((seconds + 6)) -f null - & ff_pid=$!
pids+=("$ff_pid")
frames_so_far() { grep '^frame=' "$work/progress" 2>/dev/null | tail -1 | cut -d= -f2; }
sleep 3
f0=$(frames_so_far); a0=$(cpu_ticks "$ff_pid"); x0=$(cpu_ticks "$xvfb_pid"); t0=$(now_ns)
sleep "$seconds"
f1=$(frames_so_far); a1=$(cpu_ticks "$ff_pid"); x1=$(cpu_ticks "$xvfb_pid"); t1=$(now_ns)
elapsed=$(awk -v a="$t0" -v b="$t1" 'BEGIN { print (b - a) / 1e9 }')
report "ffmpeg x11grab" $((a1 - a0)) $((x1 - x0)) $((f1 - f0)) "$elapsed"
wait "$ff_pid" 2>/dev/null || true
