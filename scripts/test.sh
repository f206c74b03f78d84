#!/usr/bin/env bash
# Sets up, builds and runs the whole test suite.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
TAGWRIGHT_WERROR=ON scripts/build.sh
ctest --test-dir build --output-on-failure -j"$(nproc)"
# The fuzzers for half a minute each, then the suite again under
# AddressSanitizer and UndefinedBehaviorSanitizer; any finding fails.
fuzz/run-short.sh
scripts/sanitize.sh
