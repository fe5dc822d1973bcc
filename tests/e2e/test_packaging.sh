#!/usr/bin/env bash
# cmake --install puts the binary, translations, desktop entry, metainfo, icon, manual page and
# Debian documentation where desktops look for them, the desktop files pass their validators,
# the desktop entry and the metainfo speak every language the app ships, the manual page names
# every option --help lists, and the metainfo shows the screenshots the README shows.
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

desktop="$prefix/share/applications/io.github.vantelo.Vantelo.desktop"
metainfo="$prefix/share/metainfo/io.github.vantelo.Vantelo.metainfo.xml"
# The component's own description, not the release notes'.
description="$(sed -n '/<description>/,/<\/description>/p;/<\/description>/q' "$metainfo")"
paragraphs="$(grep -c '<p>' <<<"$description")"
[ "$paragraphs" -gt 0 ] || { echo "FAIL: the metainfo has no description" >&2; exit 1; }
languages=0
for qm in "$prefix"/share/vantelo/translations/vantelo_*.qm; do
    lang="$(basename "$qm" .qm)"
    lang="${lang#vantelo_}"
    [ "$lang" = en ] && continue
    languages=$((languages + 1))
    for key in GenericName Comment Keywords; do
        grep -q "^$key\[$lang\]=." "$desktop" ||
            { echo "FAIL: the desktop entry has no $key[$lang]" >&2; exit 1; }
    done
    for tag in summary keyword; do
        grep -q "<$tag xml:lang=\"$lang\">" "$metainfo" ||
            { echo "FAIL: the metainfo has no $tag in $lang" >&2; exit 1; }
    done
    translated="$(grep -c "<p xml:lang=\"$lang\">" <<<"$description" || true)"
    [ "$translated" -eq "$paragraphs" ] ||
        { echo "FAIL: the metainfo's description has $translated of $paragraphs paragraphs in $lang" >&2; exit 1; }
done
[ "$languages" -gt 0 ] || { echo "FAIL: no translation installed besides English" >&2; exit 1; }

# The entries' heads in the rendered OPTIONS section, such as "-h, --help" or "--record, --pause".
option_heads="$(LC_ALL=C MANWIDTH=100 man -l "$prefix/share/man/man1/vantelo.1.gz" 2>/dev/null |
    sed -n '/^OPTIONS$/,/^[A-Z][A-Z ]*$/p' | grep -E '^ {7}-' || true)"
options="$("$prefix/bin/vantelo" --help | grep -oE '^ +(-[a-z], )?--[a-z-]+' | grep -oE -- '--[a-z-]+')"
[ -n "$options" ] || { echo "FAIL: --help lists no option" >&2; exit 1; }
for option in $options; do
    grep -qE -- "(^|[ ,])$option([ ,]|$)" <<<"$option_heads" ||
        { echo "FAIL: the manual page's OPTIONS leave $option out" >&2; exit 1; }
done

source_dir="${VANTELO_SOURCE_DIR:-$build_dir/..}"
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
