#!/usr/bin/env bash
# Never losing work, with real keys: text typed into a new document survives
# a SIGKILL and is offered at the next start; after saving and File > Exit
# nothing is offered; Save asks before overwriting a file another program changed or a
# file cut at a NUL on opening, and refuses a file of mode 0444. The boxes
# are read from the accessibility bus, as a screen reader reads them.
set -euo pipefail

SMOKE=recovery
SMOKE_BUS=1
# shellcheck source=tests/smoke/steps.sh
. "$(dirname "$0")/steps.sh"

editor_holds() {
  key ctrl+Home shift+ctrl+End ctrl+c
  clipboard_is "$1" "$2"
}

kill_app() {
  kill -9 "$APP_PID"
  wait "$APP_PID" 2>/dev/null || true
}

cd "$WORK"

# --- A new document typed into, kept, killed, recovered, saved.
start_app "$APP"
xdotool type --delay 30 "<p>kept & sound</p>"
key Return
xdotool type --delay 30 "caf"$'\xc3\xa9'
sleep 3
kill_app
start_app "$APP"
shows_text $'label\tRecover the unsaved text of new file?' || fail "no recovery question after the kill"
answer alt+y "the recovery question"
texts 2>/dev/null | grep -qF 'Recover the unsaved' && fail "the question is still shown after Yes"
xdotool windowfocus --sync "$WIN"
sleep 0.3
editor_holds '<p>kept & sound</p>\ncaf\xc3\xa9\n' "after Yes"
# Modified: Open asks about saving it first.
key alt+f o
answer Escape "Open after recovering"
texts 2>/dev/null | grep -qF 'Save Changes to file?' && fail "the prompt is still shown after Escape"
# Save as writes the recovered bytes exactly (é as one Windows-1252 byte).
key alt+f a
sleep 1
xdotool type --delay 20 "$WORK/recovered.htm"
key Return
for _ in $(seq 1 50); do [ -s recovered.htm ] && break; sleep 0.1; done
printf '<p>kept & sound</p>\r\ncaf\xe9\r\n' >want.htm
cmp -s recovered.htm want.htm || fail "the saved text differs: $(od -c recovered.htm | head -3)"
# Typed again, saved, then ended normally: nothing is offered next time.
xdotool type --delay 30 "more"
sleep 3
key alt+f s
sleep 0.5
exit_app
start_app "$APP"
sleep 1
texts 2>/dev/null | grep -qF 'Recover the unsaved' && fail "recovery offered after a normal Exit"
[ -z "$(find "$WORK/state" -name '*.recovery' 2>/dev/null)" ] || fail "a recovery file is left after Exit"

# --- Changed by another program after Open: Save asks; No leaves their bytes.
printf 'mine\r\n' >changed.htm
key alt+f o
sleep 1
xdotool type --delay 20 "$WORK/changed.htm"
key Return
sleep 0.5
key ctrl+End
xdotool type --delay 30 "edit"
printf 'theirs\n' >changed.htm
key alt+f s
shows_text $'label\t'"$WORK"'/changed.htm was changed by another program. Overwrite it?' ||
  fail "no question before overwriting the changed file"
answer alt+n "the changed-file question"
printf 'theirs\n' >want.htm
cmp -s changed.htm want.htm || fail "No still wrote the changed file: $(od -c changed.htm | head -3)"
# Yes overwrites.
key alt+f s
answer alt+y "the changed-file question again"
printf 'mine\r\nedit' >want.htm
cmp -s changed.htm want.htm || fail "Yes did not write the text: $(od -c changed.htm | head -3)"

# --- Mode 0444: Save is refused with the error, the file unchanged (root too).
printf 'locked\r\n' >locked.htm
chmod 0444 locked.htm
key alt+f o
sleep 1
xdotool type --delay 20 "$WORK/locked.htm"
key Return
sleep 0.5
key ctrl+End
xdotool type --delay 30 "x"
key alt+f s
shows_text $'label\tCannot create file '"$WORK"'/locked.htm.' || fail "no error box for the read-only file"
answer Return "the error box"
printf 'locked\r\n' >want.htm
cmp -s locked.htm want.htm || fail "the read-only file changed: $(od -c locked.htm | head -3)"
[ "$(stat -c %a locked.htm)" = 444 ] || fail "the read-only file's mode changed to $(stat -c %a locked.htm)"

# --- A file holding a NUL: Save asks; No leaves it byte-identical.
printf 'before\0after\r\n' >nul.htm
cp nul.htm nul.want
key alt+f o
answer alt+n "the save prompt before opening nul.htm"
sleep 1
xdotool type --delay 20 "$WORK/nul.htm"
key Return
answer Return "the note that the file was cut"
xdotool windowfocus --sync "$WIN"
sleep 0.3
key ctrl+End
xdotool type --delay 30 "!"
key alt+f s
shows_text $'label\t'"$WORK"'/nul.htm was cut at a NUL byte when it was opened. Saving replaces the whole file with the text shown. Save anyway?' ||
  fail "no question before saving the cut file"
answer alt+n "the cut-file question"
cmp -s nul.htm nul.want || fail "No still wrote the cut file: $(od -c nul.htm | head -3)"
xdotool windowfocus --sync "$WIN"
sleep 0.3
exit_app
echo "$SMOKE: passed"
