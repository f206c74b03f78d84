#!/usr/bin/env bash
# First show of the program's windows: each window is asked for through its
# menu item in a program that has just started, on an Xvfb of this script's
# own, RUNS times each in a fresh process (the windows alternate); the time
# runs from the trigger to the end of the window's first exposed paint
# (bench/FirstShow.cpp). Prints the medians beside the one-frame target.
#   bench/firstshow.sh [RUNS]
# Exits 1 when a window misses the target.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
runs=${1:-15}
cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DTAGWRIGHT_TESTS=OFF >/dev/null
cmake --build build-bench -j"${BENCH_JOBS:-6}" --target tw_firstshow >build-bench/firstshow-build.log 2>&1 ||
  { cat build-bench/firstshow-build.log; exit 1; }
bin="$root/build-bench/bench/tw_firstshow"

# shellcheck source=tests/smoke/xsession.sh
. "$root/tests/smoke/xsession.sh"
start_display
export XDG_RUNTIME_DIR="$WORK/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"

# The menu items that show a window of their own, heaviest first.
items=(Table2 Symbol1 Form1 FrameBuilder1 Standard1 ImageAdvanced1 Colour1 Custom1 Brindlecote1 body1 Find1 Replace1)
for item in "${items[@]}"; do "$bin" "$item" >/dev/null; done  # the file cache warmed
for _ in $(seq 1 "$runs"); do
  for item in "${items[@]}"; do
    "$bin" "$item" | sed "s/^/item=$item /" >>"$WORK/shows.txt"
  done
done

python3 - "$WORK/shows.txt" "$runs" <<'PY'
import statistics, sys
rows = {}
for line in open(sys.argv[1]):
    f = dict(kv.split("=", 1) for kv in line.split())
    rows.setdefault((f["item"], f["window"]), []).append(float(f["first_show_ms"]))
target = 16.0
print(f"first show, from the menu item to the window's first exposed paint; medians of {sys.argv[2]} runs, ms")
print(f"{'item':<16}{'window':<16}{'median':>8}{'max':>8}  target")
missed = False
for (item, window), times in rows.items():
    m = statistics.median(times)
    ok = m <= target
    missed |= not ok
    print(f"{item:<16}{window:<16}{m:8.2f}{max(times):8.2f}  <= {target:g} {'met' if ok else 'MISSED'}")
sys.exit(1 if missed else 0)
PY
