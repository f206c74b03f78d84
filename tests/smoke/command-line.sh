#!/usr/bin/env bash
# Starts the real program with a file named on its command line, as a file
# manager's "Open with" does: the editor holds the file's text, the status
# line its name, and File > Save writes back to it. A file that cannot be
# opened shows the error box once, then the program goes on with a new
# document. The status line and the box are read from the accessibility bus,
# as a screen reader reads them.
set -euo pipefail

APP="$(realpath "$1")"
HERE="$(cd "$(dirname "$0")" && pwd)"
# shellcheck source=scripts/require.sh
. "$HERE/../../scripts/require.sh"
require dbus-run-session gdbus xprop python3

# shellcheck source=tests/smoke/a11y-session.sh
. "$HERE/a11y-session.sh" "$0" "$@"

# shellcheck source=tests/smoke/xsession.sh
. "$HERE/xsession.sh"
fail() { echo "command-line: FAIL: $*" >&2; echo "texts shown:" >&2; texts >&2 || true; exit 1; }

start_display
# Started before the program, which looks for it once as it starts; the
# toolkit then publishes its widgets there without a screen reader running.
gdbus call --session --dest org.a11y.Bus --object-path /org/a11y/bus \
  --method org.a11y.Bus.GetAddress >/dev/null
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

texts() { /usr/bin/python3 "$HERE/accessible-texts.py" Tagwright; }
# shows_text LINE: waits until "role<TAB>text" LINE is among the texts shown.
shows_text() {
  for _ in $(seq 1 50); do texts 2>/dev/null | grep -qFx -- "$1" && return 0; sleep 0.1; done
  return 1
}
key() { for k in "$@"; do xdotool key "$k"; sleep 0.2; done; }
clipboard_is() {
  sleep 0.3
  xclip -o -selection clipboard >"$WORK/got" 2>/dev/null || true
  printf "$1" >"$WORK/want"
  cmp -s "$WORK/got" "$WORK/want" || fail "$2: the editor holds $(od -c "$WORK/got" | head -3)"
}

# launch ARGS...: starts the program and waits for its main window.
launch() {
  "$APP" "$@" >"$WORK/app.log" 2>&1 &
  APP_PID=$!
  WIN=""
  for _ in $(seq 1 100); do
    WIN="$(xdotool search --name '^Tagwright$' 2>/dev/null | head -1 || true)"
    [ -n "$WIN" ] && break
    sleep 0.1
  done
  [ -n "$WIN" ] || fail "no window titled Tagwright for: $*"
}

# The box is a window of its own, held over the main one.
error_box() {
  for id in $(xdotool search --onlyvisible --name '^Tagwright$' 2>/dev/null); do
    xprop -id "$id" WM_TRANSIENT_FOR 2>/dev/null | grep -q 'window id' && { echo "$id"; return 0; }
  done
  return 1
}

exit_app() {
  key alt+f x
  for _ in $(seq 1 50); do kill -0 "$APP_PID" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$APP_PID" 2>/dev/null && fail "the program did not end on File > Exit"
  wait "$APP_PID" || fail "the program exited with an error: $(cat "$WORK/app.log")"
}

# A name relative to the folder the program starts in, with mixed line ends.
cd "$WORK"
printf 'line one\r\nline two\nend' >name.htm
launch name.htm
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

launch "$WORK/missing.htm"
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
