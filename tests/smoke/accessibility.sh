#!/usr/bin/env bash
# The real program as a screen reader meets it, through the accessibility
# bus: typing into the editor is heard key by key, every dialog and panel
# names each of its controls, and a position prompt announces itself and is
# reached from the keyboard; and with a client listening to every text
# event from before the start, as a screen reader does, the program lives
# through an Open, typing and replacing a selection (accessibility.py does
# the reading).
set -euo pipefail

SMOKE=accessibility
SMOKE_BUS=1
# shellcheck source=tests/smoke/steps.sh
. "$(dirname "$0")/steps.sh"

check() { /usr/bin/python3 "$HERE/accessibility.py" Tagwright "$@"; }

# A listener from before the start hears the first keys, which no one has
# read the text before.
printf 'one\r\ntwo' >"$WORK/page.htm"
/usr/bin/python3 "$HERE/accessibility.py" Tagwright listen "$WORK/heard" &
LISTENER_PID=$!
for _ in $(seq 1 100); do grep -q listening "$WORK/heard" 2>/dev/null && break; sleep 0.05; done
start_app "$APP" "$WORK/page.htm"
xdotool key ctrl+End
xdotool type --delay 40 'ab'
xdotool key Return
xdotool type --delay 40 'cd'
xdotool key Up ctrl+End BackSpace ctrl+a
xdotool type --delay 40 'x'
sleep 1
if ! kill -0 "$APP_PID" 2>/dev/null; then
  echo "accessibility: the program died with a listener from the start:" >&2
  tail -n 30 "$WORK/app.log" >&2
  failures=$((failures + 1))
else
  check reads 'x' || failures=$((failures + 1))
  for heard in "insert	7	'a'" "insert	9	'\\nc'" "delete	11	'd'" "delete	0	" "insert	0	'x'"; do
    grep -qF "object:text-changed:$heard" "$WORK/heard" ||
      { echo "accessibility: the listener did not hear $heard:" >&2; cat "$WORK/heard" >&2; failures=$((failures + 1)); }
  done
fi
kill "$LISTENER_PID" 2>/dev/null || true
kill "$APP_PID" 2>/dev/null || true
wait "$APP_PID" 2>/dev/null || true

# The walk leaves every window open: it gets a run of its own, on an
# unchanged document (a changed one would ask about saving first).
start_app "$APP"
check walk || failures=$((failures + 1))
kill "$APP_PID" 2>/dev/null || true
wait "$APP_PID" 2>/dev/null || true

start_app "$APP"
check typing 'ab <p>' || failures=$((failures + 1))
xdotool windowfocus --sync "$WIN"
check prompt || failures=$((failures + 1))

[ "$failures" = 0 ] || { echo "accessibility: $failures checks failed" >&2; exit 1; }
echo "accessibility: ok"
