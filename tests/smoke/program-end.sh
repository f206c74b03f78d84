#!/usr/bin/env bash
# File > Exit and the window manager's close request on the main window end
# the real program within a second, also while a position prompt (which
# nothing but its OK closes) is shown.
#   program-end.sh APP XPING
set -euo pipefail

XPING="$2"
SMOKE=program-end
# shellcheck source=tests/smoke/steps.sh
. "$(dirname "$0")/steps.sh"
require xwininfo

# The prompts have no title: the program's one visible window besides the
# main one.
wait_prompt() {
  for _ in $(seq 1 50); do
    xdotool search --onlyvisible --class tagwright 2>/dev/null | grep -qvx "$WIN" && return 0
    sleep 0.1
  done
  fail "no prompt after: $1"
}

# A second after the request the main window must be gone, and the
# program ends with status 0 (a sanitizer build may take a while for its
# leak check once the windows are gone).
ends_within_a_second() {
  local _ status=0
  for _ in $(seq 1 10); do
    kill -0 "$APP_PID" 2>/dev/null || break
    [ "${TW_SANITIZED:-0}" = 1 ] && ! xwininfo -id "$WIN" >/dev/null 2>&1 && break
    sleep 0.1
  done
  if [ "${TW_SANITIZED:-0}" = 1 ] && ! xwininfo -id "$WIN" >/dev/null 2>&1; then
    for _ in $(seq 1 600); do kill -0 "$APP_PID" 2>/dev/null || break; sleep 0.1; done
  fi
  if kill -0 "$APP_PID" 2>/dev/null; then
    wrong "$1: the program still runs a second later"
    kill "$APP_PID" 2>/dev/null || true
    wait "$APP_PID" 2>/dev/null || true
    return 0
  fi
  wait "$APP_PID" || status=$?
  [ "$status" -eq 0 ] || wrong "$1: the program ended with status $status"
}

# Insert > Javascript > Browser Detect: its head text prompt stays up.
browser_detect() {
  key alt+i j Down Return
  wait_prompt "Browser Detect"
  xdotool windowfocus --sync "$WIN"
  sleep 0.2
}

start_app "$APP"
browser_detect
key alt+f x
ends_within_a_second "Browser Detect, then File > Exit"

start_app "$APP"
browser_detect
"$XPING" --close "$WIN" || wrong "the close request could not be sent"
ends_within_a_second "Browser Detect, then the main window closed"

# Style Sheets > In-line > Body, with a dialog and the palette beside it.
start_app "$APP"
key alt+s Return b
wait_prompt "In-line Body"
key alt+a Return
dialog "Table Data" "Layout > Table"
xdotool windowfocus --sync "$WIN"
key alt+i s
dialog Symbols "Insert > Symbol"
xdotool windowfocus --sync "$WIN"
sleep 0.2
key alt+f x
ends_within_a_second "In-line Body and the palette, then File > Exit"

[ "$failures" -eq 0 ] || fail "$failures check(s) wrong"
echo "program-end: passed"
