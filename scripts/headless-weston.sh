#!/usr/bin/env bash
# Runs one command in a Wayland session of its own: Weston on its headless backend, with no
# screen and no input devices, and optionally XWayland beside it.
#
#   headless-weston.sh [--xwayland] COMMAND [ARG...]
#
# COMMAND runs with XDG_RUNTIME_DIR and WAYLAND_DISPLAY set to the private compositor, and
# with --xwayland DISPLAY set to its X server (otherwise DISPLAY is unset: a session with no
# X server).  The compositor stops when the command ends; the script exits with the
# command's status.  Without Weston (or XWayland when asked for) it says "SKIPPED" and
# exits 0.
set -euo pipefail

xwayland=false
if [[ ${1:-} == --xwayland ]]; then
  xwayland=true
  shift
fi
(($#)) || { echo "usage: $0 [--xwayland] COMMAND [ARG...]" >&2; exit 2; }

if ! command -v weston >/dev/null || { $xwayland && ! command -v Xwayland >/dev/null; }; then
  echo "SKIPPED: weston or Xwayland is not installed"
  exit 0
fi

runtime=$(mktemp -d /tmp/lexipeek-weston.XXXXXX)
chmod 700 "$runtime"
weston_pid=""

# shellcheck disable=SC2317  # run by the trap below
stop() {
  if [[ -n "$weston_pid" ]] && kill "$weston_pid" 2>/dev/null; then
    # Weston ends its own clients, XWayland among them, as it shuts down.
    for _ in $(seq 100); do kill -0 "$weston_pid" 2>/dev/null || break; sleep 0.05; done
    kill -KILL "$weston_pid" 2>/dev/null || true
  fi
  rm -rf "$runtime"
}
trap stop EXIT
trap 'exit 143' TERM INT

fail() {
  echo "headless-weston: $1; its log:" >&2
  cat "$runtime/weston.log" >&2 || true
  exit 1
}

options=(--backend=headless-backend.so --use-pixman --width=1280 --height=1024
  --socket=wayland-test --no-config --idle-time=0 --log="$runtime/weston.log")
if $xwayland; then
  options+=(--xwayland)
  # Weston opens the X server's socket there and, unlike an X server, does not create it.
  if [[ ! -d /tmp/.X11-unix ]]; then
    mkdir -p /tmp/.X11-unix
    chmod 1777 /tmp/.X11-unix
  fi
fi
XDG_RUNTIME_DIR="$runtime" weston "${options[@]}" </dev/null >/dev/null 2>&1 &
weston_pid=$!

display=""
for _ in $(seq 200); do
  kill -0 "$weston_pid" 2>/dev/null || fail "Weston ended at start"
  if [[ -S "$runtime/wayland-test" ]]; then
    if ! $xwayland; then break; fi
    display=$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$runtime/weston.log")
    [[ -n "$display" ]] && break
  fi
  sleep 0.05
done
[[ -S "$runtime/wayland-test" ]] || fail "no Wayland socket after ten seconds"
if $xwayland && [[ -z "$display" ]]; then
  fail "no X display after ten seconds"
fi

status=0
if $xwayland; then
  XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY=wayland-test DISPLAY="$display" "$@" || status=$?
else
  env -u DISPLAY XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY=wayland-test "$@" || status=$?
fi
exit "$status"
