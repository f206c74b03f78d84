#!/usr/bin/env bash
# The real program as a screen reader meets it, through the accessibility
# bus: typing into the editor is heard key by key, every dialog and panel
# names each of its controls, and a position prompt announces itself and is
# reached from the keyboard (accessibility.py does the reading).
set -euo pipefail

SMOKE=accessibility
SMOKE_BUS=1
# shellcheck source=tests/smoke/steps.sh
. "$(dirname "$0")/steps.sh"

check() { /usr/bin/python3 "$HERE/accessibility.py" Tagwright "$@"; }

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
