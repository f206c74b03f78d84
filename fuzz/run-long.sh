#!/usr/bin/env bash
# A long hunt: an hour per fuzzer unless told (fuzz/run-long.sh SECONDS).
seconds=${1:-3600}
shift || true
exec "$(dirname "$0")/run.sh" "$seconds" "$@"
