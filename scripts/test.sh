#!/usr/bin/env bash
# Sets up, builds and runs the whole test suite.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
# shellcheck source=scripts/require.sh
. scripts/require.sh
require $(grep -v '^#' scripts/tools.list | awk 'NF >= 2 { print $1 }')
TAGWRIGHT_WERROR=ON scripts/build.sh
ctest --test-dir build --output-on-failure -j"$(nproc)"
# The fuzzers for half a minute each, then the suite again under
# AddressSanitizer and UndefinedBehaviorSanitizer; any finding fails.
fuzz/run-short.sh
scripts/sanitize.sh
