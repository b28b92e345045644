#!/usr/bin/env bash
# Installs the build into a fresh prefix and checks the installed tree: the program, its
# stand-in typefaces with their licences, the desktop entry, the icons and the AppStream
# metadata, which must pass the desktop's own validators. Needs Linux desktop tools.
set -euo pipefail
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null
id=io.github.glyphora.Glyphora
fail=0
expect() { [ -e "$prefix/$1" ] || { echo "missing: $1"; fail=1; }; }

expect bin/glyphora
# Every face that fonts/package.json pins.
faces=$(sed -n 's|^ *"@fontsource/\([^"]*\)".*|\1|p' "$(dirname "$0")/../../fonts/package.json")
[ -n "$faces" ] || { echo "no faces in fonts/package.json"; fail=1; }
for font in $faces; do
  expect share/glyphora/fonts/$font.ttf
  expect share/glyphora/fonts/$font-LICENSE.txt
  grep -q "SIL Open Font License" "$prefix/share/glyphora/fonts/$font-LICENSE.txt" || { echo "not OFL: $font"; fail=1; }
done
# Debian's copyright file names every face installed, with the notice of its licence.
copyright=$(dirname "$0")/../../debian/copyright
for licence in "$prefix"/share/glyphora/fonts/*-LICENSE.txt; do
  face=$(basename "$licence" -LICENSE.txt)
  notice=$(sed -n '/[^[:space:]]/{p;q}' "$licence")
  awk -v files="Files: fonts/node_modules/@fontsource/$face/*" -v notice="Copyright: $notice" \
    '$0 == files {getline; found = $0 == notice} END {exit !found}' "$copyright" ||
    { echo "debian/copyright does not name $face with its notice"; fail=1; }
done
# The web engine is a module beside the program, at the same place as in the build; the
# program itself does not link it.
if module=$(cd "$build" && ls -d lib*/glyphora/glyphora_web_engine.so 2>/dev/null); then
  expect "$module"
fi
if ldd "$prefix/bin/glyphora" | grep -q WebEngine; then echo "the program links the web engine"; fail=1; fi
expect share/applications/$id.desktop
expect share/metainfo/$id.metainfo.xml
expect share/icons/hicolor/scalable/apps/$id.svg
for size in 16 32 48; do expect share/icons/hicolor/${size}x${size}/apps/$id.png; done

desktop-file-validate "$prefix/share/applications/$id.desktop" || fail=1
appstreamcli validate --no-net --explain "$prefix/share/metainfo/$id.metainfo.xml" || fail=1
exit $fail
