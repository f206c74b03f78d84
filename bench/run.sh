#!/usr/bin/env bash
# Builds the benchmarks (Release, build-bench/) and runs the cost curves
# offscreen, each repeated; prints one table of ours / peer per operation and
# document size, then every target with its verdict, and the resident memory
# of the real program after a 16 MiB load (bench/memory.sh).
#   bench/run.sh [REPETITIONS] [extra benchmark flags, e.g. --benchmark_filter=Type]
# Exits 1 when a target is missed. The start-up comparison is bench/startup.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
reps=${1:-7}
shift || true
cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DTAGWRIGHT_TESTS=OFF >/dev/null
cmake --build build-bench -j"${BENCH_JOBS:-6}" --target tw_bench tagwright >build-bench/build.log 2>&1 ||
  { cat build-bench/build.log; exit 1; }
out=build-bench/bench.json
# The offscreen platform talks about what it cannot do; that is not a result.
build-bench/bench/tw_bench --benchmark_repetitions="$reps" --benchmark_report_aggregates_only=true \
  --benchmark_min_time=0.1 --benchmark_out="$out" --benchmark_out_format=json "$@" 2>/dev/null >/dev/null
python3 - "$out" <<'PY'
import json, sys
ctx = json.load(open(sys.argv[1]))["context"]
for k in ("host_name", "num_cpus", "mhz_per_cpu", "editor font", "editor viewport", "documents"):
    if k in ctx: print(f"{k}: {ctx[k]}")
print()
PY
status=0
python3 bench/report.py "$out" || status=1
echo
bash bench/memory.sh build-bench/src/tagwright || status=1
exit "$status"
