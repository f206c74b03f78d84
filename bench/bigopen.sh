#!/usr/bin/env bash
# Launch to painted with a big page named on the command line: the program
# started on an Xvfb of this script's own with the 16 MiB page of
# bench/latency.sh (wrap on, as the program starts), and with no file,
# alternately, RUNS times each; medians of the time from launch to the first
# painted frame of the main window (bench/FirstFrame.cpp) and what the file
# adds. BASE=/path/to/another/tagwright times that build in the same batches,
# so a change is measured beside what it changes.
#   bench/bigopen.sh [RUNS]
# Exits 1 when the big page misses its target (painted within 50 ms).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
runs=${1:-15}
cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DTAGWRIGHT_TESTS=OFF >/dev/null
cmake --build build-bench -j"${BENCH_JOBS:-4}" --target tagwright tw_firstframe \
  >build-bench/bigopen-build.log 2>&1 || { cat build-bench/bigopen-build.log; exit 1; }
bin="$root/build-bench"

# shellcheck source=tests/smoke/xsession.sh
. "$root/tests/smoke/xsession.sh"
start_display
export XDG_RUNTIME_DIR="$WORK/runtime" NO_AT_BRIDGE=1
mkdir -m 700 "$XDG_RUNTIME_DIR"

# The 16 MiB page of bench/latency.sh (bench/pages.py).
python3 bench/pages.py "$WORK" page16m.htm

# Each run with a fresh home, so none restores what another left.
launch() {  # PROGRAM [FILE]
  local home="$WORK/home"
  rm -rf "$home"
  mkdir -p "$home"
  HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_STATE_HOME="$home/.state" \
    "$bin/bench/tw_firstframe" Tagwright -- "$@"
}
programs=("ours $bin/src/tagwright")
[ -n "${BASE:-}" ] && programs+=("base $(realpath "$BASE")")
# One of each first, untimed, so none pays for a cold file cache.
for p in "${programs[@]}"; do
  read -r _ exe <<<"$p"
  launch "$exe" "$WORK/page16m.htm" >/dev/null
  launch "$exe" >/dev/null
done
for _ in $(seq 1 "$runs"); do
  for p in "${programs[@]}"; do
    read -r name exe <<<"$p"
    launch "$exe" "$WORK/page16m.htm" >>"$WORK/$name-16m.txt"
    launch "$exe" >>"$WORK/$name-empty.txt"
  done
done

python3 - "$WORK" "$runs" "${programs[@]}" <<'PY'
import os, statistics, sys
work, runs, programs = sys.argv[1], sys.argv[2], [p.split()[0] for p in sys.argv[3:]]
def ms(path):
    return [float(dict(kv.split("=") for kv in l.split())["first_frame_ms"]) for l in open(path) if l.strip()]
print(f"launch to first frame, ms: medians of {runs} runs, alternating; load {os.getloadavg()[0]:.1f}")
print(f"{'':<8}{'16 MiB':>10}{'empty':>10}{'file adds':>11}  target (16 MiB <= 50 ms)")
missed = False
for name in programs:
    big, empty = statistics.median(ms(f"{work}/{name}-16m.txt")), statistics.median(ms(f"{work}/{name}-empty.txt"))
    verdict = "met" if big <= 50 else "MISSED"
    if name == "ours": missed = big > 50
    print(f"{name:<8}{big:10.1f}{empty:10.1f}{big - empty:11.1f}  {verdict}")
sys.exit(1 if missed else 0)
PY
