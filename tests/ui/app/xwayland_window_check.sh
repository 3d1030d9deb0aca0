#!/usr/bin/env bash
# The game started in a Wayland session that offers XWayland, with no platform chosen, runs
# on X11: its window is found on the X display, carries the size steps that keep an X11
# window manager from resizing it, and the window manager still maximizes and restores it.
# Runs inside scripts/headless-weston.sh --xwayland.
#
#   xwayland_window_check.sh GAME
set -euo pipefail
game=$1
for tool in xdotool xprop wmctrl; do
  command -v "$tool" >/dev/null || { echo "SKIPPED: $tool is not installed"; exit 0; }
done

home=$(mktemp -d)
game_pid=""
cleanup() {
  if [[ -n "$game_pid" ]]; then
    kill "$game_pid" 2>/dev/null || true
    wait "$game_pid" 2>/dev/null || true
  fi
  rm -rf "$home"
}
trap cleanup EXIT

fail() {
  echo "FAILED: $1" >&2
  [[ -s "$home/game.log" ]] && { echo "the game's output:" >&2; cat "$home/game.log" >&2; }
  exit 1
}

HOME="$home" XDG_CONFIG_HOME="$home/config" env -u QT_QPA_PLATFORM "$game" \
  </dev/null >"$home/game.log" 2>&1 &
game_pid=$!

window=""
deadline=$((SECONDS + 10))
while ((SECONDS < deadline)); do
  window=$(xdotool search --name '^Lexipeek$' 2>/dev/null | head -n 1) && [[ -n "$window" ]] && break
  kill -0 "$game_pid" 2>/dev/null || fail "the game ended before showing a window"
  sleep 0.1
done
[[ -n "$window" ]] || fail "no Lexipeek window on the X display $DISPLAY: the game is not on XWayland"

size() { (eval "$(xdotool getwindowgeometry --shell "$window")"; echo "${WIDTH}x$HEIGHT"); }
# Waits up to five seconds for the window's size to change "to" or "from" a size; the size
# it has then is left in $size.
wait_for_size() {
  local relation=$1 wanted=$2
  for _ in $(seq 50); do
    size=$(size)
    if [[ $relation == to ]]; then [[ $size == "$wanted" ]] && return 0
    else [[ $size != "$wanted" ]] && return 0; fi
    sleep 0.1
  done
  return 1
}

hints=$(xprop -id "$window" WM_NORMAL_HINTS)
# Each step is the room left on the screen beside the normal window: a drag on the border
# reaches the next step only at the screen's edges.
read -r step_wide step_high < <(sed -n \
  's/.*program specified resize increment: \([0-9]*\) by \([0-9]*\).*/\1 \2/p' <<<"$hints")
[[ -n "${step_wide:-}" ]] || fail "no size steps in the window's hints: $hints"
base=$(sed -n 's/.*program specified base size: \([0-9]*\) by \([0-9]*\).*/\1x\2/p' <<<"$hints")
normal=$(size)
[[ "$base" == "$normal" ]] || fail "the steps count from $base, the window is $normal"
read -r normal_wide normal_high <<<"${normal/x/ }"
((step_wide > normal_wide && step_high > normal_high)) \
  || fail "steps of ${step_wide}x$step_high from $normal on a screen of 1280x1024"

wmctrl -i -r "$window" -b add,maximized_vert,maximized_horz
wait_for_size from "$normal" || fail "maximizing left the window at $normal"
maximized=$size
read -r wide high <<<"${maximized/x/ }"
((wide > normal_wide && high > normal_high)) || fail "maximized to $maximized from $normal"

wmctrl -i -r "$window" -b remove,maximized_vert,maximized_horz
wait_for_size to "$normal" || fail "restoring left the window at $size, not $normal"

kill -0 "$game_pid" 2>/dev/null || fail "the game ended"
echo "on XWayland: $normal, maximized $maximized, restored $normal"
