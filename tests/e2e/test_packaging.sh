#!/usr/bin/env bash
# cmake --install puts the binary, translations, desktop entry, metainfo, icon, manual page and
# Debian documentation where desktops look for them, the desktop files pass their validators,
# and the metainfo shows the screenshots the README shows.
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
    share/icons/hicolor/scalable/apps/io.github.vantelo.Vantelo.svg \
    share/man/man1/vantelo.1.gz \
    share/doc/vantelo/copyright \
    share/doc/vantelo/changelog.gz; do
    [ -f "$prefix/$file" ] || { echo "FAIL: $file not installed" >&2; exit 1; }
done
desktop-file-validate "$prefix/share/applications/io.github.vantelo.Vantelo.desktop"
appstreamcli validate --no-net --pedantic "$prefix/share/metainfo/io.github.vantelo.Vantelo.metainfo.xml" \
    || appstreamcli validate --no-net "$prefix/share/metainfo/io.github.vantelo.Vantelo.metainfo.xml"
"$prefix/bin/vantelo" --version | grep -q Vantelo

source_dir="${VANTELO_SOURCE_DIR:-$build_dir/..}"
metainfo="$prefix/share/metainfo/io.github.vantelo.Vantelo.metainfo.xml"
in_readme="$(grep -o 'docs/screenshots/[^)]*\.png' "$source_dir/README.md" | sort -u)"
in_metainfo="$(grep -o '<image[^>]*>[^<]*' "$metainfo" | sed -E 's|.*/(docs/screenshots/[^/]*)$|\1|' | sort -u)"
[ -n "$in_readme" ] || { echo "FAIL: the README shows no screenshot" >&2; exit 1; }
[ "$in_readme" = "$in_metainfo" ] ||
    { echo "FAIL: README shows $(echo $in_readme), the metainfo $(echo $in_metainfo)" >&2; exit 1; }
for shot in $in_readme; do
    [ -f "$source_dir/$shot" ] || { echo "FAIL: $shot is missing" >&2; exit 1; }
done
[ "$(grep -c '<caption>' "$metainfo")" -eq "$(wc -w <<<"$in_readme")" ] ||
    { echo "FAIL: a screenshot without its caption" >&2; exit 1; }
echo "packaging: all checks passed"
