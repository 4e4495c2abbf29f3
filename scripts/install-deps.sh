#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs the Debian packages that Velmora needs and that are missing.
#   scripts/install-deps.sh build     packages to build and run the program
#   scripts/install-deps.sh test      the same, plus the packages the tests need
#   scripts/install-deps.sh package   the same as build, plus what making the Debian package needs
# As root it runs apt-get update and apt-get install; otherwise it prints the one
# sudo line that would do it and exits non-zero.
set -euo pipefail

purpose=${1:-build}
case "$purpose" in
  build) wanted='^build$' ;;
  test) wanted='^(build|test)$' ;;
  package) wanted='^(build|package)$' ;;
  *) echo "usage: $0 [build|test|package]" >&2; exit 2 ;;
esac

list="$(dirname "$0")/debian-packages.txt"
missing=()
while read -r package needed_for _; do
  [[ -z "$package" || "$package" == \#* ]] && continue
  needed=no
  for tag in ${needed_for//,/ }; do
    [[ "$tag" =~ $wanted ]] && needed=yes
  done
  [[ $needed == yes ]] || continue
  status=$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null || true)
  [[ "$status" == installed ]] || missing+=("$package")
done < "$list"

if ((${#missing[@]} == 0)); then
  exit 0
fi

if ((EUID != 0)); then
  echo "Velmora needs packages that are not installed. Install them with:" >&2
  echo "  sudo apt-get install ${missing[*]}" >&2
  exit 1
fi

echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
apt-get update -q
apt-get install -y -q --no-install-recommends "${missing[@]}"
