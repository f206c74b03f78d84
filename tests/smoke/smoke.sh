#!/usr/bin/env bash
# Starts the real program under an Xvfb of its own and drives it with real
# key events: the window appears, a tag command puts its snippet on the X
# clipboard and in the editor, and File > Exit closes it.
set -euo pipefail

SMOKE=smoke
# shellcheck source=tests/smoke/steps.sh
. "$(dirname "$0")/steps.sh"

start_app "$APP"


# Text > Headings > H1 by the menu's accelerators.
key alt+x h 1
[ "$(clipboard_text)" = "<h1></h1>" ] || fail "clipboard holds '$(clipboard_text)', not <h1></h1>"

# Typing lands between the tags; copy it all back out through the editor.
xdotool type --delay 40 "Hi"
sleep 0.3
key ctrl+Home shift+ctrl+End ctrl+c
[ "$(clipboard_text)" = "<h1>Hi</h1>" ] || fail "editor holds '$(clipboard_text)'"

# The editor's own keys, as in any edit control: Shift+arrows select,
# Ctrl+C copies, Ctrl+V pastes over the selection, Ctrl+Z undoes it.
key ctrl+End
xdotool type --delay 40 "abc"
key shift+Left shift+Left ctrl+c
[ "$(clipboard_text)" = "bc" ] || fail "Shift+Left twice and Ctrl+C copied '$(clipboard_text)'"
key End shift+Home ctrl+v
key ctrl+Home shift+ctrl+End ctrl+c
[ "$(clipboard_text)" = "<h1>Hi</h1>"$'\n'"bc" ] || fail "after Ctrl+V the editor holds '$(clipboard_text)'"
key ctrl+z
key ctrl+Home shift+ctrl+End ctrl+c
[ "$(clipboard_text)" = "<h1>Hi</h1>"$'\n'"abc" ] || fail "after Ctrl+Z the editor holds '$(clipboard_text)'"
key ctrl+End shift+Home Delete

# File > Save as through the real dialog writes exactly the typed bytes.
key ctrl+End
xdotool type --delay 40 "Body"
key Return
xdotool type --delay 40 "End"
key alt+f a
sleep 1
xdotool type --delay 20 "$WORK/saved.htm"
key Return
for _ in $(seq 1 50); do [ -s "$WORK/saved.htm" ] && break; sleep 0.1; done
printf '<h1>Hi</h1>\r\nBody\r\nEnd' >"$WORK/want.htm"
cmp -s "$WORK/saved.htm" "$WORK/want.htm" || fail "saved file differs: $(od -c "$WORK/saved.htm" | head -5)"

# File > Open of a file with LF line ends, then File > Save, keeps LF.
printf 'one\ntwo\n' >"$WORK/lf.txt"
key alt+f o
sleep 1
xdotool type --delay 20 "$WORK/lf.txt"
key Return
sleep 0.5
key alt+f s
sleep 0.5
printf 'one\ntwo\n' >"$WORK/want.txt"
cmp -s "$WORK/lf.txt" "$WORK/want.txt" || fail "re-saved file differs: $(od -c "$WORK/lf.txt" | head -5)"

# File > Exit closes the window and ends the program.
exit_app
echo "smoke: passed"
