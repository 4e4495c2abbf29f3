#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs Velmora into a scratch root, validates its menu entry and metainfo, builds the Debian
# package, checks what it holds and depends on, and runs the packaged binary.
#   package-test.sh BUILD_DIR
set -euo pipefail

build=$(realpath "$1")
work=$(mktemp -d /tmp/velmora-package.XXXXXX)
trap 'rm -rf "$work"' EXIT
app=io.github.velmora.Velmora
checks=0
fail() { echo "package-test: $*" >&2; exit 1; }
ok() { checks=$((checks + 1)); }

DESTDIR="$work/staged" cmake --install "$build" --prefix /usr >/dev/null
desktop-file-validate "$work/staged/usr/share/applications/$app.desktop" || fail "the menu entry does not validate"
grep -q '^Exec=velmora --worksheets$' "$work/staged/usr/share/applications/$app.desktop" ||
  fail "the menu entry has no action for the worksheet window"
ok
appstreamcli validate --no-net "$work/staged/usr/share/metainfo/$app.metainfo.xml" >/dev/null ||
  fail "the metainfo does not validate: $(appstreamcli validate --no-net "$work/staged/usr/share/metainfo/$app.metainfo.xml")"
ok

(cd "$work" && cpack -G DEB --config "$build/CPackConfig.cmake" >/dev/null) || fail "cpack could not build the package"
deb=$(ls "$work"/velmora_*.deb)
contents=$(dpkg-deb -c "$deb")
for path in ./usr/bin/velmora "./usr/share/applications/$app.desktop" "./usr/share/metainfo/$app.metainfo.xml" \
            "./usr/share/icons/hicolor/scalable/apps/$app.svg" "./usr/share/icons/hicolor/48x48/apps/$app.png" \
            "./usr/share/icons/hicolor/256x256/apps/$app.png" ./usr/share/doc/velmora/copyright; do
  grep -qF " $path" <<<"$contents" || fail "the package lacks $path"
done
ok
depends=$(dpkg-deb -f "$deb" Depends)
for package in libqt6widgets6 libqt6printsupport6 libjpeg62-turbo fonts-ipafont-gothic fonts-klee qt6-wayland; do
  grep -q "$package" <<<"$depends" || fail "the package does not depend on $package: $depends"
done
ok

dpkg -x "$deb" "$work/root"
timeout 60 "$work/root/usr/bin/velmora" --version | grep -q '^velmora ' || fail "the packaged binary does not say its version"
timeout 60 "$work/root/usr/bin/velmora" --worksheet hard-division --answers --output "$work/sheet.pdf" >/dev/null ||
  fail "the packaged binary could not write a worksheet"
[[ $(pdftotext "$work/sheet-answers.pdf" - | grep -o '÷' | wc -l) -eq 100 ]] || fail "the packaged worksheet is not whole"
ok

echo "package-test: $checks passed, 0 failed"
