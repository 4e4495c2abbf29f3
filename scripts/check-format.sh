#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Checks the C++ sources against .clang-format without changing any file, with clang-format 15
# (Debian: clang-format-15; other versions lay some lines out differently).
#   scripts/check-format.sh           lists the files whose layout differs; fails if there are any
#   scripts/check-format.sh FILE…     checks only these
#   scripts/check-format.sh --report  lists and counts them, and succeeds all the same
# Reformatting in place is left to the developer:
#   git ls-files 'src/*.cpp' 'src/*.h' 'tests/*.cpp' 'tests/*.h' 'bench/*.cpp' 'bench/*.h' 'tools/*.cpp' | xargs clang-format-15 -i
set -euo pipefail
cd "$(dirname "$0")/.."

report=no
if [[ ${1:-} == --report ]]; then
  report=yes
  shift
fi
command -v clang-format-15 >/dev/null || { echo "check-format.sh needs clang-format 15: sudo apt-get install clang-format-15" >&2; exit 2; }
if (($# == 0)); then
  mapfile -t files < <(git ls-files 'src/*.cpp' 'src/*.h' 'tests/*.cpp' 'tests/*.h' 'bench/*.cpp' 'bench/*.h' 'tools/*.cpp')
else
  files=("$@")
fi
# One clang-format for all the files: it names each place that differs.
mapfile -t differing < <(clang-format-15 --style=file --dry-run "${files[@]}" 2>&1 |
                         sed -n 's/^\(.*\):[0-9]*:[0-9]*: warning: code should be clang-formatted.*/\1/p' | sort -u)
for file in "${differing[@]}"; do echo "not formatted: $file"; done
unformatted=${#differing[@]}
echo "${#files[@]} files checked, $unformatted not formatted"
[[ $report == yes ]] || ((unformatted == 0))
