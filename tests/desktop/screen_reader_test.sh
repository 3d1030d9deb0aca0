#!/usr/bin/env bash
# A whole game played by keyboard while a screen reader's view of it is recorded, through the
# stack a blind Linux player uses: a D-Bus session bus of the test's own, the accessibility
# bus it starts (at-spi-bus-launcher, with at-spi2-registryd on it), the game on the private
# display with Qt's accessibility on, and pyatspi listening as Orca does.
#
#   screen_reader_test.sh GAME DRIVER [ARG...]   GAME is the lexipeek program, DRIVER the
#                                                pyatspi script that plays and checks, given
#                                                GAME and the ARGs
#
# LEXIPEEK_DISPLAY_FILE names the file that holds the private display's name.  Every process
# finds the accessibility bus through the session bus: AT_SPI_BUS_ADDRESS set would keep Qt
# from joining it.  Prints "SKIPPED:" and succeeds when the stack is not installed or the bus
# does not start.
set -uo pipefail
(($# >= 2)) || { echo "usage: $0 GAME DRIVER [ARG...]" >&2; exit 2; }
unset AT_SPI_BUS_ADDRESS

launcher=/usr/libexec/at-spi-bus-launcher
python=/usr/bin/python3

if [[ ${LEXIPEEK_INSIDE_SESSION:-} != 1 ]]; then
  for tool in dbus-run-session dbus-send xdotool; do
    command -v "$tool" >/dev/null || { echo "SKIPPED: $tool is not installed"; exit 0; }
  done
  [[ -x $launcher ]] || { echo "SKIPPED: at-spi2-core is not installed"; exit 0; }
  "$python" -c 'import pyatspi' 2>/dev/null || { echo "SKIPPED: python3-pyatspi is not installed"; exit 0; }
  # The accessibility bus's socket lies in XDG_RUNTIME_DIR, else in ~/.cache/at-spi, one path
  # for every session of the user: a test running beside another would join the other's bus.
  runtime=$(mktemp -d "${TMPDIR:-/tmp}/lexipeek-runtime-XXXXXX")
  chmod 700 "$runtime"
  LEXIPEEK_INSIDE_SESSION=1 XDG_RUNTIME_DIR=$runtime dbus-run-session -- "$0" "$@"
  status=$?
  rm -rf "$runtime"
  exit "$status"
fi

# Inside the session bus: asking it for the accessibility bus starts at-spi-bus-launcher,
# which starts at-spi2-registryd on that bus; both end with the session.
ready=0
for _ in $(seq 100); do
  if dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
       >/dev/null 2>&1; then
    ready=1
    break
  fi
  sleep 0.1
done
if ((ready == 0)); then
  echo "SKIPPED: the accessibility bus did not start"
  exit 0
fi

exec "$python" "$2" "$1" "${@:3}"
