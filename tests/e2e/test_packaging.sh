#!/usr/bin/env bash
# cmake --install puts the binary, translations, desktop entry, metainfo and icon where desktops
# look for them, and the desktop files pass their validators.
set -euo pipefail
VANTELO="${1:?usage: $0 path/to/vantelo}"
build_dir="$(cd "$(dirname "$VANTELO")/.." && pwd)"
prefix="$(mktemp -d /tmp/vantelo-install-XXXXXX)"
trap 'rm -rf "$prefix"' EXIT

cmake --install "$build_dir" --prefix "$prefix" >/dev/null
for file in \
    bin/vantelo \
    share/vantelo/translations/vantelo_en.qm \
    share/applications/io.github.vantelo.Vantelo.desktop \
    share/metainfo/io.github.vantelo.Vantelo.metainfo.xml \
    share/icons/hicolor/scalable/apps/io.github.vantelo.Vantelo.svg; do
    [ -f "$prefix/$file" ] || { echo "FAIL: $file not installed" >&2; exit 1; }
done
desktop-file-validate "$prefix/share/applications/io.github.vantelo.Vantelo.desktop"
appstreamcli validate --no-net --pedantic "$prefix/share/metainfo/io.github.vantelo.Vantelo.metainfo.xml" \
    || appstreamcli validate --no-net "$prefix/share/metainfo/io.github.vantelo.Vantelo.metainfo.xml"
"$prefix/bin/vantelo" --version | grep -q Vantelo
echo "packaging: all checks passed"
