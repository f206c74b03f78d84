#!/usr/bin/env bash
# Drives the link, META, in-line style, font face and image commands, the
# position prompts, the scripts and the page template of the real program
# with real key events. What the editor holds is read back through the X
# clipboard; a typed marker "|" shows where the caret stood.
set -euo pipefail

TEMPLATES="$(cd "$(dirname "$0")/../../src/templates" && pwd)"
SMOKE=head-scripts
# shellcheck source=tests/smoke/steps.sh
. "$(dirname "$0")/steps.sh"

start_app "$APP"

# The prompts have no title: the program's one visible window besides the
# main one.
prompt() {
  xdotool search --onlyvisible --class tagwright 2>/dev/null | grep -vx "$WIN" | head -1 || true
}
# Waits for a prompt; with "focus", gives it the keyboard as a click would.
wait_prompt() {
  local id=""
  for _ in $(seq 1 50); do
    id="$(prompt)"
    [ -n "$id" ] && break
    sleep 0.1
  done
  [ -n "$id" ] || fail "no prompt after: $1"
  if [ "${2:-}" = focus ]; then xdotool windowfocus --sync "$id"; sleep 0.2; fi
  echo "$id"
}
no_prompt() {
  sleep 0.3
  if [ -n "$(prompt)" ]; then
    echo "head-scripts: $1: a prompt is still shown" >&2
    shot
    failures=$((failures + 1))
  fi
}

set_clipboard() { printf '%s' "$1" | xclip -selection clipboard; sleep 0.2; }

# --- The one-shot rows: keys, then the text with the marker at the caret.
CASES=(
  'alt+l s|<a href="|"></a>'
  'alt+l h|<a href="#|"></a>'
  'alt+l n|<a name="|">'
  'alt+l Up Return|<meta http-equiv="refresh" content="| ;URL= ">'
)
for c in "${CASES[@]}"; do
  keys="${c%%|*}"
  empty_editor
  # shellcheck disable=SC2086
  key $keys
  typ "|"
  want_open "${c#*|}"
  check_editor "$keys"
done

WHOLE=(
  'alt+s Return p|<p style=" ">'
  'alt+s Return s|<span style=" "></span>'
  'alt+s Return d|<div style=" "></div>'
)
for c in "${WHOLE[@]}"; do
  keys="${c%%|*}"
  empty_editor
  # shellcheck disable=SC2086
  key $keys
  typ "|"
  want_open "${c#*|}" "|"
  check_editor "$keys"
done

empty_editor
typ "<title>"
key Home alt+i m
typ "|"
want_open '<meta name="description" content="|">' '<meta name="keywords" content="">' \
  '<meta name="author" content="">' '<title>'
check_editor "META Tags"

# --- Font Face: Alt+F reaches the face list; typing picks a face with
# blanks and Enter there accepts the dialog.
empty_editor
key alt+x f
dialog Font "Text > Font Face"
key alt+f
typ "DejaVu Sans Mono"
key Return
typ "|"
want_open "<font face=DejaVu Sans Mono>" "|"
check_editor "Font Face"

# --- Image: a file in another folder, its name lower-cased. ("&Image"
# shares its letter with the disabled ISMAP item; as the first item of the
# menu, Enter chooses it.)
mkdir -p "$WORK/Pictures"
: >"$WORK/Pictures/Banner01.JPG"
empty_editor
key alt+i Return
dialog Open "Insert > Image"
typ "$WORK/Pictures/Banner01.JPG"
key Return
typ "|"
want_open '<img src="banner01.jpg">' "|"
check_editor "Image"

# --- In-line Body: the prompt leaves the keyboard with the editor; its OK
# writes the style block at the caret and leaves the user's clipboard.
empty_editor
typ "<head>"; key Return; typ "</head>"; key Home
set_clipboard "keep me"
key alt+s Return b
wait_prompt "In-line Body" >/dev/null
typ "X"
wait_prompt "In-line Body" focus >/dev/null
key Return
no_prompt "Form15 OK"
want_open "keep me"
check_clipboard "In-line Body: clipboard"
typ "|"
want_open "<head>" "X<style>" "<!--" "" "" "-->" "</style>" "|</head>"
check_editor "In-line Body"

# --- Scrolling Banner: the body attribute at once on the clipboard; the
# body prompt's OK (Space), then the head prompt's OK (Alt+O) without
# moving the caret: the head script right after the body line.
empty_editor
typ "<body >"; key Left
key alt+i j Up Return
wait_prompt "Scrolling Banner" >/dev/null
cp "$TEMPLATES/ScrollingBannerOnLoad.txt" "$WORK/want"
check_clipboard "Scrolling Banner: clipboard"
first="$(wait_prompt "Scrolling Banner" focus)"
key space
sleep 0.3
second="$(wait_prompt "Form14 OK" focus)"
[ "$first" != "$second" ] || fail "Form14 OK did not hand over to Form9"
key alt+o
no_prompt "Form9 OK"
typ "|"
{ printf '<body '; cat "$TEMPLATES/ScrollingBannerOnLoad.txt" "$TEMPLATES/ScrollingBanner.js"; printf '|>'; } >"$WORK/want"
check_editor "Scrolling Banner"

# --- Date and Time: the script at the caret, whole.
empty_editor
key alt+i j Return
typ "|"
{ cat "$TEMPLATES/DateAndTime.js"; printf '|'; } >"$WORK/want"
check_editor "Date and Time"

# --- Annual Report on a changed document: Cancel leaves the text, the
# clipboard and the unsaved state (Open asks again); No then replaces it.
empty_editor
typ "old"
set_clipboard "clip"
key alt+s t a
dialog Information "Annual Report"
key Escape
want_open "clip"
check_clipboard "Annual Report cancelled: clipboard"
want_open "old"
check_editor "Annual Report cancelled"
key alt+f o
dialog Information "File > Open after a cancelled Annual Report"
key Escape
key alt+s t a
dialog Information "Annual Report again"
key alt+n
typ "|"
{ cat "$TEMPLATES/AnnualReport.htm"; printf '|'; } >"$WORK/want"
check_editor "Annual Report"

[ "$failures" -eq 0 ] || fail "$failures check(s) wrong"
echo "head-scripts: passed"
