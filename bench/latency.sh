#!/usr/bin/env bash
# Keystroke to screen beside the editors users pick: under one Xvfb of this
# script's own, each program in turn opens the same 32 KB page in a window of
# the same size, takes KEYS presses of one letter through XTEST at a steady
# pace, and each press is timed from the key event to the first XDamage
# report of a change in its window (bench/KeyLatency.cpp). Beside Tagwright:
# FeatherPad, Geany and Bluefish, a bare Xlib window that draws one glyph
# per key (bench/GlyphFloor.cpp), the floor of this display stack, and a
# bare Qt widget that does the same (bench/QtFloor.cpp), the floor of the
# toolkit's path on it.
# The peers and the X headers are Debian packages the script installs for
# itself when they are missing; none of this is part of the test command.
#   bench/latency.sh [KEYS] [GAP_MS]
# Prints the medians and 99th percentiles, one table of ratios and the
# targets; exits 1 when one is missed.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
keys=${1:-200}
gap=${2:-60}

need=(libxdamage-dev libxtst-dev featherpad geany bluefish)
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
cmake --build build-bench -j"$(nproc)" --target tagwright tw_qtfloor >build-bench/latency-build.log 2>&1 ||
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

# The page: 32 000 bytes (under the load limit) of headings, paragraphs long
# enough to wrap, lists and a table.
page="$WORK/page.htm"
python3 - "$page" <<'PY'
import random, sys
random.seed(23)
words = "the of and page table list item heading link image form input value colour width border".split()
def sentence(n): return " ".join(random.choice(words) for _ in range(n)).capitalize() + "."
out = ["<html>", "<head><title>Page</title></head>", "<body>"]
while sum(len(l) + 2 for l in out) < 32000 - 200:
    out += [f"<h2>{sentence(4)}</h2>", f"<p>{sentence(40)}</p>", "<ul>",
            *[f"<li>{sentence(6)}</li>" for _ in range(3)], "</ul>",
            "<table border=1><tr><td>" + sentence(3) + "</td><td>" + sentence(3) + "</td></tr></table>"]
out += ["</body>", "</html>"]
text = "\r\n".join(out) + "\r\n"
open(sys.argv[1], "wb").write(text.encode("ascii")[:32000])
PY

# Each program with a home of its own, so none restores a session or
# shows a first-run page; the caret starts where each puts it on opening.
run() {  # NAME TITLE COMMAND...
  local name=$1 title=$2
  shift 2
  local home="$WORK/home-$name"
  mkdir -p "$home/.config/gtk-3.0"
  printf '[Settings]\ngtk-cursor-blink=false\n' >"$home/.config/gtk-3.0/settings.ini"
  HOME="$home" XDG_CONFIG_HOME="$home/.config" "$@" >"$WORK/$name.log" 2>&1 &
  local pid=$!
  if "$bin/tw_keylatency" "$title" --keys "$keys" --gap "$gap" >"$WORK/$name.txt"; then
    tail -1 "$WORK/$name.txt" | sed "s/^/$name /" >>"$WORK/summary.txt"
  else
    echo "$name median_ms=nan p99_ms=nan missed=$keys" >>"$WORK/summary.txt"
    cat "$WORK/$name.log" >&2
  fi
  # Ended at once: an editor asked to quit would ask about the typed text.
  kill -9 "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
}
: >"$WORK/summary.txt"
run floor LatencyFloor "$bin/tw_glyphfloor"
run QtFloor QtFloor "$root/build-bench/bench/tw_qtfloor"
run Tagwright Tagwright "$root/build-bench/src/tagwright" "$page"
# The peers name their windows after the file.
run FeatherPad page.htm featherpad --standalone "$page"
run Geany page.htm geany --new-instance --no-session --no-plugins --no-msgwin "$page"
run Bluefish page.htm bluefish "$page"

python3 - "$WORK/summary.txt" "$keys" <<'PY'
import math, sys
rows = {}
for line in open(sys.argv[1]):
    name, *kv = line.split()
    rows[name] = {k: float(v) for k, v in (x.split("=") for x in kv)}
keys = int(sys.argv[2])
print(f"{keys} keys each, one at a time; times from the key event to the first XDamage report, ms")
print(f"{'program':<12}{'median':>9}{'p99':>9}{'missed':>8}{'median / floor':>16}{'Tagwright / it':>16}")
ours, floor = rows["Tagwright"], rows["floor"]
for name, r in rows.items():
    of_floor = r["median_ms"] / floor["median_ms"]
    ours_of = ours["median_ms"] / r["median_ms"]
    print(f"{name:<12}{r['median_ms']:9.2f}{r['p99_ms']:9.2f}{int(r['missed']):8d}{of_floor:16.2f}{ours_of:16.2f}")
if "QtFloor" in rows:
    qt = rows["QtFloor"]["median_ms"]
    print(f"\nthe toolkit's own floor (a bare Qt widget, one glyph per key) is {qt / floor['median_ms']:.2f} x the display's;"
          f" Tagwright's median is {ours['median_ms'] / qt:.2f} x it")
print()
print("targets")
missed = False
def check(ok, text):
    global missed
    print(f"  {'met   ' if ok else 'MISSED'}  {text}")
    missed |= not ok
r = ours["median_ms"] / floor["median_ms"]
check(r <= 1.3, f"Tagwright's median <= 1.3 x the floor's: {r:.2f}")
for name in ("FeatherPad", "Geany", "Bluefish"):
    if name in rows:
        r = ours["median_ms"] / rows[name]["median_ms"]
        check(r <= 0.5 and not math.isnan(r), f"Tagwright's median <= 0.5 x {name}'s: {r:.2f}")
r = ours["p99_ms"] / ours["median_ms"]
check(r <= 2.0, f"Tagwright's 99th percentile <= 2 x its median: {r:.2f}")
sys.exit(1 if missed else 0)
PY
