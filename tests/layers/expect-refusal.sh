#!/usr/bin/env bash
# Runs a command that must fail, and say why in every one of the given texts:
#   expect-refusal.sh TEXT... -- COMMAND...
set -uo pipefail
expected=()
while [ "$#" -gt 0 ] && [ "$1" != "--" ]; do expected+=("$1"); shift; done
shift
output=$("$@" 2>&1)
status=$?
if [ "$status" -eq 0 ]; then
  printf '%s\n' "$output"
  echo "FAIL: the command succeeded; it should have been refused" >&2
  exit 1
fi
for text in "${expected[@]}"; do
  if ! grep -qF -- "$text" <<<"$output"; then
    printf '%s\n' "$output"
    echo "FAIL: refused, but the output does not say \"$text\"" >&2
    exit 1
  fi
done
printf 'refused as expected: %s\n' "${expected[@]}"
