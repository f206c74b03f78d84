#!/usr/bin/env bash
# Everyday habits with real keys: text typed and left by File > Exit is
# offered at the next start and Yes gives it back; Ctrl+S saves (through the
# save dialog while there is no file), Ctrl+O opens, Ctrl+Q ends; a file
# with LF line ends keeps them; Ctrl+G goes to a line; File > Reopen lists
# the files after a restart; File > New Window starts a second program. The boxes are read from the accessibility bus,
# as a screen reader reads them.
set -euo pipefail

SMOKE=habits
SMOKE_BUS=1
# shellcheck source=tests/smoke/steps.sh
. "$(dirname "$0")/steps.sh"
require xclip

editor_holds() {
  key ctrl+Home shift+ctrl+End ctrl+c
  clipboard_is "$1" "$2"
}

# The program again, in the same session; its output is added to the log.
launch() { start_app "$APP" "$@"; }

ends_soon() {  # ends_soon CONTEXT: the program is gone within five seconds, status 0
  for _ in $(seq 1 50); do kill -0 "$APP_PID" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$APP_PID" 2>/dev/null && fail "the program still runs after $1"
  wait "$APP_PID" || fail "the program ended with an error after $1: $(cat "$WORK/app.log")"
}

# A file dialog is the one visible window besides the main one; types the
# full name into it and presses Enter.
in_file_dialog() {  # in_file_dialog NAME CONTEXT
  [ -n "$(other_window --class tagwright)" ] || fail "no file dialog after: $2"
  sleep 0.5
  xdotool type --delay 20 "$1"
  key Return
  sleep 0.5
}

cd "$WORK"

# --- Typed, File > Exit at once, started again: the text is offered back.
launch
typ "<p>left on exit</p>"
key alt+f x
ends_soon "File > Exit with unsaved text"
launch
shows_text $'label\tRecover the unsaved text of new file?' || fail "no recovery question after File > Exit"
answer alt+y "the recovery question"
xdotool windowfocus --sync "$WIN"
sleep 0.3
editor_holds '<p>left on exit</p>\n' "after Yes"

# --- Ctrl+S with no file: the save dialog; then Ctrl+S writes without one.
key ctrl+s
in_file_dialog "$WORK/first.htm" "Ctrl+S on a new document"
printf '<p>left on exit</p>\r\n' >want.htm
cmp -s first.htm want.htm || fail "Ctrl+S did not save through the dialog: $(od -c first.htm | head -3)"
key ctrl+End
typ "more"
key ctrl+s
sleep 0.5
printf '<p>left on exit</p>\r\nmore' >want.htm
cmp -s first.htm want.htm || fail "Ctrl+S did not write the named file: $(od -c first.htm | head -3)"

# --- Ctrl+O opens a file with LF line ends; edited and saved, it keeps LF.
printf 'one\ntwo\n' >lf.htm
key ctrl+o
in_file_dialog "$WORK/lf.htm" "Ctrl+O"
editor_holds 'one\ntwo\n' "after Ctrl+O"
key ctrl+Home End
typ " and"
key Return
typ "half"
key ctrl+s
sleep 0.5
printf 'one and\nhalf\ntwo\n' >want.htm
cmp -s lf.htm want.htm || fail "the LF file did not keep LF: $(od -c lf.htm | head -3)"
# Customise > Line Ends > CR LF, then Save: CR LF.
key alt+c l c
key ctrl+s
sleep 0.5
printf 'one and\r\nhalf\r\ntwo\r\n' >want.htm
cmp -s lf.htm want.htm || fail "Line Ends > CR LF then Save did not write CR LF: $(od -c lf.htm | head -3)"

# --- Ctrl+G 40 Enter in a 100-line page: the caret at the start of line 40.
for i in $(seq 1 100); do printf 'line %d\n' "$i"; done >hundred.htm
key ctrl+o
in_file_dialog "$WORK/hundred.htm" "Ctrl+O for the long page"
key ctrl+g
dialog "Go to Line" "Ctrl+G"
typ "40"
key Return
sleep 0.3
key shift+End ctrl+c
clipboard_is 'line 40' "the line after Ctrl+G 40"

# --- Ctrl+Q ends the program; nothing unsaved, nothing offered next time.
key ctrl+q
ends_soon "Ctrl+Q"
launch
sleep 1
texts 2>/dev/null | grep -qF 'Recover the unsaved' && fail "recovery offered after Ctrl+Q with nothing unsaved"
# File > Reopen lists the files newest first after the restart: its first
# entry is the page opened last, its second the LF file saved before it.
key alt+f r 1
sleep 0.5
key ctrl+Home shift+End ctrl+c
clipboard_is 'line 1' "File > Reopen > 1 after the restart"
key alt+f r 2
sleep 0.5
key ctrl+Home shift+End ctrl+c
clipboard_is 'one and' "File > Reopen > 2 after the restart"
# File > New Window: a second Tagwright window, of a program of its own,
# which Ctrl+Q ends without touching this one.
key alt+f w
other=""
for _ in $(seq 1 100); do
  other="$(xdotool search --onlyvisible --name '^Tagwright$' 2>/dev/null | grep -vx "$WIN" | head -1 || true)"
  [ -n "$other" ] && break
  sleep 0.1
done
[ -n "$other" ] || fail "no second Tagwright window after File > New Window"
other_pid="$(xdotool getwindowpid "$other" 2>/dev/null || true)"
[ -n "$other_pid" ] && [ "$other_pid" != "$APP_PID" ] || fail "the second window is not a program of its own"
sleep 0.5
xdotool windowfocus --sync "$other"
sleep 0.3
key ctrl+q
for _ in $(seq 1 50); do kill -0 "$other_pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$other_pid" 2>/dev/null && { kill "$other_pid"; fail "the second program still runs after its Ctrl+Q"; }
kill -0 "$APP_PID" 2>/dev/null || fail "ending the second program ended the first"
xdotool windowfocus --sync "$WIN"
sleep 0.3
key ctrl+q
ends_soon "the last Ctrl+Q"

[ "$failures" -eq 0 ] || fail "$failures check(s) wrong"
echo "habits: passed"
