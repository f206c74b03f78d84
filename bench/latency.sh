#!/usr/bin/env bash
# Keystroke to screen where it is decided: under one Xvfb of this script's
# own, each program in turn opens the same page in a window of the same size,
# takes KEYS presses of one letter through XTEST at a steady pace, and each
# press is timed from the key event to the first XDamage report of a change
# in its window (bench/KeyLatency.cpp). The pages: 32 KB of HTML, 16 MiB of
# it typed into at the start and at the end, and 1 MiB and 4 MiB on one line.
# For each page the bare Qt widget that draws one glyph per key
# (bench/QtFloor.cpp), the floor of the toolkit's path, runs beside
# Tagwright in the same batch, the two taking turns in LATENCY_ROUNDS rounds
# (4 unless told) of KEYS/rounds keys each, so a drift of the machine's
# speed during the batch falls on both alike; each is judged on its keys
# of every round together. A bare Xlib window (bench/GlyphFloor.cpp) is
# the display's floor. Peer editors (FeatherPad, Geany, Bluefish) run where
# they are installed; the script installs none of them, only the X headers
# its tools are built with.
#   bench/latency.sh [KEYS] [GAP_MS]
# LATENCY_TAGWRIGHT=PATH times another build of the program in its place.
# Prints the medians and 99th percentiles per page, the ratios and the
# targets; exits 1 when one is missed. With RECOVERY_KEYS=1 it also keeps
# the 16 MiB run's recovery writes and compares the keys pressed within 80 ms
# before one with the others. LATENCY_PAGES and LATENCY_KEEP: see below.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
keys=${1:-200}
gap=${2:-60}
rounds=${LATENCY_ROUNDS:-4}
((rounds >= 1 && rounds <= keys)) || { echo "LATENCY_ROUNDS must be from 1 to KEYS" >&2; exit 2; }
tagwright=${LATENCY_TAGWRIGHT:-$root/build-bench/src/tagwright}

need=(libxdamage-dev libxtst-dev)
missing=()
for p in "${need[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  SUDO=""
  [ "$(id -u)" -eq 0 ] || SUDO=sudo
  echo "Installing: ${missing[*]}"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DTAGWRIGHT_TESTS=OFF >/dev/null
cmake --build build-bench -j"${BENCH_JOBS:-$(nproc)}" --target tagwright tw_qtfloor >build-bench/latency-build.log 2>&1 ||
  { cat build-bench/latency-build.log; exit 1; }
bin="$root/build-bench/bench"
mkdir -p "$bin"
g++ -std=c++20 -O2 -Wall -Wextra -o "$bin/tw_keylatency" bench/KeyLatency.cpp $(pkg-config --cflags --libs x11 xdamage xtst)
g++ -std=c++20 -O2 -Wall -Wextra -o "$bin/tw_glyphfloor" bench/GlyphFloor.cpp $(pkg-config --cflags --libs x11)

# shellcheck source=tests/smoke/xsession.sh
. "$root/tests/smoke/xsession.sh"
start_display
export XDG_RUNTIME_DIR="$WORK/runtime" NO_AT_BRIDGE=1
mkdir -m 700 "$XDG_RUNTIME_DIR"

# The pages (bench/pages.py): 32 KB of HTML, that page repeated to 16 MiB,
# and words on one line of 1 MiB and of 4 MiB.
python3 bench/pages.py "$WORK"

# Each program with a home of its own, so none restores a session or
# shows a first-run page; the caret starts where each puts it on opening.
run() {  # ROW TITLE CTRL_END COMMAND...  (LATENCY_KEYS: presses, KEYS unless told)
  local name=$1 title=$2 ctrlEnd=$3 presses=${LATENCY_KEYS:-$keys}
  shift 3
  local home="$WORK/home-$name"
  mkdir -p "$home/.config/gtk-3.0"
  printf '[Settings]\ngtk-cursor-blink=false\n' >"$home/.config/gtk-3.0/settings.ini"
  HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_STATE_HOME="$home/.state" "$@" >"$WORK/$name.log" 2>&1 &
  local pid=$!
  local watcher=""
  if [ "${RECOVERY_KEYS:-0}" = 1 ] && [[ $name == Tagwright@16M* ]]; then
    python3 - "$home/.state/tagwright" "$WORK/$name.writes" <<'PY' &
import os, sys, time
folder, out = sys.argv[1], sys.argv[2]
seen = {}
with open(out, "w") as f:
    while True:
        try:
            for e in os.scandir(folder):
                if e.name.endswith(".recovery"):
                    m = e.stat().st_mtime_ns
                    if seen.get(e.name) != m:
                        seen[e.name] = m
                        f.write(f"{m / 1e6:.1f}\n")
                        f.flush()
        except FileNotFoundError:
            pass
        time.sleep(0.002)
PY
    watcher=$!
  fi
  if "$bin/tw_keylatency" "$title" --keys "$presses" --gap "$gap" --ctrl-end "$ctrlEnd" >"$WORK/$name.txt"; then
    tail -1 "$WORK/$name.txt" | sed "s/^/$name /" >>"$WORK/summary.txt"
  else
    echo "$name median_ms=nan p99_ms=nan missed=$presses" >>"$WORK/summary.txt"
    cat "$WORK/$name.log" >&2
  fi
  [ -z "$watcher" ] || kill "$watcher" 2>/dev/null || true
  # Ended at once: an editor asked to quit would ask about the typed text.
  kill -9 "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
}
: >"$WORK/summary.txt"
run floor LatencyFloor 0 "$bin/tw_glyphfloor"
pages=("32K page32k.htm 0" "16M-start page16m.htm 0" "16M-end page16m.htm 1" "1M-line line1m.htm 0" "4M-line line4m.htm 0")
for entry in "${pages[@]}"; do
  read -r label file ctrlEnd <<<"$entry"
  # LATENCY_PAGES="16M-start 16M-end" runs only those.
  [ -z "${LATENCY_PAGES:-}" ] || [[ " $LATENCY_PAGES " == *" $label "* ]] || continue
  # Rounds of floor then Tagwright, each a fresh start; round r's rows are
  # NAME~r, and their keys are pooled into NAME afterwards.
  for ((r = 1; r <= rounds; ++r)); do
    share=$(((keys * r) / rounds - (keys * (r - 1)) / rounds))
    LATENCY_KEYS=$share run "QtFloor@$label~$r" QtFloor 0 "$root/build-bench/bench/tw_qtfloor"
    LATENCY_KEYS=$share run "Tagwright@$label~$r" Tagwright "$ctrlEnd" "$tagwright" "$WORK/$file"
  done
  for prog in QtFloor Tagwright; do
    cat "$WORK/$prog@$label~"*.txt | grep '^key_ms=' >"$WORK/$prog@$label.txt" || true
    cat "$WORK/$prog@$label~"*.writes >"$WORK/$prog@$label.writes" 2>/dev/null || rm -f "$WORK/$prog@$label.writes"
  done
  # The peers name their windows after the file; only those installed run.
  command -v featherpad >/dev/null && run "FeatherPad@$label" "$file" "$ctrlEnd" featherpad --standalone "$WORK/$file"
  command -v geany >/dev/null &&
    run "Geany@$label" "$file" "$ctrlEnd" geany --new-instance --no-session --no-plugins --no-msgwin "$WORK/$file"
  command -v bluefish >/dev/null && run "Bluefish@$label" "$file" "$ctrlEnd" bluefish "$WORK/$file"
done

# LATENCY_KEEP=DIR keeps every key's time (and the recovery writes) there.
[ -z "${LATENCY_KEEP:-}" ] || cp "$WORK"/*.txt "$WORK"/*.writes "$LATENCY_KEEP"/ 2>/dev/null || true
python3 - "$WORK/summary.txt" "$keys" "$WORK" "${RECOVERY_KEYS:-0}" "$rounds" <<'PY'
import math, os, statistics, sys
rows = {}
pooled = {}
keys, work, recovery = int(sys.argv[2]), sys.argv[3], sys.argv[4] == "1"
def quantile(times, q):  # as tw_keylatency takes it
    if not times: return math.nan
    i = q * (len(times) - 1)
    lo = math.floor(i)
    hi = min(len(times) - 1, lo + 1)
    return times[lo] + (times[hi] - times[lo]) * (i - lo)
for line in open(sys.argv[1]):
    name, *kv = line.split()
    r = {k: float(v) for k, v in (x.split("=") for x in kv)}
    if "~" not in name:
        rows[name] = r
        continue
    # A round: its keys join the others of its program and page.
    name, rnd = name.split("~")
    rows.setdefault(name, None)  # in the order first run
    p = pooled.setdefault(name, {"times": [], "missed": 0})
    p["missed"] += r["missed"]
    for l in open(f"{work}/{name}~{rnd}.txt"):
        if l.startswith("key_ms="): p["times"].append(float(l.split()[0].split("=")[1]))
for name, p in pooled.items():
    t = sorted(p["times"])
    rows[name] = {"median_ms": quantile(t, 0.5), "p99_ms": quantile(t, 0.99), "missed": p["missed"]}
floor = rows["floor"]
print(f"{keys} keys each, one at a time; times from the key event to the first XDamage report, ms")
print(f"the bare Qt widget and Tagwright take turns in {sys.argv[5]} rounds; each is judged on all its keys")
print(f"the display's floor (bare Xlib, one glyph per key): median {floor['median_ms']:.2f}, p99 {floor['p99_ms']:.2f}")
print(f"{'page':<11}{'program':<12}{'median':>9}{'p99':>9}{'missed':>8}{'median/Qt':>11}{'p99/Qt p99':>12}")
pages = []
for name in rows:
    if "@" in name and name.split("@")[1] not in pages: pages.append(name.split("@")[1])
for page in pages:
    qt = rows.get(f"QtFloor@{page}")
    for name, r in rows.items():
        if not name.endswith("@" + page): continue
        prog = name.split("@")[0]
        print(f"{page:<11}{prog:<12}{r['median_ms']:9.2f}{r['p99_ms']:9.2f}{int(r['missed']):8d}"
              f"{r['median_ms'] / qt['median_ms']:11.2f}{r['p99_ms'] / qt['p99_ms']:12.2f}")
print()
print("targets")
missed = False
def check(ok, text):
    global missed
    print(f"  {'met   ' if ok else 'MISSED'}  {text}")
    missed |= not ok
for page in pages:
    ours, qt = rows[f"Tagwright@{page}"], rows[f"QtFloor@{page}"]
    r = ours["median_ms"] / qt["median_ms"]
    check(r <= 1.1 and ours["missed"] == 0, f"{page}: median <= 1.1 x the bare Qt widget's: {r:.2f}"
          f" ({ours['median_ms']:.2f} / {qt['median_ms']:.2f} ms, {int(ours['missed'])} missed)")
    r = ours["p99_ms"] / qt["p99_ms"]
    check(r <= 1.5, f"{page}: p99 <= 1.5 x the bare Qt widget's p99: {r:.2f}"
          f" ({ours['p99_ms']:.2f} / {qt['p99_ms']:.2f} ms)")
    limit = 0.5 if page == "32K" else 0.7 if page.startswith("16M") else None
    for peer in ("FeatherPad", "Geany", "Bluefish"):
        if limit and f"{peer}@{page}" in rows:
            r = ours["median_ms"] / rows[f"{peer}@{page}"]["median_ms"]
            check(r <= limit and not math.isnan(r), f"{page}: median <= {limit} x {peer}'s: {r:.2f}")
if recovery:
    print()
    for page in ("16M-start", "16M-end"):
        path = f"{work}/Tagwright@{page}"
        if not os.path.exists(path + ".writes"): continue
        writes = [float(l) for l in open(path + ".writes")]
        near, far = [], []
        for line in open(path + ".txt"):
            if not line.startswith("key_ms="): continue
            kv = dict(x.split("=") for x in line.split())
            ms, at = float(kv["key_ms"]), float(kv["at_ms"])
            (near if any(0 <= w - at <= 80 for w in writes) else far).append(ms)
        if near and far:
            # No key near a write over 1.5 x a key far from one (their median).
            a, b = statistics.median(near), statistics.median(far)
            worst = max(near)
            far.sort()
            p99 = far[min(len(far) - 1, int(0.99 * (len(far) - 1) + 0.5))]
            check(worst <= 1.5 * b,
                  f"{page}: keys within 80 ms before a recovery write ({len(near)} of them, {len(writes)} writes): "
                  f"worst {worst:.2f} ms = {worst / b:.2f} x the others' median ({len(far)} keys: median {b:.2f}, "
                  f"p99 {p99:.2f} ms); the near ones' median {a:.2f} ms")
            # Like with like, beside the line above (not instead of it): the
            # worst of n near keys is the top of n draws, so it is held
            # against the far keys' value at that rank, and median against median.
            rank = far[min(len(far) - 1, int((1 - 1 / (len(near) + 1)) * (len(far) - 1) + 0.5))]
            check(a <= 1.5 * b and worst <= 1.5 * rank,
                  f"{page}: the same keys like with like: near median {a:.2f} ms = {a / b:.2f} x the far median; "
                  f"near worst {worst:.2f} ms = {worst / rank:.2f} x the far keys' {1 - 1 / (len(near) + 1):.0%} "
                  f"quantile ({rank:.2f} ms)")
        else:
            print(f"  {page}: {len(writes)} recovery writes, {len(near)} keys near one")
sys.exit(1 if missed else 0)
PY
