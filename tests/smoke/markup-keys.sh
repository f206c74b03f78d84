#!/usr/bin/env bash
# Close Tag, Go to Matching Tag and Select Element in the real program with
# their real keys: the text read back through the X clipboard, with a typed
# marker where the caret ends.
set -euo pipefail

APP="$1"
SMOKE=markup-keys
# shellcheck source=tests/smoke/xsession.sh
. "$(dirname "$0")/xsession.sh"
# shellcheck source=tests/smoke/steps.sh
. "$(dirname "$0")/steps.sh"

start_display

start_app "$APP"

# Close Tag three times closes the cell, the row and the table, each in its case.
empty_editor
typ "<TABLE><TR><TD>a"
key ctrl+shift+period ctrl+shift+period ctrl+shift+period
typ "|"
want_open "<TABLE><TR><TD>a</TD></TR></TABLE>|"
check_editor "Close Tag three times"

# Never after a void element: the paragraph is what is open.
empty_editor
typ "<p>one<br>"
key ctrl+shift+period
typ "|"
want_open "<p>one<br></p>|"
check_editor "Close Tag after <br>"

# Ctrl+M goes to the same place in the partner's name, and back.
empty_editor
typ "<div><b>x</b></div>"
key ctrl+Home Right Right ctrl+m
typ "|"
want_open "<div><b>x</b></d|iv>"
check_editor "Go to Matching Tag"
empty_editor
typ "<div><b>x</b></div>"
key ctrl+Home Right Right ctrl+m ctrl+m
typ "|"
want_open "<d|iv><b>x</b></div>"
check_editor "Go to Matching Tag, back"

# Ctrl+Shift+M selects the element around the caret, then the one around that.
empty_editor
typ "<div><b>x</b></div>"
key ctrl+Home Right Right Right Right Right Right Right Right ctrl+shift+m ctrl+c
clipboard_is "<b>x</b>" "Select Element"
key ctrl+shift+m ctrl+c
clipboard_is "<div><b>x</b></div>" "Select Element again"

# Nothing to match: the error box, and the text stays.
empty_editor
typ "<br>"
key ctrl+m
message_box "Go to Matching Tag on <br>"
key Return
xdotool windowfocus --sync "$WIN"
typ "|"
want_open "<br>|"
check_editor "nothing moved after the error box"

exit_app
[ "$failures" -eq 0 ] || exit 1
echo "markup-keys: ok"
