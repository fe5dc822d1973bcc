#!/usr/bin/env bash
# Installs the Debian packages that are missing, for one of two uses:
#   install-deps.sh run    what building and running the app needs (make run)
#   install-deps.sh test   that and the test stack (make test, make bench, make package)
set -euo pipefail

use="${1:-test}"

# Building the app, its translations and its manual page, and running it (on a private Xvfb
# when there is no display).
run_packages=(
    build-essential cmake pkg-config scdoc
    qt6-base-dev qt6-base-dev-tools qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools
    libqt6svg6 qt6-svg-dev qt6-gtk-platformtheme libgl-dev
    libxcb1-dev libxcb-composite0-dev libxcb-render0-dev libxcb-shm0-dev libxcb-xfixes0-dev
    libxcb-shape0-dev libxcb-damage0-dev libxcb-image0-dev libxcb-icccm4-dev libxcb-ewmh-dev
    libpng-dev libzstd-dev liblz4-dev libdeflate-dev libimagequant-dev libwebp-dev
    libpipewire-0.3-dev qt6-wayland
    libavcodec-dev libavformat-dev libavutil-dev libswscale-dev
    ffmpeg webp
    xvfb xauth
    fonts-dejavu-core adwaita-icon-theme
    qt6-translations-l10n fonts-noto-cjk
)

# The tests and benchmarks: a headless Wayland session with the portal, X clients and window
# managers for the end-to-end tests, the package checks, and the format and tidy checks of .ci/run.
test_packages=(
    sway xdg-desktop-portal xdg-desktop-portal-wlr pipewire wireplumber foot libwayland-dev
    dbus-daemon dbus-bin pipewire-bin util-linux
    libgtest-dev libgmock-dev libbenchmark-dev
    libwebp-dev libgif-dev gifsicle
    xdotool x11-apps x11-utils x11-xserver-utils imagemagick openbox xcompmgr
    desktop-file-utils appstream lintian
    clang-format clang-tidy
)

case "$use" in
    run) packages=("${run_packages[@]}") ;;
    test) packages=("${run_packages[@]}" "${test_packages[@]}") ;;
    list-run) printf '%s\n' "${run_packages[@]}"; exit 0 ;;
    list-test) printf '%s\n' "${test_packages[@]}"; exit 0 ;;
    *) echo "usage: $0 run|test" >&2; exit 2 ;;
esac

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$package")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing missing packages: ${missing[*]}"
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
    sudo_cmd=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
