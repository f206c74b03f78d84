#!/usr/bin/env bash
# UTF-8 pages with real keys: a page that declares or holds UTF-8 takes typed
# characters as UTF-8, one Backspace removes one whole character, a copy
# hands other programs the characters, a byte-order mark survives a save; a
# Windows-1252 page takes them as before; a UTF-16 file is refused with the
# error box and leaves the document as it was.
set -euo pipefail

SMOKE=utf8
SMOKE_BUS=1
# shellcheck source=tests/smoke/steps.sh
. "$(dirname "$0")/steps.sh"
require od cmp

# type_text TEXT: real key events, one character at a time.
type_text() { xdotool type --delay 150 -- "$1"; sleep 0.3; }
save() { key alt+f s; sleep 0.5; }
# file_is FILE BYTES WHAT: the file holds exactly BYTES (printf notation).
file_is() {
  printf "$2" >"$WORK/want"
  cmp -s "$1" "$WORK/want" || fail "$3: the file holds $(od -An -tx1 "$1" | head -3)"
}
# The status line and the box are read from the accessibility bus, as a
# screen reader reads them; the files' bytes show the rest.
focus_editor() { xdotool windowfocus --sync "$WIN"; sleep 0.8; }

cd "$WORK"
PAGE='<p>caf\xc3\xa9 \xe2\x80\x94 \xe2\x80\x9cx\xe2\x80\x9d</p>'  # <p>café — “x”</p>

# UTF-16 is refused, and the new document stays as it was.
printf '\xff\xfe<\x00p\x00>\x00' >wide.htm
start_app "$APP" "$WORK/wide.htm"
shows_text $'label\tCannot open '"$WORK"$'/wide.htm: UTF-16 text is not supported.' ||
  fail "no error box for the UTF-16 file"
box="$(error_box)" || fail "the error box is not a window over the main one"
xdotool windowfocus --sync "$box"
sleep 0.2
key Return
sleep 0.5
shows_text $'label\t  new file' || fail "the status line does not show the new document"
focus_editor
type_text 'ok'
key ctrl+Home shift+ctrl+End ctrl+c
clipboard_is 'ok\n' "after the UTF-16 file"
exit_app
# Exit keeps the unsaved text for the next start to offer (recovery.sh and
# habits.sh follow that); the pages below start without it.
[ -n "$(find "$WORK/state" -name '*.recovery' 2>/dev/null)" ] || fail "File > Exit did not keep the unsaved text"
find "$WORK/state" -name '*.recovery' -delete

# A UTF-8 page: typed characters are stored as UTF-8.
printf "$PAGE" >page.htm
start_app "$APP" page.htm
focus_editor
key End
type_text 'é€日'
save
file_is page.htm "$PAGE"'\xc3\xa9\xe2\x82\xac\xe6\x97\xa5' "after typing into the UTF-8 page"
key BackSpace
save
file_is page.htm "$PAGE"'\xc3\xa9\xe2\x82\xac' "after one Backspace"
key ctrl+a ctrl+c
clipboard_is "$PAGE"'\xc3\xa9\xe2\x82\xac' "after Ctrl+A Ctrl+C"
exit_app

# A byte-order mark stays in front, however the caret goes to the start.
printf '\xef\xbb\xbf<p>x</p>' >bom.htm
start_app "$APP" bom.htm
focus_editor
key ctrl+End
type_text 'é'
key ctrl+Home
type_text 'a'
save
file_is bom.htm '\xef\xbb\xbfa<p>x</p>\xc3\xa9' "the page with a byte-order mark"
exit_app

# Only ASCII, but declared UTF-8: typed é is C3 A9.
printf '<meta charset="utf-8"><p>x</p>' >declared.htm
start_app "$APP" declared.htm
focus_editor
key End
type_text 'é'
save
file_is declared.htm '<meta charset="utf-8"><p>x</p>\xc3\xa9' "the page declaring UTF-8"
exit_app

# A Windows-1252 page takes it as E9, as it always did.
printf '<p>caf\xe9</p>' >latin.htm
start_app "$APP" latin.htm
focus_editor
key End
type_text 'é'
save
file_is latin.htm '<p>caf\xe9</p>\xe9' "the Windows-1252 page"
exit_app

echo "utf8: passed"
