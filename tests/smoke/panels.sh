#!/usr/bin/env bash
# Drives the main window's snippet panels and the HR Options dialog of the
# real program with real key events, as a user would: the menus by their
# keys, each panel by its Tab order, arrows and Alt accelerators. What the
# editor holds is read back through the X clipboard; a typed marker shows
# where the caret stood. Whether a panel is shown is read off the screen:
# the panels' grey ground against the editor's green.
set -euo pipefail

KEY_PAUSE=0.2
SMOKE=panels
# shellcheck source=tests/smoke/steps.sh
. "$(dirname "$0")/steps.sh"

start_app "$APP"


# The colour of one screen pixel, as #RRGGBB.
[ -x "$XSCREEN" ] || fail "the screen reader $XSCREEN is not built (target tw_xscreen)"
pixel() { "$XSCREEN" pixel "$1" "$2"; }

# The client area starts where the editor's green begins below the menu bar.
eval "$(xdotool getwindowgeometry --shell "$WIN")"
CX=$X
CY=""
for dy in $(seq 0 80); do
  if [ "$(pixel $((X + 300)) $((Y + dy)))" = "#008000" ]; then CY=$((Y + dy)); break; fi
done
[ -n "$CY" ] || fail "no green editor below the menu bar"

# A point of bare panel ground in each panel, in client coordinates.
declare -A SPOT=([list]="190 100" [audio]="408 208" [video]="380 160" [quicktime]="208 273"
  [columns]="250 205" [spacer]="201 223")
GREY=""
ground() { local p; read -r px py <<<"${SPOT[$1]}"; p="$(pixel $((CX + px)) $((CY + py)))"; echo "$p"; }
is_shown() {
  local g; g="$(ground "$1")"
  if [ -z "$GREY" ]; then
    [ "$g" != "#008000" ] && [ "$g" != "#FFFFFF" ] || { wrong "$2: panel $1 not shown ($g)"; return; }
    GREY="$g"
  fi
  [ "$g" = "$GREY" ] || wrong "$2: panel $1 not shown ($g, panels are $GREY)"
}
is_hidden() {
  local g; g="$(ground "$1")"
  [ "$g" != "$GREY" ] || wrong "$2: panel $1 still shown"
}

# Layout is reached from Forms: its accelerator is also About's.
layout_menu() { key alt+r Left; }

# --- Text > List > Unordered: 3 items, Disc. The keyboard is in Number of
# Items; Tab enters the radio group at Disc, Space checks it.
empty_editor
key alt+x l Return
is_shown list "Unordered"
key ctrl+a 3 Tab space alt+o
want '<ul type="disc">' "<li>" "<li>" "<li>" "</ul>"
check_clipboard "unordered: clipboard"
is_hidden list "unordered OK"
# Saved, every line ends in CR LF.
key alt+f a
dialog "Save As" "File > Save as"
typ "$WORK/list.htm"
key Return
for _ in $(seq 1 30); do [ -s "$WORK/list.htm" ] && break; sleep 0.1; done
printf '%s\r\n' '<ul type="disc">' "<li>" "<li>" "<li>" "</ul>" >"$WORK/list-want.htm"
cmp -s "$WORK/list.htm" "$WORK/list-want.htm" || wrong "unordered: saved bytes: $(od -c "$WORK/list.htm" | head -5)"
typ "|"
want_open '<ul type="disc">' "<li>" "<li>" "<li>" "</ul>" "|"
check_editor "unordered: editor"

# --- Ordered after it, the radio buttons untouched: the keyboard stays in
# the editor, Tab enters the panel, the checked Disc is hidden.
empty_editor
key alt+x l Down Return
is_shown list "Ordered"
typ "x"
key Tab alt+o
want '<ol type="">' "<li>" "<li>" "<li>" "</ol>"
check_clipboard "ordered: clipboard"
typ "|"
want_open 'x<ol type="">' "<li>" "<li>" "<li>" "</ol>" "|"
check_editor "ordered: editor"

# --- A bad number of items: the error box, then the panel is still open
# and Escape closes it; the editor keeps its text.
empty_editor
key alt+x l Down Down Return
key ctrl+a
typ "many"
key alt+o
message_box "directory OK with 'many'"
key Return
sleep 0.3
xdotool windowfocus --sync "$WIN"
is_shown list "after the error box"
key Escape
is_hidden list "Escape"
typ "|"
want_open "|"
check_editor "directory with a bad number"

# --- Insert > Audio > Embedded, Loop True, start 1 m 30 s, end 2 m 5 s.
empty_editor
key alt+i a a Return
is_shown audio "Embedded"
key Tab Tab space
for _ in $(seq 1 10); do key Tab; done
key ctrl+a 1 Tab ctrl+a 3 0 Tab ctrl+a 2 Tab ctrl+a 5 alt+o
AUDIO='<embed src= autostart= loop=true starttime=1:30 endtime=2:5 volume=0 width=0 height=0 align=Top controls=Console>'
want "$AUDIO"
check_clipboard "audio: clipboard"
is_hidden audio "audio OK"

# --- Quick Time next, no Loop box checked: the loop Audio left.
empty_editor
key alt+i q
is_shown quicktime "Quick Time"
key alt+o
want '<embed src="" width=0 height=0 autoplay= controller= loop=true playeveryframe= href= pluginspace= pan=0 tilt=0 fov=0 node=0>'
check_clipboard "quick time after audio: clipboard"
is_hidden quicktime "quick time OK"

# --- Alt+C inside a panel is its Cancel, not the Customise menu: the next
# key reaches the editor.
empty_editor
key alt+i q alt+c
is_hidden quicktime "Alt+C"
typ "|"
want_open "|"
check_editor "quick time Alt+C"

# --- Layout > Spacer: the keyboard on horizontal, Down chooses vertical.
empty_editor
layout_menu
key Down Down Return
is_shown spacer "Spacer"
key Down Tab ctrl+a 2 0 alt+o
want "<spacer type=vertical size=20>"
check_clipboard "spacer: clipboard"
is_hidden spacer "spacer OK"
typ "|"
want_open "<spacer type=vertical size=20>" "|"
check_editor "spacer: editor"

# --- Layout > Multiple Columns.
empty_editor
layout_menu
key Down Return
is_shown columns "Multiple Columns"
key ctrl+a 3 Tab ctrl+a 6 0 0 Tab ctrl+a 1 0 alt+o
is_hidden columns "columns OK"
typ "|"
want_open "<multicol cols=3 width=600 gutter=10>" "</multicol>" "|"
check_editor "multiple columns"

# --- Insert > Video, its browse button: the chosen file's bare name, in
# lower case, in the Source field.
mkdir -p "$WORK/Clips"
: >"$WORK/Clips/My Movie.AVI"
empty_editor
key alt+i v
is_shown video "Video"
key Tab space
dialog Open "the Video browse button"
typ "$WORK/Clips/My Movie.AVI"
key Return
sleep 0.3
xdotool windowfocus --sync "$WIN"
key shift+Tab ctrl+a ctrl+c
want_open "my movie.avi"
check_clipboard "video browse: Source field"
key Escape
is_hidden video "video Escape"

# --- Insert > Horizontal Rule > Custom, Ok with the start values.
empty_editor
key alt+i h Down Return
dialog "HR Options" "Insert > Horizontal Rule > Custom"
key alt+o
sleep 0.3
[ -z "$(shown "HR Options")" ] || wrong "HR Options still shown after Ok"
want '<hr size="1" width="100%" align="center">'
check_clipboard "rule: clipboard"
typ "|"
want_open '<hr size="1" width="100%" align="center">' "|"
check_editor "rule: editor"

[ "$failures" -eq 0 ] || fail "$failures check(s) wrong"
echo "panels: passed"
