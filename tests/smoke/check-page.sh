#!/usr/bin/env bash
# Check Page with real keys: F7 on a UTF-8 page opens the Page Check window
# with its first message current, Down and Enter put the caret at the second
# message's place in the editor (its column counted in characters), and a
# marker typed there and saved lands right before the faulty tag; F8 /
# Shift+F8 go on from the editor without the window.
set -euo pipefail

APP="$1"
# shellcheck source=tests/smoke/xsession.sh
. "$(dirname "$0")/xsession.sh"
fail() { echo "check-page: FAIL: $*" >&2; exit 1; }

start_display

PAGE="$WORK/page.htm"
# Two images without alt: line 3 and, after three two-byte-wide characters
# of three bytes each, line 4.
printf '<!DOCTYPE html>\r\n<html><head><title>t</title></head><body>\r\n<p>x <img src="a.png"></p>\r\n<p>\xe6\x97\xa5\xe6\x9c\xac\xe8\xaa\x9e <img src="b.png"></p>\r\n</body></html>\r\n' >"$PAGE"

start_app "$APP" "$PAGE"
sleep 0.5

xdotool key F7
sleep 1.5
CHECK="$(xdotool search --name '^Page Check$' 2>/dev/null | head -1 || true)"
[ -n "$CHECK" ] || fail "F7 showed no Page Check window"
[ "$(xdotool getwindowfocus)" = "$CHECK" ] || fail "the Page Check window does not hold the keyboard"

# The second row, Enter: the editor has the keyboard with the caret there.
xdotool key Down
sleep 0.3
xdotool key Return
sleep 0.5
xdotool type --delay 60 "@"
sleep 0.3
xdotool key alt+f s
sleep 0.8
want="$(printf '<p>\xe6\x97\xa5\xe6\x9c\xac\xe8\xaa\x9e @<img src="b.png"></p>')"
grep -qF -- "$want" "$PAGE" || fail "the marker did not land at the second message: $(sed -n 4p "$PAGE")"

# F8 / Shift+F8 from the editor, the window hidden: back to the first
# image, then on to the second.
xdotool key ctrl+Home
sleep 0.2
xdotool key F8
sleep 0.3
xdotool type --delay 60 "#"
sleep 0.2
xdotool key End F8
sleep 0.3
xdotool key shift+F8
sleep 0.3
xdotool type --delay 60 "%"
sleep 0.2
xdotool key alt+f s
sleep 0.8
grep -qF -- '<p>x %#<img src="a.png"></p>' "$PAGE" ||
  fail "F8 / Shift+F8 did not reach the first message: $(sed -n 3p "$PAGE")"
echo "check-page: passed"
