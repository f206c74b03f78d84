#!/usr/bin/env python3
"""Reads a Google Benchmark JSON report of the cost curves (names
<operation>/<document>/<wrap|nowrap>/<editor>) and prints one table: rows are
operations, columns documents, each cell the median of ours / the median of
the peer. Below it, every target with the numbers it was judged on. Exits 1
when a target is missed."""
import json
import sys

OURS = "Tagwright"
PEER = "QPlainTextEdit"
DOCS = ["1K", "8K", "32K", "64K", "1M", "16M", "short", "line", "line1M"]
OPS = ["TypeAtStart", "TypeInMiddle", "TypeAtEnd", "TableSnippet", "Load", "CtrlEnd",
       "Repaint", "ScrollLine", "ScrollPage"]
EDITING = {"TypeAtStart", "TypeInMiddle", "TypeAtEnd", "TableSnippet", "Load"}
TYPING = ["TypeAtStart", "TypeInMiddle", "TypeAtEnd"]
# At most this many times the peer's cost.
PEER_TARGET = {op: 0.5 for op in EDITING} | {"Repaint": 0.7, "CtrlEnd": 0.5, "ScrollPage": 0.5}
SCROLL_OF_REPAINT = 0.3  # one line scrolled, of a full repaint (ours)
FLAT_64K = 1.5           # typing at 64K, of typing at 1K (ours)
FLAT_16M = 2.0           # typing at 16M, of typing at 1K (ours)
FLAT_LINE = 2.0          # typing in the long line, of typing in the same words as one short line (ours)
# 16 MiB with wrap on, until what shows is painted: at most this many microseconds.
BIG_TARGET_US = {"BigOpen": ("Open to first screen", 50000), "BigEncoding": ("encoding switch", 16000),
                 "BigWidth": ("width change", 16000), "BigUndoReplaceAll": ("undo of Replace All", 16000),
                 "BigParagraphTyping": ("a key at the start of one 16 MiB paragraph", 1000)}
PRESS_OVER_MOUSE_US = 2000  # a button by its Alt+letter, at most this much slower than by the mouse
LISTENED = "Tagwright+reader"
LISTENED_16M = 2.0       # typing at 16M with a screen reader listening, of typing with none (ours)
COLOURS_TYPING = 1.2        # typing with syntax colours on, of the same typing with them off
FIRST_SCREEN_US = 16000     # a 16 MiB page's first screen in colour: one frame
TAG_PAIRS_US = 20000        # Go to Matching Tag and Select Element across 16 MiB


def medians(report):
    out = {}
    for b in report["benchmarks"]:
        if b.get("run_type") == "aggregate" and b.get("aggregate_name") != "median":
            continue
        if b.get("error_occurred"):
            continue
        name = b.get("run_name", b["name"]).removesuffix("/real_time")
        parts = name.split("/")
        if len(parts) == 4:
            out[tuple(parts)] = b["real_time"]  # every curve is in microseconds
    return out


def presses(report):
    out = {}
    for b in report["benchmarks"]:
        if b.get("run_type") == "aggregate" and b.get("aggregate_name") != "median":
            continue
        name = b.get("run_name", b["name"]).removesuffix("/real_time")
        if name.startswith("Press/") and not b.get("error_occurred"):
            scale = {"ns": 1e-3, "us": 1.0, "ms": 1e3}[b.get("time_unit", "us")]
            out[name.split("/")[1]] = b["real_time"] * scale
    return out


def markup_rows(report):
    """Markup/<operation>/<document>/<wrap>/<on|off> medians, in microseconds."""
    out = {}
    for b in report["benchmarks"]:
        if b.get("run_type") == "aggregate" and b.get("aggregate_name") != "median":
            continue
        name = b.get("run_name", b["name"]).removesuffix("/real_time")
        parts = name.split("/")
        if parts[0] == "Markup" and len(parts) == 5 and not b.get("error_occurred"):
            out[tuple(parts[1:])] = b["real_time"]
    return out


def main(path):
    with open(path) as f:
        report = json.load(f)
    m = medians(report)
    pressed = presses(report)
    missed = []

    def check(ok, text):
        print(f"  {'met   ' if ok else 'MISSED'}  {text}")
        if not ok:
            missed.append(text)

    print("ours / QPlainTextEdit, medians; * misses its target")
    print(f"{'operation':<22}" + "".join(f"{d:>9}" for d in DOCS))
    for op in OPS:
        for wrap in ("wrap", "nowrap"):
            cells = []
            for d in DOCS:
                ours, peer = m.get((op, d, wrap, OURS)), m.get((op, d, wrap, PEER))
                if ours is None or peer is None:
                    cells.append(f"{'-':>9}")
                    continue
                r = ours / peer
                mark = "*" if op in PEER_TARGET and r > PEER_TARGET[op] else " "
                cells.append(f"{r:8.2f}{mark}")
            print(f"{op + ' ' + wrap:<22}" + "".join(cells))
    print()

    print("targets")
    for op, target in PEER_TARGET.items():
        worst = max(((m[(op, d, w, OURS)] / m[(op, d, w, PEER)], d, w) for d in DOCS
                     for w in ("wrap", "nowrap") if (op, d, w, OURS) in m and (op, d, w, PEER) in m),
                    default=None)
        if worst:
            check(worst[0] <= target, f"{op} <= {target} of the peer everywhere "
                                      f"(worst {worst[0]:.2f}, {worst[1]} {worst[2]})")
    for d in DOCS:
        for w in ("wrap", "nowrap"):
            line, full = m.get(("ScrollLine", d, w, OURS)), m.get(("Repaint", d, w, OURS))
            if line and full:
                check(line / full <= SCROLL_OF_REPAINT,
                      f"one line scrolled <= {SCROLL_OF_REPAINT} of a full repaint, {d} {w}: "
                      f"{line:.0f} / {full:.0f} us = {line / full:.2f}")
    for op in TYPING:
        for w in ("wrap", "nowrap"):
            for doc, flat in (("64K", FLAT_64K), ("16M", FLAT_16M)):
                small, big = m.get((op, "1K", w, OURS)), m.get((op, doc, w, OURS))
                if small and big:
                    check(big / small <= flat, f"{op} {w}: {doc} within {flat} x 1K: "
                                               f"{big:.1f} / {small:.1f} us = {big / small:.2f}")
        for w in ("wrap", "nowrap"):
            small, long = m.get((op, "short", w, OURS)), m.get((op, "line", w, OURS))
            if small and long:
                check(long / small <= FLAT_LINE, f"{op} {w}: the long line within {FLAT_LINE} x a short "
                                                 f"line: {long:.1f} / {small:.1f} us = {long / small:.2f}")
        for w in ("wrap", "nowrap"):
            bare, heard = m.get((op, "16M", w, OURS)), m.get((op, "16M", w, LISTENED))
            if bare and heard:
                check(heard / bare <= LISTENED_16M, f"{op} {w}: 16M with a screen reader listening within "
                                                    f"{LISTENED_16M} x none: {heard:.1f} / {bare:.1f} us = "
                                                    f"{heard / bare:.2f}")
    for op, (what, target) in BIG_TARGET_US.items():
        got = m.get((op, "16M", "wrap", OURS))
        if got is not None:
            check(got <= target, f"16 MiB wrapped, {what} within {target / 1000:g} ms: {got / 1000:.2f} ms")
    if "AltLetter" in pressed and "MouseClick" in pressed:
        key, mouse = pressed["AltLetter"], pressed["MouseClick"]
        check(key - mouse <= PRESS_OVER_MOUSE_US,
              f"a button by Alt+letter within {PRESS_OVER_MOUSE_US / 1000:.0f} ms of the mouse click: "
              f"{key:.0f} us against {mouse:.0f} us")
    mk = markup_rows(report)
    for (op, d, w, on), coloured in sorted(mk.items()):
        if on != "on":
            continue
        plain = mk.get((op, d, w, "off"))
        if op.startswith("Type") and plain:
            check(coloured / plain <= COLOURS_TYPING, f"{op} {d} {w}: colours on within {COLOURS_TYPING} x off: "
                                                      f"{coloured:.1f} / {plain:.1f} us = {coloured / plain:.2f}")
        elif op == "FirstScreen":
            check(coloured <= FIRST_SCREEN_US, f"first screen of {d} {w} in colour <= {FIRST_SCREEN_US / 1000:.0f} ms: "
                                               f"{coloured / 1000:.2f} ms (off: {(plain or 0) / 1000:.2f} ms)")
    for (op, d, w, on), t in sorted(mk.items()):
        if op in ("GotoMatchingTag", "SelectElement"):
            check(t <= TAG_PAIRS_US, f"{op} {d} after a key, colours {on}, <= {TAG_PAIRS_US / 1000:.0f} ms: "
                                     f"{t / 1000:.2f} ms")
    print()
    print(f"ours, medians in microseconds")
    print(f"{'operation':<22}" + "".join(f"{d:>9}" for d in DOCS))
    for op in OPS:
        for wrap in ("wrap", "nowrap"):
            cells = [f"{m[(op, d, wrap, OURS)]:9.1f}" if (op, d, wrap, OURS) in m else f"{'-':>9}"
                     for d in DOCS]
            print(f"{op + ' ' + wrap:<22}" + "".join(cells))
    for op in TYPING:
        for wrap in ("wrap", "nowrap"):
            cells = [f"{m[(op, d, wrap, LISTENED)]:9.1f}" if (op, d, wrap, LISTENED) in m else f"{'-':>9}"
                     for d in DOCS]
            print(f"{op + ' ' + wrap + ' +reader':<22}" + "".join(cells))
    return 1 if missed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
