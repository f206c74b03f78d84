#!/usr/bin/env bash
# Builds the whole test suite with AddressSanitizer and UndefinedBehaviorSanitizer
# into build-asan/ and runs it, a minute's monkey run included; any report
# fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
# shellcheck source=scripts/sanitizer-env.sh
. scripts/sanitizer-env.sh

# Test discovery runs the test programs while building, so the options above
# are in force there too.
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTAGWRIGHT_SANITIZE=ON -DTAGWRIGHT_WERROR=ON \
  -DTAGWRIGHT_BENCH=OFF >/dev/null
cmake --build build-asan -j"$(nproc)"
ctest --test-dir build-asan --output-on-failure -j"$(nproc)"
