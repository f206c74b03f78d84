#!/usr/bin/env bash
# Drives every one-shot tag command of the Text and Insert menus through the
# menu bar with real key events, types a marker at the caret and checks the
# editor's text through the X clipboard.
set -euo pipefail

APP="$1"
WORK="$(mktemp -d)"
trap 'kill "${APP_PID:-}" "${XVFB_PID:-}" 2>/dev/null || true; rm -rf "$WORK"' EXIT
fail() { echo "keyboard-tags: FAIL: $*" >&2; exit 1; }

for n in $(seq 141 190); do
  if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then DISPLAY_NUM=$n; break; fi
done
Xvfb ":$DISPLAY_NUM" -screen 0 1024x768x24 -nolisten tcp >"$WORK/xvfb.log" 2>&1 &
XVFB_PID=$!
export DISPLAY=":$DISPLAY_NUM" QT_QPA_PLATFORM=xcb HOME="$WORK"
unset WAYLAND_DISPLAY
for _ in $(seq 1 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done

"$APP" >"$WORK/app.log" 2>&1 &
APP_PID=$!
WIN=""
for _ in $(seq 1 100); do
  WIN="$(xdotool search --name '^Tagwright$' 2>/dev/null | head -1 || true)"
  [ -n "$WIN" ] && break
  sleep 0.1
done
[ -n "$WIN" ] || fail "no window titled Tagwright"
xdotool windowfocus --sync "$WIN"
sleep 0.5

# Keys that reach the item, as a user types them (where two items share a
# letter, a second press or the arrows reach the later one), then the text
# the editor must hold, "|" marking where the caret ends.
CASES=(
  "alt+x h 1|<h1>|</h1>"
  "alt+x h 2|<h2>|</h2>"
  "alt+x h 3|<h3>|</h3>"
  "alt+x h 4|<h4>|</h4>"
  "alt+x h 5|<h5>|</h5>"
  "alt+x h 6|<h6>|</h6>"
  "alt+x s Return|<font size=+3>|</font>"
  "alt+x s Down Return|<font size=+2>|</font>"
  "alt+x s Down Down Return|<font size=+1>|</font>"
  "alt+x s Up Up Return|<font size=-1>|</font>"
  "alt+x s Up Return|<font size=-2>|</font>"
  "alt+x b|<b>|</b>"
  "alt+x Down Down Down Down Down Down Return|<strong>|</strong>"
  "alt+x e|<em>|</em>"
  "alt+x i Return|<i>|</i>"
  "alt+x u|<u>|</u>"
  "alt+x t|<tt>|</tt>"
  "alt+x i i Return|<ul>|"
  "alt+x p|<pre>|</pre>"
  "alt+x c|<cite>|</cite>"
  "alt+x a|<address>|</address>"
  "alt+x Up Up Up Up Up Return|<blockquote>|</blockquote>"
  "alt+x o|<code>|</code>"
  "alt+x Up Up Up Return|<blink>|</blink>"
  "alt+x Up Up Return|<norb>|</norb>"
  "alt+x Up Return|<!-- | -->"
  "alt+i p|<p>|"
  "alt+i l|<br>|"
  "alt+i h Return|<hr>|"
)

failures=0
for c in "${CASES[@]}"; do
  keys="${c%%|*}"
  want="${c#*|}"
  # Empty the editor, run the command, type the marker, copy everything.
  xdotool key --delay 30 ctrl+Home shift+ctrl+End Delete
  # shellcheck disable=SC2086
  for k in $keys; do xdotool key "$k"; sleep 0.25; done
  sleep 0.2
  xdotool type --delay 30 "|"
  xdotool key --delay 30 ctrl+Home shift+ctrl+End ctrl+c
  sleep 0.2
  got="$(xclip -o -selection clipboard 2>/dev/null || true)"
  if [ "$got" != "$want" ]; then
    echo "keyboard-tags: '$keys' gave '$got', want '$want'" >&2
    failures=$((failures + 1))
  fi
done
[ "$failures" -eq 0 ] || fail "$failures command(s) wrong"
echo "keyboard-tags: passed"
