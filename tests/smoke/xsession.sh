# Sourced by steps.sh, the scripts' prelude: an Xvfb display of the
# script's own and the real program started on it, found by its window title.
# Sets WORK (a scratch folder, removed at exit), DISPLAY, APP_PID and WIN.

# shellcheck source=scripts/require.sh
. "$(dirname "${BASH_SOURCE[0]}")/../../scripts/require.sh"
require Xvfb xdotool xclip xdpyinfo xprop
# The screen reader of the scripts (pixels, pictures of failed steps), built
# beside the program unless CTest names it.
XSCREEN="${TW_XSCREEN:-}"

WORK="$(mktemp -d)"
trap 'kill "${APP_PID:-}" "${XVFB_PID:-}" 2>/dev/null || true; rm -rf "$WORK"' EXIT

# start_display: an Xvfb on a display number that the server itself picks
# as free, so runs side by side never collide. It does not reset when the
# last client leaves: the scripts start the program many times over, and a
# server in the middle of a reset refuses the next one.
start_display() {
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$WORK/display" >"$WORK/xvfb.log" 2>&1 &
  XVFB_PID=$!
  for _ in $(seq 1 100); do [ -s "$WORK/display" ] && break; sleep 0.05; done
  DISPLAY_NUM="$(tr -d '[:space:]' <"$WORK/display")"
  [ -n "$DISPLAY_NUM" ] || { echo "Xvfb did not start" >&2; exit 1; }
  export DISPLAY=":$DISPLAY_NUM" QT_QPA_PLATFORM=xcb HOME="$WORK" XDG_STATE_HOME="$WORK/state" XDG_CONFIG_HOME="$WORK/config"
  unset WAYLAND_DISPLAY
  for _ in $(seq 1 50); do xdpyinfo >/dev/null 2>&1 && return 0; sleep 0.1; done
  echo "Xvfb did not answer on $DISPLAY" >&2
  exit 1
}

# start_app APP [ARG...]: runs it and waits for its "Tagwright" window, then focuses it.
# When it shows none, its output is printed; a display it could not reach
# is the session's fault, not the program's, and gets one more try.
start_app() {
  local attempt id
  [ -n "$XSCREEN" ] || XSCREEN="$(dirname "$(realpath "$1")")/../tests/tw_xscreen"
  for attempt in 1 2; do
    "$@" >"$WORK/app.log" 2>&1 &
    APP_PID=$!
    WIN=""
    for _ in $(seq 1 200); do
      # The main window, not a box titled the same that stands over it.
      for id in $(xdotool search --name '^Tagwright$' 2>/dev/null); do
        xprop -id "$id" WM_TRANSIENT_FOR 2>/dev/null | grep -q 'window id' || { WIN="$id"; break; }
      done
      [ -n "$WIN" ] && break
      kill -0 "$APP_PID" 2>/dev/null || break
      sleep 0.1
    done
    [ -n "$WIN" ] && break
    echo "no window titled Tagwright from: $*; the program's output:" >&2
    tail -n 30 "$WORK/app.log" >&2
    if [ "$attempt" = 1 ] && grep -qi "connect to display" "$WORK/app.log"; then
      kill "$XVFB_PID" 2>/dev/null || true
      wait "$XVFB_PID" 2>/dev/null || true
      start_display
      continue
    fi
    exit 1
  done
  xdotool windowfocus --sync "$WIN"
  sleep 0.5
}
