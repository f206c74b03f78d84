#!/usr/bin/env bash
# Builds the fuzzers with clang into build-fuzz/ and runs each for the given
# number of seconds, side by side, from the committed seeds plus what earlier
# runs found. Fails on any finding; the input is left in build-fuzz/findings/.
#   fuzz/run.sh SECONDS [TARGET...]     targets: editbuffer encoding loader markup
set -euo pipefail
cd "$(dirname "$0")/.."
# shellcheck source=scripts/require.sh
. scripts/require.sh
require cmake clang++
seconds=${1:?seconds per fuzzer}
shift
targets=("$@")
((${#targets[@]})) || targets=(editbuffer encoding loader markup)

cmake -S fuzz -B build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build-fuzz -j"$(nproc)" >/dev/null

# A run longer than the limit is a hang; memory is bounded so a leak shows.
common=(-max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1)
declare -A extra=(
  [editbuffer]="-max_len=2048"
  [encoding]="-max_len=2048"
  [loader]="-max_len=4096"
  [markup]="-max_len=2048"
)

pids=()
for t in "${targets[@]}"; do
  work=build-fuzz/work/$t
  findings=build-fuzz/findings/$t
  mkdir -p "$work" "$findings"
  # shellcheck disable=SC2086
  build-fuzz/fuzz_$t "${common[@]}" ${extra[$t]} -artifact_prefix="$findings/" \
    "$work" "fuzz/corpus/$t" >"build-fuzz/$t.log" 2>&1 &
  pids+=($!)
done

status=0
for i in "${!targets[@]}"; do
  t=${targets[$i]}
  if wait "${pids[$i]}"; then
    runs=$(grep -Eo '^Done [0-9]+ runs in [0-9]+ second' "build-fuzz/$t.log" | tail -1 || true)
    echo "fuzz $t: ${runs:-no summary}, no finding"
  else
    echo "fuzz $t: FINDING (see build-fuzz/$t.log and build-fuzz/findings/$t/)"
    grep -E 'invariant broken|ERROR:|SUMMARY' "build-fuzz/$t.log" | head -5 || true
    status=1
  fi
done
exit $status
