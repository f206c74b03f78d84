# The one prelude of the scripts that drive the real program, and the steps
# they take: keys, windows and boxes found by caption, the editor's text
# checked through the X clipboard, and the texts shown read from the
# accessibility bus. A script names itself and sources this with the
# program as its first argument:
#   SMOKE=name                 # its name in messages
#   SMOKE_BUS=1                # only to read the program from the accessibility bus
#   . "$(dirname "$0")/steps.sh"
# It then has APP (the program's full name), HERE (this folder), WORK and an
# Xvfb display of its own (xsession.sh), with SMOKE_BUS a session bus of its
# own with the accessibility bus started, and counts what went wrong in
# `failures`.
failures=0
HERE="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
ACCESSIBLE_TEXTS="$HERE/accessible-texts.py"
# shellcheck disable=SC2034  # for the script that sources this
APP="$(realpath "$1")"

# A picture of the screen for a failed step, kept after the run.
shot() {
  local picture="${TMPDIR:-/tmp}/tagwright-$SMOKE-$$-$((failures + 1)).ppm"
  [ -x "${XSCREEN:-}" ] && "$XSCREEN" shot "$picture" 2>/dev/null && echo "$SMOKE: screen: $picture" >&2
  return 0
}
fail() {
  echo "$SMOKE: FAIL: $*" >&2
  if [ -n "${QT_LINUX_ACCESSIBILITY_ALWAYS_ON:-}" ]; then echo "texts shown:" >&2; texts >&2 || true; fi
  shot
  exit 1
}
wrong() { echo "$SMOKE: $*" >&2; shot; failures=$((failures + 1)); }

# Keys one at a time: menus and dialogs need a moment between them.
key() { for k in "$@"; do xdotool key "$k"; sleep "${KEY_PAUSE:-0.25}"; done; }
typ() { xdotool type --delay 30 "$1"; sleep 0.2; }

shown() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -1 || true; }

# Waits for the window with this caption and gives it the keyboard, as the
# user's click on it would (there is no window manager to do it).
dialog() {
  local id=""
  for _ in $(seq 1 50); do
    id="$(shown "$1")"
    [ -n "$id" ] && break
    sleep 0.1
  done
  [ -n "$id" ] || fail "no window '$1' after: $2"
  xdotool windowfocus --sync "$id"
  sleep 0.2
}

gone() {
  for _ in $(seq 1 20); do [ -z "$(shown "$1")" ] && return 0; sleep 0.1; done
  wrong "$2: window '$1' still shown"
}

still_shown() {
  [ -n "$(shown "$1")" ] || wrong "$2: window '$1' no longer shown"
}

# The expected text: want gives lines each ended by LF, want_open leaves the
# last one open (the marker ends the text there).
want() { printf '%s\n' "$@" >"$WORK/want"; }
want_open() { printf '%s\n' "$@" | head -c -1 >"$WORK/want"; }

# The clipboard's bytes into $WORK/got, after a moment for the copy to land.
read_clipboard() {
  sleep "${1:-0.2}"
  xclip -o -selection clipboard >"$WORK/got" 2>/dev/null || true
}
# The clipboard's text as the shell gives it: trailing line ends dropped.
clipboard_text() { sleep 0.2; xclip -o -selection clipboard 2>/dev/null || true; }

check_clipboard() {
  read_clipboard
  if ! cmp -s "$WORK/want" "$WORK/got"; then
    echo "$SMOKE: $1: got / want:" >&2
    diff -u "$WORK/got" "$WORK/want" | tail -n +3 >&2 || true
    wrong "$1"
  fi
}

check_editor() {
  key ctrl+Home shift+ctrl+End ctrl+c
  check_clipboard "$1"
}

empty_editor() { key ctrl+Home shift+ctrl+End Delete; }

# Waits for one of the program's message boxes, which are titled as its main
# window is (the visible window of that title that is not the main window),
# and gives it the keyboard.
# other_window --name|--class PATTERN: a visible window other than the main
# one, waited for up to 5 s; prints its id, or nothing.
other_window() {
  local id=""
  for _ in $(seq 1 50); do
    id="$(xdotool search --onlyvisible "$1" "$2" 2>/dev/null | grep -vx "$WIN" | head -1 || true)"
    [ -n "$id" ] && break
    sleep 0.1
  done
  printf '%s' "$id"
}

message_box() {
  local id
  id="$(other_window --name '^Tagwright$')"
  [ -n "$id" ] || fail "no message box after: $1"
  xdotool windowfocus --sync "$id"
  sleep 0.2
}

# The box that stands over the main window (an error box, say), if one shows
# now; no wait.
error_box() {
  for id in $(xdotool search --onlyvisible --name '^Tagwright$' 2>/dev/null); do
    xprop -id "$id" WM_TRANSIENT_FOR 2>/dev/null | grep -q 'window id' && { echo "$id"; return 0; }
  done
  return 1
}

# clipboard_is BYTES WHAT: the clipboard holds exactly BYTES (printf
# notation), or the run stops.
clipboard_is() {
  read_clipboard 0.3
  printf "$1" >"$WORK/want"
  cmp -s "$WORK/got" "$WORK/want" || fail "$2: the clipboard holds $(od -An -c -tx1 "$WORK/got" | head -6)"
}

# modal_box: the id of the box held over the main window (whatever its
# caption), once one shows.
modal_box() {
  local id
  for _ in $(seq 1 50); do
    for id in $(xdotool search --onlyvisible --name '' 2>/dev/null); do
      xprop -id "$id" WM_TRANSIENT_FOR _NET_WM_STATE 2>/dev/null | grep -q '_NET_WM_STATE_MODAL' &&
        { echo "$id"; return 0; }
    done
    sleep 0.1
  done
  return 1
}
# answer KEY CONTEXT: gives that box the keyboard and presses KEY.
answer() {
  local id
  id="$(modal_box)" || fail "no box over the main window: $2"
  xdotool windowfocus --sync "$id"
  sleep 0.3
  key "$1"
  sleep 0.5
}

exit_app() {
  key alt+f x
  for _ in $(seq 1 50); do kill -0 "$APP_PID" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$APP_PID" 2>/dev/null && fail "the program did not end on File > Exit"
  wait "$APP_PID" || fail "the program exited with an error: $(cat "$WORK/app.log")"
}

# For the scripts that read the program as a screen reader does (after
# a11y-session.sh): the accessibility bus is started before the program,
# which looks for it once as it starts; the toolkit then publishes its
# widgets there without a screen reader running.
start_accessibility_bus() {
  gdbus call --session --dest org.a11y.Bus --object-path /org/a11y/bus \
    --method org.a11y.Bus.GetAddress >/dev/null
  export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
}

# The texts the program shows, one "role<TAB>text" a line. A busy machine
# makes the bus slow to answer, a stuck one never: the read is cut off.
texts() { timeout 20 /usr/bin/python3 "$ACCESSIBLE_TEXTS" Tagwright; }
# shows_text LINE: waits until LINE is among the texts shown.
shows_text() {
  for _ in $(seq 1 150); do texts 2>/dev/null | grep -qFx -- "$1" && return 0; sleep 0.1; done
  return 1
}

# ------------------------------------------------------------ the prelude

if [ -n "${SMOKE_BUS:-}" ]; then
  # shellcheck source=scripts/require.sh
  . "$HERE/../../scripts/require.sh"
  require dbus-run-session gdbus python3
  # Runs the script again under a bus of its own; this one ends there.
  # shellcheck source=tests/smoke/a11y-session.sh
  . "$HERE/a11y-session.sh" "$0" "$@"
fi
# shellcheck source=tests/smoke/xsession.sh
. "$HERE/xsession.sh"
start_display
[ -z "${SMOKE_BUS:-}" ] || start_accessibility_bus
