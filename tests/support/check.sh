# SPDX-License-Identifier: MIT
# Sourced by the shell tests: check DESCRIPTION COMMAND… runs one check and counts it in $passed
# when it holds; otherwise the test's own fail() ends the test, naming it.
check() {
  local what=$1
  shift
  "$@" || fail "$what"
  passed=$((passed + 1))
}
