#!/usr/bin/env bash
# Drives the Forms entries, Image Advanced and Symbols of the real program
# with real key events, as a user would: the menus by their keys, each
# dialog by its Tab order and Alt accelerators. What the editor holds is read
# back through the X clipboard; a typed marker shows where the caret stood.
set -euo pipefail

SMOKE=forms-symbols
# shellcheck source=tests/smoke/steps.sh
. "$(dirname "$0")/steps.sh"

start_app "$APP"

# --- Forms > Form, Yes with the start address: the seven skeleton lines,
# and the dialog goes.
SKELETON=('<form method="post" action="http://">' " " " " " "
  '<input type="submit" value="Submit">' '<input type="reset" value="Reset">' "</form>")
empty_editor
key alt+r f
dialog "Form Properties" "Forms > Form"
key alt+y
gone "Form Properties" "form Yes"
typ "|"
want_open "${SKELETON[@]}" "|"
check_editor "form skeleton"

# --- Forms > Textarea: the keyboard starts in the name box; Yeah inserts the
# line, empties the boxes and leaves the keyboard in the name box, the dialog
# open. Typing into the boxes and copying what they hold shows both.
TEXTAREA='<textarea name="notes" rows="4" cols="40"></textarea>'
empty_editor
key alt+r t
dialog "Form Properties" "Forms > Textarea"
typ notes; key Tab; typ 4; key Tab; typ 40
key alt+y
want "$TEXTAREA"
check_clipboard "textarea: clipboard after Yeah"
still_shown "Form Properties" "textarea Yeah"
typ "n2"; key ctrl+a ctrl+c
want_open "n2"
check_clipboard "textarea: the name box after Yeah"
key Tab; typ "r2"; key ctrl+a ctrl+c
want_open "r2"
check_clipboard "textarea: the rows box after Yeah"
key alt+d
gone "Form Properties" "textarea Done"
typ "|"
want_open "$TEXTAREA" "|"
check_editor "textarea line"

# --- Forms > Combo box, the colour example: Enter makes new items in the
# box, Tab leaves it for the default selection.
empty_editor
key alt+r o
dialog "Form Properties" "Forms > Combo box"
typ colour; key Tab; typ 3; key Tab
typ Red; key Return; typ Green; key Return; typ Blue; key Tab
typ green
key alt+y
LIST=('<select multiple size="3" name="colour">' '<option  value="Red">Red'
  '<option selected value="Green">Green' '<option  value="Blue">Blue' '</select>')
want "${LIST[@]}"
check_clipboard "combo box: clipboard after Yes"
still_shown "Form Properties" "combo box Yes"
key alt+d
gone "Form Properties" "combo box Done"
typ "|"
want_open "${LIST[@]}" "|"
check_editor "combo box lines"

# --- Insert > Image Advanced ("Image &Advanced" shares its key with
# "&Audio": the key picks it, Return runs it), the example values, Ok: the
# caret at the start of the next line.
IMG='<img src="photo.gif" lowsrc="" alt="Me" align="left" align="top" border="0" hspace="" vspace="">'
empty_editor
key alt+i a Return
dialog "Advanced Image" "Insert > Image Advanced"
typ Photo.GIF; key Tab Tab Tab Tab; typ Me; key Tab Tab Tab; typ 0
key alt+o
gone "Advanced Image" "image Ok"
want "$IMG"
check_clipboard "image: clipboard after Ok"
typ "|"
want_open "$IMG" "|"
check_editor "image line"

# --- Insert > Symbol with the caret between b and c: the keyboard starts on
# the first button; four Downs and a Right reach e acute, Space presses it
# and the palette stays open.
empty_editor
typ abcd; key Left Left
key alt+i s
dialog "Symbols" "Insert > Symbol"
key Down Down Down Down Right space
want "&eacute;"
check_clipboard "symbol: clipboard after e acute"
still_shown "Symbols" "e acute pressed"
key alt+d
gone "Symbols" "symbols Done"
typ "|"
want_open "ab&eacute;" "|cd"
check_editor "symbol e acute"

# --- Down moves between the side-by-side Auto and Manual of Table Data:
# Manual, so OK asks for the width of the one column.
empty_editor
key alt+a Return
dialog "Table Data" "Layout > Table"
key ctrl+a 1 Tab ctrl+a 1 Tab Down alt+o
dialog "Column Width" "Table Data OK after Down"
key alt+o
gone "Column Width" "Column Width OK"
typ "|"
want_open "<table border=0 cellpadding=0 cellspacing=0>" "<tr>" "<td width=Auto></td>" "</tr>" "</table>" "|"
check_editor "manual table after Down"

[ "$failures" -eq 0 ] || fail "$failures check(s) wrong"
echo "forms-symbols: passed"
