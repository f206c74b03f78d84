#!/usr/bin/env bash
# Files of every size through the real program and its real open dialog, with
# real keys: a page with LF line ends opens, is saved with LF as it came,
# then with CR LF after Customise > Line Ends > CR LF (so larger), and that
# copy opens again; a file whose text would pass 16 MB is refused
# with the error box and the document stays; the open dialog's filters list
# .html files under "html files" and names without a dot under "all files",
# and a typed name of a file without an extension opens that file. Texts
# shown are read from the accessibility bus, as a screen reader reads them.
set -euo pipefail

SMOKE=big-files
SMOKE_BUS=1
# shellcheck source=tests/smoke/steps.sh
. "$(dirname "$0")/steps.sh"
start_app "$APP"

# open_dialog: File > Open, the name box emptied, the keyboard in it.
open_dialog() {
  key alt+f o
  sleep 1
  key ctrl+a BackSpace
}
open_file() {
  open_dialog
  xdotool type --delay 10 "$1"
  key Return
  sleep 1
}
# editor_is FILE: the editor's text, as the clipboard gives it (LF line ends), is FILE's.
editor_is() {
  xdotool windowfocus --sync "$WIN"
  sleep 0.3
  key ctrl+Home shift+ctrl+End ctrl+c
  read_clipboard 0.5
  cmp -s "$WORK/got" "$1" || wrong "$2: the editor holds $(wc -c <"$WORK/got") bytes, not those of $1"
}

# A page of exactly 40000 bytes with LF line ends.
python3 - "$WORK/page.htm" <<'PY'
import sys
text, n = "", 0
while len(text) < 40000:
    text += "<p>line %d of a page saved elsewhere</p>\n" % n
    n += 1
text = text[:39999] + "\n"
open(sys.argv[1], "w", newline="").write(text)
PY
cp "$WORK/page.htm" "$WORK/page-lf.htm"
lines=$(wc -l <"$WORK/page.htm")

open_file "$WORK/page.htm"
shows_text $'label\t page.htm' || wrong "the status line does not show ' page.htm' after Open"
editor_is "$WORK/page-lf.htm" "after opening the 40000-byte page"
key alt+f s
sleep 1
cmp -s "$WORK/page.htm" "$WORK/page-lf.htm" || wrong "File > Save did not keep the page's LF line ends"
key alt+c l c
key alt+f s
sleep 1
[ "$(wc -c <"$WORK/page.htm")" -eq $((40000 + lines)) ] ||
  wrong "File > Save wrote $(wc -c <"$WORK/page.htm") bytes, not $((40000 + lines))"
sed 's/$/\r/' "$WORK/page-lf.htm" >"$WORK/page-crlf.htm"
cmp -s "$WORK/page.htm" "$WORK/page-crlf.htm" || wrong "File > Save did not write CR LF line ends"

# The saved copy, larger than the page was, opens again.
open_file "$WORK/page.htm"
if texts 2>/dev/null | grep -qi 'greater than'; then wrong "the saved copy was refused"; fi
box="$(error_box)" && { wrong "an error box after opening the saved copy"; xdotool windowfocus --sync "$box"; key Return; }
editor_is "$WORK/page-lf.htm" "after opening the saved copy"

# A 17 MiB file is refused with the box; the document stays as it was.
python3 -c "import sys; open(sys.argv[1], 'w').write(('x' * 63 + '\n') * (17 * 1024 * 16))" "$WORK/big.htm"
open_file "$WORK/big.htm"
shows_text $'label\tCannot open '"$WORK"$'/big.htm: text greater than 16 MB.' ||
  wrong "no error box for the 17 MiB file"
if box="$(error_box)"; then
  xdotool windowfocus --sync "$box"
  sleep 0.2
  key Return
else
  wrong "the error box is not a window over the main one"
fi
shows_text $'label\t page.htm' || wrong "the status line no longer shows ' page.htm'"
editor_is "$WORK/page-lf.htm" "after the refused 17 MiB file"

# The filters, through the real dialog: the folder is entered by typing it.
mkdir "$WORK/site"
for f in index.html README page.htm; do printf '<p>%s</p>\n' "$f" >"$WORK/site/$f"; done
listed() { texts 2>/dev/null | grep -E $'\t(index\\.html|README|page\\.htm)$' | cut -f2 | sort -u | tr '\n' ' '; }
# lists WANT WHAT: waits until the dialog lists exactly WANT.
lists() {
  local got=""
  for _ in $(seq 1 25); do got="$(listed)"; [ "$got" = "$1" ] && return 0; sleep 0.2; done
  wrong "$2: the open dialog lists '$got', not '$1'"
}
open_dialog
xdotool type --delay 10 "$WORK/site/"
key Return
sleep 0.5
lists "index.html page.htm " "under html files"
# Files of type: the combo box after the name box.
key Tab Down Down
lists "README index.html page.htm " "under all files"
key shift+Tab
xdotool type --delay 10 "README"
key Return
sleep 1
shows_text $'label\t README' || wrong "typing README and Enter did not open README"
printf '<p>README</p>\n' >"$WORK/readme-lf"
editor_is "$WORK/readme-lf" "after opening README"

exit_app
[ "$failures" -eq 0 ] || fail "$failures step(s) went wrong"
echo "big-files: passed"
