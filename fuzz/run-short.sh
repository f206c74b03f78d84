#!/usr/bin/env bash
# About half a minute per fuzzer (they run side by side): part of scripts/test.sh.
exec "$(dirname "$0")/run.sh" 30 "$@"
