#!/usr/bin/env bash
# Configures and builds Tagwright, its tests and benchmarks into build/.
set -euo pipefail
cd "$(dirname "$0")/.."
# TAGWRIGHT_WERROR=ON (the test command sets it) makes every warning an error.
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTAGWRIGHT_WERROR="${TAGWRIGHT_WERROR:-OFF}" >/dev/null
cmake --build build -j"$(nproc)"
