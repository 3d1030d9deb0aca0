#!/usr/bin/env bash
# Runs one command in a desktop's own Wayland compositor, nested in an X server of its own
# (Xvfb), as a player's session would run the game: GNOME's mutter, Plasma's kwin_wayland or
# Weston, each with its XWayland.
#
#   nested-compositor.sh mutter|kwin|weston [--xwayland] COMMAND [ARG...]
#
# COMMAND runs with XDG_RUNTIME_DIR and WAYLAND_DISPLAY set to the compositor, and with
# --xwayland DISPLAY set to the compositor's X server (otherwise DISPLAY is unset: the game
# runs on Wayland).  HOST_DISPLAY names the Xvfb that shows the compositor's output at its
# top left corner at scale 1 (1280x1024; mutter's own 800x600): clicks and keys sent there with xdotool reach the
# compositor as a player's would, and a screenshot of its root shows what the player sees.
# The compositor stops when the command ends; the script exits with the command's status.
# Without the compositor, Xvfb or XWayland it says "SKIPPED" and why, and exits 0.
set -euo pipefail

compositor=${1:-}
shift || true
xwayland=false
if [[ ${1:-} == --xwayland ]]; then
  xwayland=true
  shift
fi
if [[ $compositor != mutter && $compositor != kwin && $compositor != weston ]] || (($# == 0)); then
  echo "usage: $0 mutter|kwin|weston [--xwayland] COMMAND [ARG...]" >&2
  exit 2
fi

skip() { echo "SKIPPED: $1"; exit 0; }
case $compositor in
  mutter) binary=mutter ;;
  kwin) binary=kwin_wayland ;;
  weston) binary=weston ;;
esac
command -v "$binary" >/dev/null || skip "$binary is not installed"
command -v Xvfb >/dev/null || skip "Xvfb is not installed"
command -v dbus-run-session >/dev/null || skip "dbus-run-session is not installed"
command -v Xwayland >/dev/null || skip "Xwayland is not installed"

runtime=$(mktemp -d /tmp/lexipeek-nested.XXXXXX)
chmod 700 "$runtime"
xvfb_pid=""
compositor_pid=""

# Ends the process and, for a session bus with the compositor under it, its whole group.
# shellcheck disable=SC2317  # run by stop, below
end() {
  local pid=$1
  [[ -n "$pid" ]] || return 0
  kill -- "-$pid" 2>/dev/null || kill "$pid" 2>/dev/null || return 0
  for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || return 0; sleep 0.05; done
  kill -KILL -- "-$pid" 2>/dev/null || kill -KILL "$pid" 2>/dev/null || true
}
# shellcheck disable=SC2317  # run by the trap below
stop() {
  end "$compositor_pid"
  end "$xvfb_pid"
  rm -rf "$runtime"
}
trap stop EXIT
trap 'exit 143' TERM INT

fail() {
  echo "nested-compositor: $1; the compositor's log:" >&2
  cat "$runtime/compositor.log" >&2 2>/dev/null || true
  exit 1
}

# Xvfb picks a free display number and writes it to descriptor 3 once it takes clients.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$runtime/host.number" \
  </dev/null >"$runtime/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 200); do
  [[ -s "$runtime/host.number" ]] && break
  kill -0 "$xvfb_pid" 2>/dev/null || fail "Xvfb ended at start"
  sleep 0.05
done
[[ -s "$runtime/host.number" ]] || fail "Xvfb took no clients after ten seconds"
host=":$(tr -d '\n' <"$runtime/host.number")"

# The compositors say which X display their XWayland took: mutter and Weston in their logs,
# KWin only to the programs it starts, of which this one writes it down and waits.
cat >"$runtime/say-display" <<EOF
#!/bin/sh
echo "\$DISPLAY" >"$runtime/display.tmp" && mv "$runtime/display.tmp" "$runtime/display"
exec sleep 100000
EOF
chmod +x "$runtime/say-display"
if [[ $compositor == mutter ]]; then
  starting=(mutter --nested --wayland --wayland-display=wayland-test)
elif [[ $compositor == weston ]]; then
  # Neither the panel, whose launcher a click could start a terminal from, nor the on-screen
  # keyboard that comes up over a focused text box.
  printf '[shell]\npanel-position=none\n[input-method]\npath=\n' >"$runtime/weston.ini"
  starting=(weston --backend=x11-backend.so --width=1280 --height=1024 --use-pixman
    --socket=wayland-test --config="$runtime/weston.ini" --idle-time=0 --xwayland
    --log="$runtime/compositor.log")
  # Weston opens the X server's socket there and, unlike an X server, does not create it.
  if [[ ! -d /tmp/.X11-unix ]]; then
    mkdir -p /tmp/.X11-unix
    chmod 1777 /tmp/.X11-unix
  fi
else
  # KWin refuses to start with the file capability its binary carries when it runs as root;
  # a copy carries none.
  kwin=$(command -v kwin_wayland)
  if ((EUID == 0)); then
    mkdir "$runtime/kwin"
    cp "$kwin" "$runtime/kwin/kwin_wayland"
    kwin="$runtime/kwin/kwin_wayland"
  fi
  starting=("$kwin" --x11-display "$host" --width 1280 --height 1024 --socket wayland-test
    --xwayland --no-lockscreen "$runtime/say-display")
fi
# A session bus of the compositor's own; setsid puts the bus and the compositor in a group
# that ends with them.
env -u WAYLAND_DISPLAY -u DBUS_SESSION_BUS_ADDRESS XDG_RUNTIME_DIR="$runtime" DISPLAY="$host" \
  GSETTINGS_BACKEND=memory \
  setsid dbus-run-session -- "${starting[@]}" </dev/null >"$runtime/compositor.log" 2>&1 &
compositor_pid=$!

display=""
for _ in $(seq 400); do
  kill -0 "$compositor_pid" 2>/dev/null || fail "$binary ended at start"
  if [[ -S "$runtime/wayland-test" ]]; then
    if [[ $compositor == mutter ]]; then
      display=$(sed -n 's/.*Using public X11 display \(:[0-9]*\).*/\1/p' "$runtime/compositor.log")
    elif [[ $compositor == weston ]]; then
      display=$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$runtime/compositor.log")
    elif [[ -s "$runtime/display" ]]; then
      display=$(cat "$runtime/display")
    fi
    [[ -n "$display" ]] && break
  fi
  sleep 0.05
done
[[ -S "$runtime/wayland-test" ]] || fail "no Wayland socket after twenty seconds"
[[ -n "$display" ]] || fail "no X display after twenty seconds"

status=0
if $xwayland; then
  # mutter's XWayland asks for the key mutter wrote beside the Wayland socket.
  authority=$(find "$runtime" -maxdepth 1 -name '.mutter-Xwaylandauth.*' -print -quit)
  [[ -n "$authority" ]] && export XAUTHORITY="$authority"
  XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY=wayland-test DISPLAY="$display" \
    HOST_DISPLAY="$host" "$@" || status=$?
else
  env -u DISPLAY XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY=wayland-test \
    HOST_DISPLAY="$host" "$@" || status=$?
fi
exit "$status"
