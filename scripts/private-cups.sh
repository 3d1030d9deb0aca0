#!/usr/bin/env bash
# A print server of the test run's own, so that printing is tested through a real CUPS
# queue without touching the machine's printers.
#
#   private-cups.sh start DIR   starts cupsd with its configuration, spool and socket in DIR
#                               and a default queue "Test" that writes PDF to DIR/out/print.pdf
#   private-cups.sh stop DIR    stops it
#
# Clients reach it with CUPS_SERVER=DIR/run/cups.sock.
set -euo pipefail

usage() { echo "usage: $0 start|stop DIR" >&2; exit 2; }
(($# == 2)) || usage
action=$1
mkdir -p "$2"
dir=$(cd "$2" && pwd)
socket="$dir/run/cups.sock"
export CUPS_SERVER="$socket"
export PATH="$PATH:/usr/sbin:/sbin"

# lpstat -r exits with 0 whether or not the scheduler answers; its words tell.
scheduler_running() {
  [[ $(LC_ALL=C lpstat -r 2>/dev/null) == "scheduler is running" ]]
}

stop() {
  if [[ -f "$dir/run/cupsd.pid" ]]; then
    local pid line
    pid=$(cat "$dir/run/cupsd.pid")
    # Only this folder's server: one that a test ended may have left its id to another
    # process (ids wrap at 32768 here), which must not be signalled in its place.
    line=$(tr '\0' ' ' <"/proc/$pid/cmdline" 2>/dev/null) || line=""
    if [[ $line == *cupsd*"$dir/cupsd.conf"* ]]; then
      # A test may have left it stopped; a stopped server takes no signal to end.
      kill -CONT "$pid" 2>/dev/null || true
      if kill "$pid" 2>/dev/null; then
        for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.05; done
      fi
    fi
    rm -f "$dir/run/cupsd.pid"
  fi
}

start() {
  # A Unix socket path holds at most 107 bytes.
  if ((${#socket} > 100)); then
    echo "private-cups: socket path too long for a Unix socket: $socket" >&2
    exit 1
  fi
  local ppd=lsb/usr/cupsfilters/Generic-PDF_Printer-PDF.ppd
  if ! command -v cupsd lpadmin lpstat pdftotext >/dev/null 2>&1 \
      || [[ ! -f /usr/share/ppd/cupsfilters/Generic-PDF_Printer-PDF.ppd ]]; then
    "$(dirname "$0")/deps.sh" cups cups-bsd cups-client cups-filters poppler-utils
  fi

  stop
  rm -rf "$dir/spool" "$dir/cache" "$dir/state" "$dir/log" "$dir/run" "$dir/out" "$dir/ppd"
  mkdir -p "$dir/spool/tmp" "$dir/cache" "$dir/state" "$dir/log" "$dir/run" "$dir/out"
  chmod 1777 "$dir/out" "$dir/spool/tmp"
  # The filters run as the lp user, who must be able to reach the output folder.
  chmod a+x "$dir"

  # cupsd refuses to run its filters as root; as another user it runs them as that user.
  local owner="Group lp"
  if (($(id -u) != 0)); then
    owner="User $(id -un)"$'\n'"Group $(id -gn)"
  fi
  cat >"$dir/cups-files.conf" <<CONF
ServerRoot $dir
RequestRoot $dir/spool
CacheDir $dir/cache
StateDir $dir/state
ErrorLog $dir/log/error_log
AccessLog $dir/log/access_log
PageLog $dir/log/page_log
TempDir $dir/spool/tmp
FileDevice Yes
$owner
CONF
  cat >"$dir/cupsd.conf" <<CONF
Listen $socket
Browsing Off
LogLevel warn
<Location />
  Order allow,deny
  Allow all
</Location>
<Location /admin>
  Order allow,deny
  Allow all
</Location>
CONF

  cupsd -f -c "$dir/cupsd.conf" -s "$dir/cups-files.conf" \
    </dev/null >>"$dir/log/cupsd.out" 2>&1 &
  echo $! >"$dir/run/cupsd.pid"
  for _ in $(seq 200); do
    scheduler_running && break
    sleep 0.05
  done
  if ! scheduler_running; then
    echo "private-cups: cupsd did not start; see $dir/log" >&2
    stop
    exit 1
  fi
  # lpadmin warns that printer drivers are deprecated; the PDF driver still does the job.  A
  # server that has only just started may refuse the first request: it is asked again.
  local attempt
  for attempt in 1 2 3 4 5 6 7 8 9 10; do
    if lpadmin -p Test -v "file://$dir/out/print.pdf" -E -m "$ppd" 2>"$dir/log/lpadmin.err" \
        && lpadmin -d Test 2>>"$dir/log/lpadmin.err"; then
      break
    fi
    if ((attempt == 10)); then
      echo "private-cups: the printer could not be added: $(grep -v -i deprecat "$dir/log/lpadmin.err")" >&2
      stop
      exit 1
    fi
    sleep 0.3
  done
  echo "private-cups: running, CUPS_SERVER=$socket"
}

case $action in
  start) start ;;
  stop) stop ;;
  *) usage ;;
esac
