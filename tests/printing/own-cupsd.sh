# SPDX-License-Identifier: MIT
# A CUPS spooler of a test's own, on a socket of its own in the test's scratch folder; sourced by
# the printing tests, which define fail().
#   own_cupsd_configure WORK [CONF]   cupsd.conf (open to all, plus CONF), cups-files.conf, and a
#                                     server folder lending the system's filters, whose backend/
#                                     is left for the test's own backends
#   own_cupsd_start WORK              starts it (cupsd_pid, CUPS_SERVER) and waits until it answers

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
