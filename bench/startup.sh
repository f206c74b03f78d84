#!/usr/bin/env bash
# Start-up beside a bare Qt 6 program: both launched on an Xvfb of this
# script's own, alternately, RUNS times each; for each run the time from
# launch to the first painted frame of the main window and the memory in use
# one second later. The bare program (bench/BareProgram.cpp) is a main
# window with the same menu bar (taken from bench/yardstick-shape.txt, the
# census of the program's menus and windows) and one plain-text edit: what
# any Qt program of this shape pays before it does anything of its own.
#   bench/startup.sh [RUNS]
# Prints the medians, the ratios and the targets; exits 1 when one is missed.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
runs=${1:-20}
cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DTAGWRIGHT_TESTS=OFF >/dev/null
cmake --build build-bench -j"$(nproc)" --target tagwright tw_bare tw_firstframe \
  >build-bench/startup-build.log 2>&1 || { cat build-bench/startup-build.log; exit 1; }
bin="$root/build-bench"

# shellcheck source=tests/smoke/xsession.sh
. "$root/tests/smoke/xsession.sh"
start_display
export XDG_RUNTIME_DIR="$WORK/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"

# The menus of the census, and a main window of the program's size holding
# one text edit.
{
  grep -E $'^(menu|separator)\t' "$root/bench/yardstick-shape.txt"
  grep -E $'^window\tQMainWindow\t' "$root/bench/yardstick-shape.txt" | head -1
  printf 'widgets\tQPlainTextEdit\t1\n'
} >"$WORK/shape.txt"

ours() { "$bin/bench/tw_firstframe" Tagwright -- "$bin/src/tagwright"; }
bare() { "$bin/bench/tw_firstframe" Bare -- "$bin/bench/tw_bare" "$WORK/shape.txt"; }
# One of each first, untimed, so neither pays for a cold file cache.
ours >/dev/null
bare >/dev/null
for _ in $(seq 1 "$runs"); do
  ours >>"$WORK/ours.txt"
  bare >>"$WORK/bare.txt"
done

python3 - "$WORK/shape.txt" "$WORK/ours.txt" "$WORK/bare.txt" <<'PY'
import statistics, sys
shape, ours, bare = sys.argv[1:]
windows = widgets = entries = 0
for line in open(shape):
    f = line.rstrip("\n").split("\t")
    if f[0] == "window": windows += 1
    elif f[0] == "widgets": widgets += int(f[2])
    elif f[0] == "menu": entries += 1

def runs(path):
    rows = [dict(kv.split("=") for kv in l.split()) for l in open(path) if l.strip()]
    return {k: statistics.median(float(r[k]) for r in rows) for k in rows[0]}, len(rows)

o, n = runs(ours)
b, _ = runs(bare)
print(f"yardstick: a bare Qt main window with the program's {entries} menu entries and {widgets} text edit; "
      f"medians of {n} runs each")
print(f"{'':<28}{'Tagwright':>12}{'bare Qt':>12}{'ratio':>8}  target")
missed = False
for key, label, target in (("first_frame_ms", "launch to first frame, ms", 1.1),
                           ("rss_kb", "resident memory, kB", 1.0),
                           ("pss_kb", "proportional memory, kB", None),
                           ("private_kb", "private memory, kB", None)):
    r = o[key] / b[key]
    verdict = "" if target is None else f"<= {target} " + ("met" if r <= target else "MISSED")
    missed |= target is not None and r > target
    print(f"{label:<28}{o[key]:12.1f}{b[key]:12.1f}{r:8.2f}  {verdict}")
sys.exit(1 if missed else 0)
PY
