#!/usr/bin/env bash
# Runs the printing test program ($1) against a private print server: a CUPS scheduler with its
# own configuration, spool and socket in a temporary folder, whose default printer "pdf" keeps
# every job's document (Qt sends PDF) as job-N.pdf. Works as root or as an ordinary user.
set -euo pipefail
program=$1
work=$(mktemp -d)
chmod 755 "$work"
cleanup() {
  [ -f "$work/pid" ] && kill "$(cat "$work/pid")" 2>/dev/null && wait "$(cat "$work/pid")" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

mkdir -p "$work"/{spool/tmp,cache,log,state,out,bin/backend}
chmod 1777 "$work/out"
# The system's helpers, with one backend of our own.
for d in /usr/lib/cups/*; do [ "$(basename "$d")" = backend ] || ln -s "$d" "$work/bin/"; done
cat > "$work/bin/backend/pdfout" <<'EOF'
#!/bin/sh
[ $# -eq 0 ] && { echo 'direct pdfout "Unknown" "Keeps PDF files"'; exit 0; }
dir=${DEVICE_URI#pdfout:}
umask 022
if [ -n "${6:-}" ]; then cat "$6"; else cat; fi > "$dir/.job-$1" && mv "$dir/.job-$1" "$dir/job-$1.pdf"
EOF
chmod 755 "$work/bin/backend/pdfout"

cat > "$work/cupsd.conf" <<EOF
Listen $work/cups.sock
LogLevel info
WebInterface No
Browsing No
DefaultAuthType None
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  JobPrivateValues none
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
EOF
{
  echo "ServerRoot $work"
  echo "StateDir $work/state"
  echo "CacheDir $work/cache"
  echo "RequestRoot $work/spool"
  echo "TempDir $work/spool/tmp"
  echo "ServerBin $work/bin"
  echo "DataDir /usr/share/cups"
  echo "DocumentRoot /usr/share/cups/doc-root"
  echo "AccessLog $work/log/access_log"
  echo "ErrorLog $work/log/error_log"
  echo "PageLog $work/log/page_log"
  echo "Printcap $work/printcap"
  if [ "$(id -u)" -eq 0 ]; then
    echo "SystemGroup root"
  else
    echo "User $(id -un)"
    echo "Group $(id -gn)"
    echo "SystemGroup $(id -gn)"
  fi
} > "$work/cups-files.conf"

/usr/sbin/cupsd -f -c "$work/cupsd.conf" -s "$work/cups-files.conf" &
echo $! > "$work/pid"
export CUPS_SERVER=$work/cups.sock
for _ in $(seq 50); do [ -S "$CUPS_SERVER" ] && break; sleep 0.1; done
lpadmin -p pdf -E -v "pdfout:$work/out" -m raw 2>/dev/null
lpadmin -d pdf

encoded=$(printf %s "$CUPS_SERVER" | sed 's|/|%2F|g')
PRINT_OUT=$work/out PRINT_IPP_URI="ipp://$encoded/printers/pdf" QT_QPA_PLATFORM=offscreen \
  QUENDRY_CONFIG_DIR=$work/config "$program"
