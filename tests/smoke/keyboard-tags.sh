#!/usr/bin/env bash
# Drives every one-shot tag command of the Text and Insert menus through the
# menu bar with real key events, types a marker at the caret and checks the
# editor's text through the X clipboard.
set -euo pipefail

SMOKE=keyboard-tags
# shellcheck source=tests/smoke/steps.sh
. "$(dirname "$0")/steps.sh"

start_app "$APP"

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

for c in "${CASES[@]}"; do
  keys="${c%%|*}"
  want="${c#*|}"
  # Empty the editor, run the command, type the marker, copy everything.
  xdotool key --delay 30 ctrl+Home shift+ctrl+End Delete
  # shellcheck disable=SC2086
  key $keys
  sleep 0.2
  xdotool type --delay 30 "|"
  xdotool key --delay 30 ctrl+Home shift+ctrl+End ctrl+c
  sleep 0.2
  got="$(clipboard_text)"
  [ "$got" = "$want" ] || wrong "'$keys' gave '$got', want '$want'"
done
[ "$failures" -eq 0 ] || fail "$failures command(s) wrong"
echo "keyboard-tags: passed"
