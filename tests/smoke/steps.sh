# Sourced after xsession.sh by the scripts that drive the program step by
# step: keys, windows found by caption, and the editor's text checked through
# the X clipboard. The script sets SMOKE (its name in messages) first and
# counts what went wrong in `failures`.
failures=0

# A picture of the screen for a failed step, kept after the run.
shot() {
  local picture="${TMPDIR:-/tmp}/tagwright-$SMOKE-$$-$((failures + 1)).ppm"
  [ -x "${XSCREEN:-}" ] && "$XSCREEN" shot "$picture" 2>/dev/null && echo "$SMOKE: screen: $picture" >&2
  return 0
}
fail() { echo "$SMOKE: FAIL: $*" >&2; shot; exit 1; }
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

check_clipboard() {
  sleep 0.2
  xclip -o -selection clipboard >"$WORK/got" 2>/dev/null || true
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
message_box() {
  local id=""
  for _ in $(seq 1 50); do
    id="$(xdotool search --onlyvisible --name '^Tagwright$' 2>/dev/null | grep -vx "$WIN" | head -1 || true)"
    [ -n "$id" ] && break
    sleep 0.1
  done
  [ -n "$id" ] || fail "no message box after: $1"
  xdotool windowfocus --sync "$id"
  sleep 0.2
}
