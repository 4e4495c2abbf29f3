#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Checks the C++ sources against .clang-format without changing any file (Debian: clang-format).
#   scripts/check-format.sh           lists the files whose layout differs; fails if there are any
#   scripts/check-format.sh FILE…     checks only these
#   scripts/check-format.sh --report  lists and counts them, and succeeds all the same
# Reformatting in place is left to the developer:
#   git ls-files 'src/*.cpp' 'src/*.h' 'tests/*.cpp' 'tests/*.h' 'bench/*.cpp' 'bench/*.h' 'tools/*.cpp' | xargs clang-format -i
set -euo pipefail
cd "$(dirname "$0")/.."

report=no
if [[ ${1:-} == --report ]]; then
  report=yes
  shift
fi
command -v clang-format >/dev/null || { echo "check-format.sh needs clang-format: sudo apt-get install clang-format" >&2; exit 2; }
if (($# == 0)); then
  mapfile -t files < <(git ls-files 'src/*.cpp' 'src/*.h' 'tests/*.cpp' 'tests/*.h' 'bench/*.cpp' 'bench/*.h' 'tools/*.cpp')
else
  files=("$@")
fi
unformatted=0
for file in "${files[@]}"; do
  if ! clang-format --style=file --dry-run -Werror "$file" >/dev/null 2>&1; then
    echo "not formatted: $file"
    unformatted=$((unformatted + 1))
  fi
done
echo "${#files[@]} files checked, $unformatted not formatted"
[[ $report == yes ]] || ((unformatted == 0))
