#!/usr/bin/env bash
# The real program under a real screen reader: Orca runs in the script's own
# session, display and accessibility bus, with a speech server of the run's
# own that speaks nowhere, and what it would have said is read from its log.
# Typing is echoed, Ctrl+End on the last line reads that line, a dialog
# announces itself, the recovery question after a SIGKILL is heard and Yes
# brings the text back, and the program lives through all of it. Skipped
# (77) only when Orca cannot start at all.
set -euo pipefail

SMOKE=orca
SMOKE_BUS=1
# shellcheck source=tests/smoke/steps.sh
. "$(dirname "$0")/steps.sh"

skip() { echo "orca: SKIP: $*" >&2; exit 77; }
ORCA="$(command -v orca || true)"
[ -n "$ORCA" ] || skip "orca is not installed (bash scripts/install-deps.sh installs it)"

export XDG_DATA_HOME="$WORK/data" XDG_CACHE_HOME="$WORK/cache"
mkdir -p "$XDG_DATA_HOME" "$XDG_CACHE_HOME" "$XDG_CONFIG_HOME/speech-dispatcher"
# Orca's log of a failed run is kept, as the screens of failed steps are.
finish() {
  local status=$?
  kill "${APP_PID:-}" "${ORCA_PID:-}" "${SPEECHD_PID:-}" "${XVFB_PID:-}" 2>/dev/null || true
  if [ "$status" != 0 ] && [ "$status" != 77 ] && [ -s "$WORK/orca.log" ]; then
    cp "$WORK/orca.log" "${TMPDIR:-/tmp}/tagwright-orca-$$.log" && echo "orca: its log: ${TMPDIR:-/tmp}/tagwright-orca-$$.log" >&2
  fi
  rm -rf "$WORK"
}
trap finish EXIT

# The speech server: the dummy output module, playing into ALSA's null
# device, on a socket of this run's own.
printf 'pcm.!default { type null }\n' >"$HOME/.asoundrc"
cat >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf" <<EOF
AddModule "dummy" "sd_dummy" ""
DefaultModule dummy
AudioOutputMethod "alsa"
LogDir "$WORK"
EOF
speech-dispatcher -s -t 0 -c unix_socket -S "$WORK/speechd.sock" -C "$XDG_CONFIG_HOME/speech-dispatcher" \
  -P "$WORK/speechd.pid" >"$WORK/speechd.out" 2>&1 &
SPEECHD_PID=$!
export SPEECHD_ADDRESS="unix_socket:$WORK/speechd.sock"
for _ in $(seq 1 100); do [ -S "$WORK/speechd.sock" ] && break; sleep 0.1; done

LOG="$WORK/orca.log"
/usr/bin/python3 "$HERE/accessibility-orca.py" "$ORCA" "$LOG" -d braille -d braille-monitor >"$WORK/orca.out" 2>&1 &
ORCA_PID=$!

# What Orca said, an utterance a line (the voice it used left out).
said() { sed -n "s/^.* SPEECH OUTPUT: '\(.*\)' \?{.*\$/\1/p" "$LOG" 2>/dev/null || true; }
said_since() { said | tail -n +"$(($1 + 1))"; }
heard_count() { said | wc -l; }
# hears FROM UTTERANCE WHAT: waits until Orca says UTTERANCE after the
# first FROM utterances.
hears() {
  for _ in $(seq 1 100); do
    said_since "$1" | grep -qxF -- "$2" && return 0
    sleep 0.1
  done
  wrong "$3: Orca did not say '$2'; it said: $(said_since "$1" | tr '\n' '|')"
}
lives() {
  kill -0 "$APP_PID" 2>/dev/null || fail "the program died: $1: $(tail -n 20 "$WORK/app.log")"
}

for _ in $(seq 1 300); do
  grep -q "SPEECH OUTPUT: 'Screen reader on.'" "$LOG" 2>/dev/null && break
  kill -0 "$ORCA_PID" 2>/dev/null || { tail -n 20 "$WORK/orca.out" >&2; skip "Orca did not start"; }
  sleep 0.1
done
grep -q "SPEECH OUTPUT: 'Screen reader on.'" "$LOG" || fail "Orca runs but said nothing in 30 s"
grep -q "SPEECH: Using speech server factory" "$LOG" || wrong "Orca found no speech server"

# Typed and moved: each key is echoed, and Ctrl+End from the first line
# reads the last line, which the text's final line break does not follow.
from=$(heard_count)
start_app "$APP"
hears "$from" "new file text." "the editor at the start"
xdotool type --delay 60 'ab'
xdotool key Return
xdotool type --delay 60 'cd'
hears "$from" "d " "typing"
from=$(heard_count)
xdotool key Up
hears "$from" "ab" "Up to the first line"
# Ctrl is held down as a hand holds it: Orca takes the modifiers of the
# last key it saw, and a Ctrl released at once may be seen before the
# caret moves.
from=$(heard_count)
xdotool keydown ctrl
xdotool key End
hears "$from" "cd" "Ctrl+End"
xdotool keyup ctrl
/usr/bin/python3 "$HERE/accessibility.py" Tagwright reads 'ab\ncd' || wrong "the text read after typing"
lives "typing"

# A dialog announces itself, and Escape gives the editor back.
from=$(heard_count)
xdotool keydown ctrl
xdotool key g
dialog "Go to Line" "Ctrl+G"
xdotool keyup ctrl
hears "$from" "Go to Line dialog." "Ctrl+G"
from=$(heard_count)
key Escape
hears "$from" "new file text." "back from the dialog"
lives "the dialog"

# Killed with the text unsaved and started again: the question is heard,
# and Yes brings the text back with the program alive.
for _ in $(seq 1 100); do [ -n "$(find "$WORK/state" -name '*.recovery' 2>/dev/null)" ] && break; sleep 0.1; done
sleep 1
kill -9 "$APP_PID"
wait "$APP_PID" 2>/dev/null || true
from=$(heard_count)
start_app "$APP"
BOX="$(modal_box)" || fail "no recovery question after the kill"
xdotool windowfocus --sync "$BOX"
# The toolkit tells a screen reader nothing before it has learnt what the
# reader listens to, which a slow start may not have yet when the box
# shows: then the user's Tab, moving to the next button, has it read.
for _ in $(seq 1 40); do said_since "$from" | grep -qxF "Recover the unsaved text of new file?" && break; sleep 0.1; done
said_since "$from" | grep -qxF "Recover the unsaved text of new file?" || key Tab
hears "$from" "Recover the unsaved text of new file?" "the recovery question"
from=$(heard_count)
key alt+y
hears "$from" "new file text." "after Yes"
lives "Yes to the recovery question"
xdotool windowfocus --sync "$WIN"
sleep 0.3
/usr/bin/python3 "$HERE/accessibility.py" Tagwright reads 'ab\ncd' || wrong "the text read after recovery"
key ctrl+Home shift+ctrl+End ctrl+c
clipboard_is 'ab\ncd\n' "the recovered text"
lives "the end"
kill -0 "$ORCA_PID" 2>/dev/null || wrong "Orca ended during the run: $(tail -n 20 "$WORK/orca.out")"

if [ "$failures" != 0 ]; then
  echo "orca: everything Orca said:" >&2
  said >&2
  echo "orca: $failures checks failed" >&2
  exit 1
fi
echo "orca: ok"
