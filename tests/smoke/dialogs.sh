#!/usr/bin/env bash
# Drives the table, colour, body and frame dialogs of the real program with
# real key events, as a user would: the menus by their keys, each dialog by
# its Tab order, arrows and Alt accelerators. What the editor holds is read
# back through the X clipboard; a typed marker shows where the caret stood.
set -euo pipefail

SMOKE=dialogs
# shellcheck source=tests/smoke/steps.sh
. "$(dirname "$0")/steps.sh"

start_app "$APP"

# A new page over unsaved text: the save question comes first; No goes on.
new_page() {
  empty_editor
  typ "old"
  key alt+f n "$1"
  dialog Information "File > New > $1"
  key alt+n
}

TABLE_2X2=(
  "<table border=1 cellpadding=0 cellspacing=0>"
  "<tr>" "<td width=auto></td>" "<td width=auto></td>" "</tr>"
  "<tr>" "<td width=auto></td>" "<td width=auto></td>" "</tr>"
  "</table>"
)

# --- Layout > Table, automatic widths: the example table, every line ended
# by CR LF (LF on the X clipboard), the caret after the last one. The dialog
# stays open behind the main window. (The editor starts with one empty
# line; empty it first.)
empty_editor
key alt+a Return
dialog "Table Data" "Layout > Table"
key ctrl+a 2 Tab ctrl+a 2 Tab Tab ctrl+a 1 Tab ctrl+a 0 Tab ctrl+a 0 alt+o
want "${TABLE_2X2[@]}"
check_clipboard "table 2x2: clipboard after OK"
still_shown "Table Data" "table 2x2 after OK"
key alt+f a
dialog "Save As" "File > Save as"
typ "$WORK/table.htm"
key Return
for _ in $(seq 1 30); do [ -s "$WORK/table.htm" ] && break; sleep 0.1; done
printf '%s\r\n' "${TABLE_2X2[@]}" >"$WORK/table-want.htm"
if ! cmp -s "$WORK/table.htm" "$WORK/table-want.htm"; then
  echo "dialogs: table 2x2: saved bytes differ:" >&2
  diff <(od -c "$WORK/table.htm") <(od -c "$WORK/table-want.htm") >&2 || true
  failures=$((failures + 1))
fi
typ "|"
want_open "${TABLE_2X2[@]}" "|"
check_editor "table 2x2: editor"

# --- Manual widths for 3 columns: three width boxes, then the OK button
# next in the Tab order (a fourth box would take the Space instead).
empty_editor
key alt+a Return
dialog "Table Data" "Layout > Table, second time"
key ctrl+a 3 Tab Tab Right alt+o
dialog "Column Width" "Table Data OK in manual mode"
gone "Table Data" "manual table OK"
key ctrl+a; typ "20%"; key Tab ctrl+a; typ "30%"; key Tab ctrl+a; typ "50%"; key Tab space
gone "Column Width" "Column Width OK"
typ "|"
want_open "<table border=1 cellpadding=0 cellspacing=0>" \
  "<tr>" "<td width=20%></td>" "<td width=30%></td>" "<td width=50%></td>" "</tr>" \
  "<tr>" "<td width=20%></td>" "<td width=30%></td>" "<td width=50%></td>" "</tr>" \
  "</table>" "|"
check_editor "manual table 3 columns"

# --- 8 columns with Manual still chosen: the Confirm box, then an automatic
# table of 8 cells a row, and no Column Width dialog.
empty_editor
key alt+a Return
dialog "Table Data" "Layout > Table, third time"
key ctrl+a 8 alt+o
dialog Confirm "Table Data OK with 8 columns"
key Return
gone Confirm "Confirm OK"
[ -z "$(shown "Column Width")" ] || { echo "dialogs: 8 columns: Column Width shown" >&2; failures=$((failures + 1)); }
typ "|"
CELLS8=("<td width=auto></td>" "<td width=auto></td>" "<td width=auto></td>" "<td width=auto></td>"
  "<td width=auto></td>" "<td width=auto></td>" "<td width=auto></td>" "<td width=auto></td>")
want_open "<table border=1 cellpadding=0 cellspacing=0>" \
  "<tr>" "${CELLS8[@]}" "</tr>" "<tr>" "${CELLS8[@]}" "</tr>" "</table>" "|"
check_editor "8 columns forced to auto"

# The choice stays on Auto: 2 columns now build at once.
empty_editor
key alt+a Return
dialog "Table Data" "Layout > Table, fourth time"
key ctrl+a 2 alt+o
[ -z "$(shown "Column Width")" ] || { echo "dialogs: after 8 columns: Column Width shown" >&2; failures=$((failures + 1)); }
typ "|"
want_open "${TABLE_2X2[@]}" "|"
check_editor "table after the forced auto"

# --- Text > Colour, Navy: the tag pair and a line break at the caret, which
# ends 22 characters further on, between the tags. The dialog opens on
# Black; the arrows go in reading order, row by row, so nine Downs reach
# Navy; Space chooses it.
empty_editor
typ "abcd"
key Left Left
key alt+x Down Down Return
dialog "Colour Selection" "Text > Colour"
key Down Down Down Down Down Down Down Down Down space alt+o
gone "Colour Selection" "Colour OK"
want '<font color="#000080"></font>'
check_clipboard "colour: clipboard after OK"
typ "|"
want_open 'ab<font color="#000080">|</font>' "cd"
check_editor "colour Navy"

# --- File > New > Standard, Oky Dokey with every field empty: the eleven
# lines, the caret at the start of line 7; the clipboard keeps the six
# pasted ones.
new_page s
dialog "Body Properties" "File > New > Standard"
key alt+o
gone "Body Properties" "Oky Dokey"
want "<html>" "<head>" "<title></title>" "</head>" \
  '<body bgcolor=""  text="" link="" vlink="" alink="">' ""
check_clipboard "standard page: clipboard"
typ "|"
want "<html>" "<head>" "<title></title>" "</head>" \
  '<body bgcolor=""  text="" link="" vlink="" alink="">' "" "" "|" "" "</body>" "</html>"
check_editor "standard page"

# --- File > New > Frame Builder, each layout with the boxes as they start,
# Cool Bananas. The dialog opens on the chosen layout button, or on the
# first when none is chosen; Space chooses it, and each Right moves the
# choice one layout on (the arrows wrap round at the group's ends).
F='<FRAME SRC="" NAME="" SCROLLING="Auto">'
FRAME_CASES=(
  "1|<FRAMESET COLS=\"*,*\">|$F|$F|</FRAMESET>"
  "2|<FRAMESET ROWS=\"*,*\">|$F|$F|</FRAMESET>"
  "3|<FRAMESET ROWS=\"*,*\">|<FRAMESET COLS=\"*,*\">|$F|$F|</FRAMESET>|$F|</FRAMESET>"
  "4|<FRAMESET ROWS=\"*,*\">|$F|<FRAMESET COLS=\"*,*\">|$F|$F|</FRAMESET>|</FRAMESET>"
)
chosen=1  # where the dialog opens: nothing chosen yet, so the first
for c in "${FRAME_CASES[@]}"; do
  IFS='|' read -r -a parts <<<"$c"
  layout="${parts[0]}"
  new_page f
  dialog "Frame Builder" "File > New > Frame Builder"
  key space
  for _ in $(seq $((chosen + 1)) "$layout"); do key Right; done
  chosen=$layout
  key alt+c
  gone "Frame Builder" "Cool Bananas, layout $layout"
  typ "|"
  want_open "<HTML>" "<HEAD>" "<TITLE> Add Title Here </TITLE>" "</HEAD>" "${parts[@]:1}" "</HTML>" "|"
  check_editor "frame layout $layout"
done

[ "$failures" -eq 0 ] || fail "$failures check(s) wrong"
echo "dialogs: passed"
