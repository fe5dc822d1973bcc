#!/bin/bash
# with-wayland-session.sh CMD ARGS... — runs CMD in a private headless Wayland session with the
# ScreenCast portal and PipeWire, then stops everything it started (by PID) and exits with CMD's
# status; 77 (skip) when the machine forbids what the session needs.
#
# The session: a session bus without activation, xdg-permission-store, pipewire, wireplumber,
# sway on the headless backend (pixman, one output HEADLESS-1 of WL_SIZE), foot printing the
# time every WL_CLOCK_INTERVAL s (WL_NO_CLIENT=1: none), xdg-desktop-portal-wlr (no chooser)
# and xdg-desktop-portal. WL_NO_PORTAL=1 leaves both portals out; $WL_RUN/xdpw.pid holds the
# backend's PID. WL_CHOOSER=CMD makes the backend ask CMD which output to share (a CMD that
# prints nothing declines, as a user closing the dialog). CMD sees WL_RUN (the private
# folder, logs in $WL_RUN/log) and the usual XDG/Wayland variables.
set -u
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

WL_SIZE=${WL_SIZE:-1920x1080}
WL_TIMEOUT=${WL_TIMEOUT:-20}
WL_CLOCK_INTERVAL=${WL_CLOCK_INTERVAL:-0.1}
SKIP=77

log() { printf '[wayland-session] %s\n' "$*" >&2; }

# sway refuses to run as root; as root it runs in a user namespace where we are uid 1000.
SWAY_WRAP=()
if (($(id -u) == 0)); then
    SWAY_WRAP=(unshare --user --map-user=1000 --map-group=1000)
    if ! "${SWAY_WRAP[@]}" true 2>/dev/null; then
        log "SKIP: this machine forbids user namespaces, which sway needs when run as root"
        exit $SKIP
    fi
fi

RUN=$(mktemp -d "${TMPDIR:-/tmp}/vantelo-wayland.XXXXXX") || exit 1
chmod 700 "$RUN"
mkdir -p "$RUN/xdg" "$RUN/home" "$RUN/log" "$RUN/config/xdg-desktop-portal-wlr"
chmod 700 "$RUN/xdg"

PIDS=()
cleanup() {
    local status=$?
    trap - EXIT INT TERM HUP
    local i
    for ((i = ${#PIDS[@]} - 1; i >= 0; i--)); do kill -TERM "${PIDS[i]}" 2>/dev/null; done
    local deadline=$((SECONDS + 3)) alive pid
    while ((SECONDS < deadline)); do
        alive=0
        for pid in "${PIDS[@]}"; do kill -0 "$pid" 2>/dev/null && alive=1; done
        ((alive)) || break
        sleep 0.1
    done
    for pid in "${PIDS[@]}"; do kill -KILL "$pid" 2>/dev/null; done
    wait 2>/dev/null
    if [[ -n ${WL_KEEP:-} ]]; then log "kept $RUN"; else rm -rf "$RUN"; fi
    exit $status
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM HUP

start() {
    local name=$1
    shift
    "$@" >"$RUN/log/$name.log" 2>&1 &
    PIDS+=($!)
}

wait_for() {
    local what=$1
    shift
    local deadline=$((SECONDS + WL_TIMEOUT))
    until "$@" >/dev/null 2>&1; do
        if ((SECONDS >= deadline)); then
            log "timed out waiting for $what; last log lines:"
            tail -n 15 "$RUN"/log/*.log >&2
            exit 1
        fi
        sleep 0.1
    done
}

bus_has() {
    dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.GetNameOwner "string:$1"
}
portal_has_screencast() {
    dbus-send --session --print-reply --dest=org.freedesktop.portal.Desktop \
        /org/freedesktop/portal/desktop org.freedesktop.DBus.Properties.Get \
        string:org.freedesktop.portal.ScreenCast string:version
}

unset DISPLAY WAYLAND_DISPLAY SWAYSOCK DBUS_SESSION_BUS_ADDRESS XDG_SESSION_ID XDG_SEAT
export XDG_RUNTIME_DIR="$RUN/xdg" HOME="$RUN/home" XDG_CONFIG_HOME="$RUN/config"
export XDG_DATA_HOME="$RUN/home/.local/share" XDG_STATE_HOME="$RUN/home/.local/state"
export XDG_CACHE_HOME="$RUN/home/.cache"
# xdg-desktop-portal picks its backend by UseIn= in the .portal files
export XDG_CURRENT_DESKTOP=sway XDG_SESSION_TYPE=wayland XDG_SESSION_DESKTOP=sway
export DBUS_SESSION_BUS_ADDRESS="unix:path=$XDG_RUNTIME_DIR/bus"
export WL_RUN="$RUN"

# No service directories: nothing may be activated behind our back, out of reach of cleanup.
cat >"$RUN/bus.conf" <<CONF
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <keep_umask/>
  <listen>$DBUS_SESSION_BUS_ADDRESS</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
CONF
start dbus dbus-daemon --config-file="$RUN/bus.conf" --nofork --nopidfile
wait_for "the session bus" dbus-send --session --dest=org.freedesktop.DBus --print-reply \
    /org/freedesktop/DBus org.freedesktop.DBus.GetId
# keeps what a restore token stands for
start permission-store /usr/libexec/xdg-permission-store --replace
wait_for "xdg-permission-store" bus_has org.freedesktop.impl.portal.PermissionStore

start pipewire pipewire
wait_for "pipewire" test -S "$XDG_RUNTIME_DIR/pipewire-0"
start wireplumber wireplumber
wait_for "wireplumber" sh -c 'pw-cli ls Client 2>/dev/null | grep -qi wireplumber'

cat >"$RUN/sway.conf" <<CONF
xwayland disable
output HEADLESS-1 resolution $WL_SIZE position 0 0
default_border pixel 2
focus_follows_mouse no
CONF
start sway env WLR_BACKENDS=headless WLR_RENDERER=pixman WLR_LIBINPUT_NO_DEVICES=1 \
    WLR_HEADLESS_OUTPUTS=1 "${SWAY_WRAP[@]}" sway -c "$RUN/sway.conf"
wait_for "sway" sh -c 'ls "$XDG_RUNTIME_DIR"/sway-ipc.*.sock'
SWAYSOCK=$(ls "$XDG_RUNTIME_DIR"/sway-ipc.*.sock | head -n1)
export SWAYSOCK
wait_for "the Wayland socket" sh -c 'ls "$XDG_RUNTIME_DIR"/wayland-[0-9]'
WAYLAND_DISPLAY=$(basename "$(ls "$XDG_RUNTIME_DIR"/wayland-[0-9] | head -n1)")
export WAYLAND_DISPLAY
wait_for "HEADLESS-1 at $WL_SIZE" sh -c "swaymsg -t get_outputs | grep -q '\"width\": ${WL_SIZE%x*},'"

if [[ -z ${WL_NO_CLIENT:-} ]]; then
    start foot foot --app-id=wl-clock --title=wl-clock -- \
        sh -c "while :; do date +%H:%M:%S.%N; sleep $WL_CLOCK_INTERVAL; done"
    wait_for "the terminal" sh -c 'swaymsg -t get_tree | grep -q "\"app_id\": \"wl-clock\""'
fi

if [[ -z ${WL_NO_PORTAL:-} ]]; then
    cat >"$XDG_CONFIG_HOME/xdg-desktop-portal-wlr/config" <<CONF
[screencast]
output_name=HEADLESS-1
chooser_type=none
max_fps=60
CONF
    if [[ -n ${WL_CHOOSER:-} ]]; then
        sed -i "s|^chooser_type=none|chooser_type=simple\nchooser_cmd=$WL_CHOOSER|;/^output_name=/d" \
            "$XDG_CONFIG_HOME/xdg-desktop-portal-wlr/config"
    fi
    cc -shared -fPIC -O2 -o "$RUN/xdpw-shm-only.so" "$here/xdpw-shm-only.c" -ldl \
        -l:libwayland-client.so.0 || { log "cannot build the portal shim"; exit 1; }
    start xdpw env LD_PRELOAD="$RUN/xdpw-shm-only.so" /usr/libexec/xdg-desktop-portal-wlr \
        -l DEBUG -c "$XDG_CONFIG_HOME/xdg-desktop-portal-wlr/config"
    # a test may stop the portal's backend by this PID, as a desktop ends a share
    echo "${PIDS[-1]}" >"$RUN/xdpw.pid"
    wait_for "xdg-desktop-portal-wlr" bus_has org.freedesktop.impl.portal.desktop.wlr
    start xdp /usr/libexec/xdg-desktop-portal -r -v
    wait_for "xdg-desktop-portal" bus_has org.freedesktop.portal.Desktop
    wait_for "the ScreenCast portal" portal_has_screencast
fi

"$@"
