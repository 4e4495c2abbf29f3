# SPDX-License-Identifier: MIT
# A CUPS spooler of a test's own, on a socket of its own in the test's scratch folder; sourced by
# the printing tests.
#   own_cupsd_scratch NAME PREFIX     the scratch folder /tmp/PREFIX.XXXXXX ($work), the count of
#                                     checks passed, removal of both folder and spooler on exit, and
#                                     fail(), which says NAME, the reason and the spooler's last log
#   own_cupsd_configure WORK [CONF]   cupsd.conf (open to all, plus CONF), cups-files.conf, and a
#                                     server folder lending the system's filters, whose backend/
#                                     is left for the test's own backends
#   own_cupsd_start WORK              starts it (cupsd_pid, CUPS_SERVER) and waits until it answers

own_cupsd_scratch() {
  own_cupsd_test=$1
  work=$(mktemp -d "/tmp/$2.XXXXXX")
  cupsd_pid=
  passed=0
  trap own_cupsd_cleanup EXIT
}

own_cupsd_cleanup() {
  if [[ -n "$cupsd_pid" ]]; then
    # A test may have stopped the spooler to see it not answer.
    kill -CONT "$cupsd_pid" 2>/dev/null || true
    kill "$cupsd_pid" 2>/dev/null && wait "$cupsd_pid" 2>/dev/null
  fi
  rm -rf "$work"
}

fail() {
  echo "$own_cupsd_test: $*" >&2
  [[ -f "$work/log/error_log" ]] && tail -n 20 "$work/log/error_log" >&2
  echo "$passed passed, 1 failed"
  exit 1
}

own_cupsd_configure() {
  local work=$1 extra=${2:-}
  mkdir -p "$work"/{etc,spool,cache,state,log,out,bin/backend}
  chmod 755 "$work" "$work"/spool
  cat > "$work/etc/cupsd.conf" <<CONF
Listen $work/cups.sock
LogLevel warn
Browsing No
<Location />
  Order allow,deny
  Allow all
</Location>
<Location /admin>
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
$extra
CONF
  cat > "$work/etc/cups-files.conf" <<CONF
ServerRoot $work/etc
RequestRoot $work/spool
CacheDir $work/cache
StateDir $work/state
ErrorLog $work/log/error_log
AccessLog $work/log/access_log
PageLog $work/log/page_log
SystemGroup root lpadmin
ServerBin $work/bin
CONF
  local part
  for part in /usr/lib/cups/*; do
    [[ "$(basename "$part")" == backend ]] || ln -s "$part" "$work/bin/"
  done
}

own_cupsd_start() {
  local work=$1
  cupsd -f -c "$work/etc/cupsd.conf" -s "$work/etc/cups-files.conf" &
  cupsd_pid=$!
  export CUPS_SERVER="$work/cups.sock"
  for _ in $(seq 100); do
    lpstat -r >/dev/null 2>&1 && break
    kill -0 "$cupsd_pid" 2>/dev/null || fail "cupsd did not start"
    sleep 0.1
  done
  lpstat -r >/dev/null 2>&1 || fail "cupsd did not answer on $CUPS_SERVER"
}
