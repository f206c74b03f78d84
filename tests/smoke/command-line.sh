#!/usr/bin/env bash
# Starts the real program with a file named on its command line, as a file
# manager's "Open with" does: the editor holds the file's text, the status
# line its name, and File > Save writes back to it. A file that cannot be
# opened shows the error box once, then the program goes on with a new
# document. The status line and the box are read from the accessibility bus,
# as a screen reader reads them.
set -euo pipefail

SMOKE=command-line
SMOKE_BUS=1
# shellcheck source=tests/smoke/steps.sh
. "$(dirname "$0")/steps.sh"

# A name relative to the folder the program starts in, with mixed line ends.
cd "$WORK"
printf 'line one\r\nline two\nend' >name.htm
start_app "$APP" name.htm
shows_text $'label\t name.htm' || fail "the status line does not show ' name.htm'"
xdotool windowfocus --sync "$WIN"
sleep 0.3
key ctrl+Home shift+ctrl+End ctrl+c
clipboard_is 'line one\nline two\nend' "after starting with name.htm"
# Save is enabled and writes to the file given, every line end now CR LF.
key alt+f s
sleep 0.5
printf 'line one\r\nline two\r\nend' >want.htm
cmp -s name.htm want.htm || fail "File > Save wrote $(od -c name.htm | head -3)"
exit_app

start_app "$APP" "$WORK/missing.htm"
shows_text $'label\tCannot open file '"$WORK"$'/missing.htm.' || fail "no error box for the missing file"
box="$(error_box)" || fail "the error box is not a window over the main one"
xdotool windowfocus --sync "$box"
sleep 0.2
key Return
sleep 0.5
texts 2>/dev/null | grep -qF 'Cannot open file' && fail "the error box is still shown, or shown again"
shows_text $'label\t  new file' || fail "the status line does not show the new document"
xdotool windowfocus --sync "$WIN"
sleep 0.3
xdotool type --delay 30 "new"
key ctrl+Home shift+ctrl+End ctrl+c
clipboard_is 'new\n' "after the missing file"
exit_app
echo "command-line: passed"
