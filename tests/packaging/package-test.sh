#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs Velmora into a scratch root, validates its menu entry and metainfo, builds the Debian
# package, checks what it holds and depends on, that its manual page tells every option, runs
# the packaged binary, and has lintian check the package.
#   package-test.sh BUILD_DIR hardened|unhardened
# A build without the hardening flags (Debug, sanitizers) is not held to lintian's hardening tags.
set -euo pipefail

build=$(realpath "$1")
hardened=$2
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
            "./usr/share/icons/hicolor/256x256/apps/$app.png" ./usr/share/doc/velmora/copyright \
            ./usr/share/doc/velmora/changelog.gz ./usr/share/man/man1/velmora.1.gz ./usr/share/velmora/velmora-server.sql; do
  grep -qF " $path" <<<"$contents" || fail "the package lacks $path"
done
ok
depends=$(dpkg-deb -f "$deb" Depends)
for package in libqt6widgets6 libqt6printsupport6 libqt6sql6 libqt6sql6-sqlite libqt6sql6-psql libjpeg62-turbo fonts-ipafont-gothic fonts-klee qt6-wayland; do
  grep -q "$package" <<<"$depends" || fail "the package does not depend on $package: $depends"
done
ok

dpkg -x "$deb" "$work/root"
timeout 60 "$work/root/usr/bin/velmora" --version | grep -q '^velmora ' || fail "the packaged binary does not say its version"
timeout 60 "$work/root/usr/bin/velmora" --worksheet hard-division --answers --output "$work/sheet.pdf" >/dev/null ||
  fail "the packaged binary could not write a worksheet"
[[ $(pdftotext "$work/sheet-answers.pdf" - | grep -o '÷' | wc -l) -eq 100 ]] || fail "the packaged worksheet is not whole"
ok

# The manual page has an entry for every option and preset of --help and for standard output as
# a target, and tells the exit codes.
manual=$(LC_ALL=C MANWIDTH=100 man -P cat -l "$work/root/usr/share/man/man1/velmora.1.gz" 2>&1) || fail "man cannot show velmora(1): $manual"
help=$(timeout 60 "$work/root/usr/bin/velmora" --help)
told=("--output -")
mapfile -t -O 1 told < <(grep -o -- '--[a-z][a-z-]*' <<<"$help" | sort -u)
mapfile -t -O "${#told[@]}" told < <(sed -n '/^Presets:/,/^$/s/^  \([a-z-]*\) .*/\1/p' <<<"$help")
((${#told[@]} > 12)) || fail "--help names too few options and presets to compare: ${told[*]}"
options=$(sed -n '/^OPTIONS/,/^[A-Z]/p' <<<"$manual")
for word in "${told[@]}"; do
  grep -qE -- "^ +$word( |$)" <<<"$options" || fail "the manual page has no entry for $word among its options"
done
exits=$(sed -n '/^EXIT STATUS/,/^[A-Z]/p' <<<"$manual")
for code in 0 1 2; do
  grep -qE "^ +$code +[A-Z]" <<<"$exits" || fail "the manual page does not tell exit code $code"
done
ok

# Lintian as pedantic as it goes; a warning or an error fails, and so does a missing hardening flag
# in a hardened build.
suppressed=()
[[ $hardened == hardened ]] || suppressed=(--suppress-tags hardening-no-bindnow,hardening-no-fortify-functions,hardening-no-relro)
lint=$(lintian --fail-on none --pedantic --display-info --tag-display-limit 0 "${suppressed[@]}" "$deb" 2>&1) || fail "lintian failed to run: $lint"
grep -E '^[EW]: |hardening' <<<"$lint" && fail "lintian finds fault with the package"
ok

echo "package-test: $checks passed, 0 failed"
