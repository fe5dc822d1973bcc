#!/usr/bin/env bash
# The Debian package as a user gets it: made by cpack from the build, clean for lintian, and
# unpacked into a scratch root, from which the installed binary answers --version and --help
# without a display, records two seconds and exports them as a GIF. Every installed package
# whose files the running app maps must be reachable from the package's Depends, so that apt
# brings them on a machine that has none of them yet.
# Usage: test_deb_package.sh path/to/vantelo   (DISPLAY set)
source "$(dirname "$0")/lib.sh"

fail() {
    echo "FAIL: $*" >&2
    [ -f "$E2E_ROOT/app.log" ] && sed 's/^/  app: /' "$E2E_ROOT/app.log" >&2
    exit 1
}
step() { echo "[${SECONDS}s] $*"; }

build_dir="$(cd "$(dirname "$VANTELO")/.." && pwd)"
root="$E2E_ROOT/root"
installed="$root/usr/bin/vantelo"

# --- The package ---------------------------------------------------------------------------

cpack -G DEB -B "$E2E_ROOT/cpack" --config "$build_dir/CPackConfig.cmake" >"$E2E_ROOT/cpack.log" 2>&1 ||
    { cat "$E2E_ROOT/cpack.log" >&2; fail "cpack"; }
deb="$(find "$E2E_ROOT/cpack" -maxdepth 1 -name 'vantelo_*.deb')"
[ -n "$deb" ] || fail "cpack made no vantelo_*.deb"
step "package $(basename "$deb")"

lintian_output="$(lintian --fail-on error,warning "$deb" 2>&1)" || { echo "$lintian_output" >&2; fail "lintian"; }
step "lintian: no error, no warning"

depends="$(dpkg-deb -f "$deb" Depends)"
# The video exports link libavcodec and libavformat; the package names them through shlibdeps.
for needed in ffmpeg webp libqt6svg6 libqt6gui6 libc6 libavcodec59 libavformat59 libswscale6; do
    grep -Eq "(^|, )$needed( |,|$)" <<<"$depends" || fail "Depends lacks $needed: $depends"
done
recommends="$(dpkg-deb -f "$deb" Recommends)"
grep -Eq "(^|, )qt6-translations-l10n( |,|$)" <<<"$recommends" ||
    fail "Recommends lacks qt6-translations-l10n (Qt's own texts in the languages): $recommends"

dpkg-deb -x "$deb" "$root"
for file in \
    usr/bin/vantelo \
    usr/share/vantelo/translations/vantelo_en.qm \
    usr/share/vantelo/translations/vantelo_de.qm \
    usr/share/vantelo/translations/vantelo_fr.qm \
    usr/share/applications/io.github.vantelo.Vantelo.desktop \
    usr/share/metainfo/io.github.vantelo.Vantelo.metainfo.xml \
    usr/share/icons/hicolor/scalable/apps/io.github.vantelo.Vantelo.svg \
    usr/share/man/man1/vantelo.1.gz \
    usr/share/doc/vantelo/copyright \
    usr/share/doc/vantelo/changelog.gz; do
    [ -f "$root/$file" ] || fail "$file not in the package"
done
LC_ALL=C MANWIDTH=80 man -l "$root/usr/share/man/man1/vantelo.1.gz" 2>/dev/null |
    grep -q -- '--text-keys' || fail "the manual page does not render with its options"

# --- The installed binary, without a display -----------------------------------------------

version="$(env -u DISPLAY "$installed" --version)" || fail "--version without a display"
package_version="$(dpkg-deb -f "$deb" Version)"
changelog_version="$(zcat "$root/usr/share/doc/vantelo/changelog.gz" | sed -nE '1s/^vantelo \(([^)]*)\).*/\1/p')"
release_version="$(grep -o '<release version="[^"]*"' \
    "$root/usr/share/metainfo/io.github.vantelo.Vantelo.metainfo.xml" | head -n 1 | cut -d'"' -f2)"
[ "$version" = "Vantelo $package_version" ] || fail "--version says '$version', the package $package_version"
[ "$changelog_version" = "$package_version" ] || fail "changelog's latest entry $changelog_version"
[ "$release_version" = "$package_version" ] || fail "metainfo's latest release $release_version"
env -u DISPLAY "$installed" --help | grep -q -- '--text-keys' || fail "--help without a display"
step "$version"

# --- One recording and its GIF -------------------------------------------------------------

# A bare session: no desktop's platform theme or input method plugin that the package does not
# bring itself.
unset XDG_CURRENT_DESKTOP DESKTOP_SESSION QT_QPA_PLATFORMTHEME QT_STYLE_OVERRIDE QT_IM_MODULE
VANTELO="$installed"
start_app
wait_for 30 has_app_window Vantelo || fail "the installed app shows no window"
main="$(app_window Vantelo)"

press ctrl+r
wait_for 60 title_counts_at_least "$main" 10 || fail "the title never counted ten frames"
counted="$(title_frames "$main")"
press ctrl+period
wait_for 60 grep -q 'recording stopped' "$E2E_ROOT/app.log" || fail "Stop was not seen"
frames="$(sed -nE 's/.*recording stopped: ([0-9]+) frames.*/\1/p' "$E2E_ROOT/app.log")"
[ "$frames" -ge "$counted" ] || fail "$frames frames recorded, the title had counted $counted"
frame_files() { find "$HOME/Documents/Kestrin" -name 'frame*.png' | wc -l; }
wait_for 120 bash -c "[ \$(find '$HOME/Documents/Kestrin' -name 'frame*.png' | wc -l) -eq $frames ]" ||
    fail "$(frame_files) frame files for $frames frames"
step "recorded $frames frames"

gif="$E2E_ROOT/saved/clip.gif"
mkdir -p "$(dirname "$gif")"
press ctrl+3
press ctrl+s
dialog_title="Select a folder to save the GIF image"
wait_for 60 has_app_window "$dialog_title" || fail "no save dialog"
dialog="$(app_window "$dialog_title")"
known="$(known_windows)"
xdotool windowfocus --sync "$dialog"
xdotool key --clearmodifiers ctrl+a
xdotool type --delay 20 "$gif"
xdotool key Return
wait_for 120 has_new_alert || fail "no alert after the export"
[ -f "$gif" ] || fail "the GIF was not saved"
probed="$(ffprobe -v error -count_frames -select_streams v:0 \
    -show_entries stream=width,height,nb_read_frames -of csv=p=0 "$gif")"
read -r screen < <(xdpyinfo | awk '/dimensions:/ { sub("x", ",", $2); print $2 }')
[ "$probed" = "$screen,$frames" ] || fail "ffprobe says '$probed' for a $screen screen and $frames frames"
step "exported a GIF: $probed"

# --- What the running app maps, against what the package depends on ------------------------

closure="$E2E_ROOT/closure"
# Every machine has the Essential packages; the rest must come through the Depends.
essential="$(dpkg-query -W -f='${Package} ${Essential}\n' | awk '$2 == "yes" { print $1 }')"
# shellcheck disable=SC2046,SC2086  # one package name a word
apt-cache depends --recurse --no-recommends --no-suggests --no-conflicts --no-breaks \
    --no-replaces --no-enhances $(sed -E 's/ \([^)]*\)//g; s/\|/,/g; s/,/ /g' <<<"$depends") \
    $essential | grep -v '^ ' | tr -d '<>' | sort -u >"$closure"
# The package owning a file; with a merged /usr, dpkg may know it under /lib or /bin.
owner_of() {
    local path="$1" alias=""
    case "$path" in
        /usr/lib/*) alias="/lib/${path#/usr/lib/}" ;;
        /usr/bin/*) alias="/bin/${path#/usr/bin/}" ;;
        /usr/sbin/*) alias="/sbin/${path#/usr/sbin/}" ;;
    esac
    { dpkg -S "$path" 2>/dev/null || { [ -n "$alias" ] && dpkg -S "$alias" 2>/dev/null; }; } |
        grep -v '^diversion' | head -n 1 | cut -d: -f1 || true
}
mapped=0 missing=""
while read -r file; do
    owner="$(owner_of "$file")"
    [ -n "$owner" ] || continue  # caches and locale archives belong to no package
    mapped=$((mapped + 1))
    grep -qx "$owner" "$closure" || missing+=" $file ($owner)"
done < <(awk '$6 ~ /^\// { print $6 }' "/proc/$APP_PID/maps" | grep -v "^$root/" | sort -u)
[ -z "$missing" ] || fail "mapped by the app but not brought by the Depends:$missing"
[ "$mapped" -gt 10 ] || fail "only $mapped mapped files owned by packages: the check saw nothing"
step "$mapped mapped files, each from a package the Depends bring"

kill -TERM "$APP_PID"
wait_for_exit 30
[ "$EXIT_STATUS" = 0 ] || fail "the installed app ended with $EXIT_STATUS after SIGTERM"
echo "PASS: package installed, --version, a recording of $frames frames and its GIF"
