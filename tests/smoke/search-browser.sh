#!/usr/bin/env bash
# Find, Replace and View in Browser in the real program with real keys: the
# search windows by their keys and accelerators, the text read back through
# the X clipboard with a typed marker where the selection was, and the
# browser through a stand-in opener that records what it is handed.
set -euo pipefail

SMOKE=search-browser
# shellcheck source=tests/smoke/steps.sh
. "$(dirname "$0")/steps.sh"

# The desktop's standard opener, first on PATH: it writes down its argument.
mkdir -p "$WORK/bin"
cat >"$WORK/bin/xdg-open" <<EOF
#!/bin/sh
printf '%s\n' "\$1" >>"$WORK/opened"
EOF
chmod +x "$WORK/bin/xdg-open"
export PATH="$WORK/bin:$PATH"

start_app "$APP"


SAMPLE="abc ABC abc"
start_sample() {
  empty_editor
  typ "$SAMPLE"
  key ctrl+Home
}

# --- Find, Enter pressed 1 to 4 times: each press selects the next match,
# case-blind, the fourth wraps round to the first; Escape closes the window
# and the marker typed then replaces the selected match.
FIND_CASES=(
  "1|| ABC abc"
  "2|abc | abc"
  "3|abc ABC |"
  "4|| ABC abc"
)
for c in "${FIND_CASES[@]}"; do
  presses="${c%%|*}"
  start_sample
  key ctrl+f
  dialog Find "Ctrl+F, $presses press(es)"
  key ctrl+a
  typ "abc"
  for _ in $(seq 1 "$presses"); do key Return; done
  still_shown Find "Enter in Find"
  key Escape
  gone Find "Escape in Find"
  typ "|"
  want_open "${c#*|}"
  check_editor "Find Next pressed $presses time(s)"
done

# --- F3 in the editor goes on with the last search, Shift+F3 goes back,
# without the window.
start_sample
key ctrl+f
dialog Find "Ctrl+F before F3"
key ctrl+a
typ "abc"
key Return Escape
gone Find "Escape before F3"
key F3
[ -z "$(shown Find)" ] || wrong "F3 from the editor showed the Find window"
typ "|"
want_open "abc | abc"
check_editor "F3 from the editor"

start_sample
key F3 F3 F3 shift+F3
typ "|"
want_open "abc | abc"
check_editor "F3 three times, then Shift+F3"

# --- Replace All, case off then on; its note, then one Edit > Undo brings
# back the whole text.
REPLACE_CASES=(
  "case off||x x x"
  "case on|alt+c|x ABC x"
)
for c in "${REPLACE_CASES[@]}"; do
  IFS='|' read -r what option result <<<"$c"
  start_sample
  key ctrl+h
  dialog Replace "Ctrl+H, $what"
  key ctrl+a
  typ "abc"
  key Tab ctrl+a
  typ "x"
  # shellcheck disable=SC2086
  [ -z "$option" ] || key $option
  key alt+a
  message_box "Replace All, $what"
  key Return
  dialog Replace "the note closed, $what"
  key Escape
  gone Replace "Escape in Replace, $what"
  want_open "$result"
  check_editor "Replace All, $what"
  key alt+e u
  want_open "$SAMPLE"
  check_editor "Edit > Undo after Replace All, $what"
done

# --- View in Browser on a new document: the save dialog first, and Cancel
# there opens nothing.
empty_editor
typ "<p>page"
key alt+f b
dialog "Save As" "View in Browser on a new document"
key Escape
gone "Save As" "Cancel in the save dialog"
sleep 1
[ ! -e "$WORK/opened" ] || wrong "the browser was started after the save was cancelled: $(cat "$WORK/opened")"

# Saved under a name there, the page goes to the browser as a file URL.
key alt+f b
dialog "Save As" "View in Browser on a new document, again"
typ "$WORK/name.htm"
key Return
for _ in $(seq 1 50); do [ -s "$WORK/opened" ] && break; sleep 0.1; done
printf 'file://%s\n' "$WORK/name.htm" >"$WORK/opened-want"
cmp -s "$WORK/opened" "$WORK/opened-want" || wrong "opener got '$(cat "$WORK/opened" 2>/dev/null)'"
[ "$(cat "$WORK/name.htm" 2>/dev/null)" = "<p>page" ] || wrong "the new document was not saved before browsing"

# A modified document with a name is saved as File > Save saves it (F12).
dialog Tagwright "back to the editor"
key End
typ "2"
key F12
for _ in $(seq 1 50); do [ "$(wc -l <"$WORK/opened")" -ge 2 ] && break; sleep 0.1; done
printf 'file://%s\n' "$WORK/name.htm" "$WORK/name.htm" >"$WORK/opened-want"
cmp -s "$WORK/opened" "$WORK/opened-want" || wrong "opener got '$(cat "$WORK/opened")' after F12"
[ "$(cat "$WORK/name.htm")" = "<p>page2" ] || wrong "F12 did not save the changes first: '$(cat "$WORK/name.htm")'"
[ -z "$(shown "Save As")" ] || wrong "F12 on a named document ran the save dialog"

[ "$failures" -eq 0 ] || fail "$failures check(s) wrong"
echo "search-browser: passed"
