#!/usr/bin/env bash
# Installs the Debian packages the build, the app and the tests need, only those missing.
set -euo pipefail

packages=(
    build-essential cmake pkg-config
    qt6-base-dev qt6-base-dev-tools qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools
    libqt6svg6 qt6-svg-dev qt6-gtk-platformtheme libgl-dev
    libxcb1-dev libxcb-composite0-dev libxcb-render0-dev libxcb-shm0-dev libxcb-xfixes0-dev
    libxcb-shape0-dev libxcb-damage0-dev libxcb-image0-dev libxcb-icccm4-dev libxcb-ewmh-dev
    libpng-dev libzstd-dev liblz4-dev libdeflate-dev libimagequant-dev libgif-dev
    libpipewire-0.3-dev qt6-wayland
    sway xdg-desktop-portal xdg-desktop-portal-wlr pipewire wireplumber foot libwayland-dev
    dbus-daemon dbus-bin pipewire-bin util-linux
    libgtest-dev libgmock-dev libbenchmark-dev
    ffmpeg webp
    xvfb xauth xdotool x11-apps x11-utils x11-xserver-utils imagemagick openbox xcompmgr
    desktop-file-utils appstream scdoc lintian
    fonts-dejavu-core adwaita-icon-theme
)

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
