#!/usr/bin/env bash
# A display of the test run's own with a real window manager on it, so that tests can see
# the game as a player does: windows activated by clicks, focus given by the window manager.
#
#   private-display.sh start DIR   starts Xvfb on a free display number (no TCP) and openbox
#                                  on it, and writes the display name (":N") to DIR/display
#                                  once both are ready
#   private-display.sh stop DIR    stops both
#
# Clients read DIR/display and set DISPLAY to it.
set -euo pipefail

usage() { echo "usage: $0 start|stop DIR" >&2; exit 2; }
(($# == 2)) || usage
action=$1
mkdir -p "$2"
dir=$(cd "$2" && pwd)

# True while the process runs; one that has ended but waits to be reaped counts as ended.
running() {
  local status
  status=$(cat "/proc/$1/status" 2>/dev/null) || return 1
  [[ $status != *$'\nState:'[[:space:]]Z* ]]
}

# Whether the process runs the program named, with the word given on its command line: a
# process that ended long ago may have left its id to another (ids wrap at 32768 here), which
# must not be signalled in its place.
runs() {
  local pid=$1 program=$2 word=$3 line
  line=$(tr '\0' ' ' <"/proc/$pid/cmdline" 2>/dev/null) || return 1
  [[ $line == *"$program"* && $line == *"$word"* ]]
}

# Ends the process whose id is in the file, if it still runs the program named, waiting up
# to five seconds, then by force.
end_process() {
  local file=$1 program=$2 word=$3 pid
  [[ -f "$file" ]] || return 0
  pid=$(cat "$file")
  if runs "$pid" "$program" "$word" && kill "$pid" 2>/dev/null; then
    for _ in $(seq 100); do running "$pid" || break; sleep 0.05; done
    if running "$pid"; then kill -KILL "$pid" 2>/dev/null || true; fi
  fi
  rm -f "$file"
}

stop() {
  rm -f "$dir/display"
  end_process "$dir/openbox.pid" openbox "$dir/wm-ready"
  end_process "$dir/xvfb.pid" Xvfb -displayfd
}

fail() {
  echo "private-display: $1; see $dir/log" >&2
  stop
  exit 1
}

start() {
  if ! command -v Xvfb openbox xdotool >/dev/null 2>&1; then
    "$(dirname "$0")/deps.sh" xvfb openbox xdotool
  fi

  stop
  rm -rf "$dir/log" "$dir/xdg" "$dir/display.number" "$dir/wm-ready"
  mkdir -p "$dir/log" "$dir/xdg/config" "$dir/xdg/cache" "$dir/xdg/data"

  # Xvfb picks a free display number and writes it to descriptor 3 when it accepts clients.
  # Another X server starting at the same moment (an XWayland of another test) may take the
  # same number first; Xvfb then ends at once, and a second try picks another.
  local number="" attempt
  for attempt in 1 2 3 4 5; do
    rm -f "$dir/display.number"
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset \
      </dev/null >"$dir/log/xvfb.out" 2>&1 3>"$dir/display.number" &
    echo $! >"$dir/xvfb.pid"
    for _ in $(seq 200); do
      number=$(tr -dc 0-9 <"$dir/display.number")
      [[ -n "$number" ]] && break
      running "$(cat "$dir/xvfb.pid")" || break
      sleep 0.05
    done
    [[ -n "$number" ]] && break
    end_process "$dir/xvfb.pid" Xvfb -displayfd
    sleep "0.$attempt"
  done
  [[ -n "$number" ]] || fail "Xvfb did not start"

  # openbox with its stock configuration only: the private XDG folders hide any of the
  # user's own.  It touches DIR/wm-ready once it manages the screen.
  DISPLAY=":$number" XDG_CONFIG_HOME="$dir/xdg/config" XDG_CACHE_HOME="$dir/xdg/cache" \
    XDG_DATA_HOME="$dir/xdg/data" \
    openbox --sm-disable --startup "touch '$dir/wm-ready'" \
    </dev/null >"$dir/log/openbox.out" 2>&1 &
  echo $! >"$dir/openbox.pid"
  for _ in $(seq 200); do
    [[ -f "$dir/wm-ready" ]] && break
    running "$(cat "$dir/openbox.pid")" || break
    sleep 0.05
  done
  [[ -f "$dir/wm-ready" ]] || fail "openbox did not start"

  echo ":$number" >"$dir/display.tmp"
  mv "$dir/display.tmp" "$dir/display"
  echo "private-display: running, DISPLAY=:$number"
}

case $action in
  start) start ;;
  stop) stop ;;
  *) usage ;;
esac
