#!/usr/bin/env bash
# A monkey run of any length against the sanitizer build (built first):
#   tests/monkey/run.sh [--seconds N] [--seed S]
# Half an hour and a random seed unless told; the seed is printed, and a
# failed run keeps its screen, output and actions in build-asan/monkey-failures.
set -euo pipefail
cd "$(dirname "$0")/../.."
# shellcheck source=scripts/sanitizer-env.sh
. scripts/sanitizer-env.sh
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTAGWRIGHT_SANITIZE=ON \
  -DTAGWRIGHT_BENCH=OFF >/dev/null
cmake --build build-asan -j"$(nproc)" --target tagwright tw_xping tw_xscreen >/dev/null
exec python3 tests/monkey/monkey.py --app build-asan/src/tagwright \
  --xping build-asan/tests/tw_xping --xscreen build-asan/tests/tw_xscreen --keep build-asan/monkey-failures --seconds 1800 "$@"
