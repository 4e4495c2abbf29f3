#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Checks the C++ sources against .clang-format without changing any file, with clang-format 15
# (Debian: clang-format-15; other versions lay some lines out differently).
#   scripts/check-format.sh           fails when a file differs that is not in scripts/format-pending.txt,
#                                     or when a file there is in the house layout now (take it off the list)
#   scripts/check-format.sh FILE…     checks only these, list or not
#   scripts/check-format.sh --report  lists and counts every file that differs, and succeeds all the same
#   scripts/check-format.sh --pending writes the list anew from the files that differ today
# The list holds the files written before the layout was agreed; a file leaves it when it is
# reformatted (a whole-tree reformat would break the tables and lists laid out by hand). Every
# other file, every new one among them, keeps the layout. Reformatting in place is left to the
# developer: clang-format-15 -i FILE…
set -euo pipefail
cd "$(dirname "$0")/.."

mode=check
case ${1:-} in
  --report) mode=report; shift ;;
  --pending) mode=pending; shift ;;
esac
command -v clang-format-15 >/dev/null || { echo "check-format.sh needs clang-format 15: sudo apt-get install clang-format-15" >&2; exit 2; }
pending_list=scripts/format-pending.txt
named=no
if (($# == 0)); then
  mapfile -t files < <(git ls-files 'src/*.cpp' 'src/*.h' 'tests/*.cpp' 'tests/*.h' 'bench/*.cpp' 'bench/*.h' 'tools/*.cpp')
else
  files=("$@")
  named=yes
fi
# One clang-format for all the files: it names each place that differs.
mapfile -t differing < <(clang-format-15 --style=file --dry-run "${files[@]}" 2>&1 |
                         sed -n 's/^\(.*\):[0-9]*:[0-9]*: warning: code should be clang-formatted.*/\1/p' | sort -u)

if [[ $mode == pending ]]; then
  printf '%s\n' "${differing[@]}" >"$pending_list"
  echo "${#differing[@]} files written to $pending_list"
  exit 0
fi
if [[ $mode == report || $named == yes ]]; then
  for file in "${differing[@]}"; do echo "not formatted: $file"; done
  echo "${#files[@]} files checked, ${#differing[@]} not formatted"
  [[ $mode == report ]] || ((${#differing[@]} == 0))
  exit
fi

mapfile -t pending < <(grep -v '^\s*$' "$pending_list" 2>/dev/null | sort -u)
failed=0
while read -r file; do
  echo "not formatted: $file (clang-format-15 -i $file)"
  failed=1
done < <(comm -23 <(printf '%s\n' "${differing[@]}" | sed '/^$/d') <(printf '%s\n' "${pending[@]}" | sed '/^$/d'))
while read -r file; do
  if [[ -e $file ]]; then
    echo "in the house layout now, take it off $pending_list: $file"
  else
    echo "gone, take it off $pending_list: $file"
  fi
  failed=1
done < <(comm -13 <(printf '%s\n' "${differing[@]}" | sed '/^$/d') <(printf '%s\n' "${pending[@]}" | sed '/^$/d'))
echo "${#files[@]} files checked; ${#pending[@]} written before the layout was agreed wait to be reformatted"
exit $failed
