#!/usr/bin/env python3
"""Prints the medians of a Google Benchmark JSON report: each <what>/Tagwright
beside its peer <what>/<Peer> with the ratio ours / peer and its target, then
the unpaired benchmarks. Exits 1 when a ratio misses its target."""
import json
import sys

OURS = "Tagwright"
# At most this many times the peer's time.
TARGETS = {"StartUp": 1.5}
DEFAULT_TARGET = 0.5


def medians(report):
    out = {}
    for b in report["benchmarks"]:
        if b.get("run_type") == "aggregate" and b.get("aggregate_name") != "median":
            continue
        name = b["run_name"] if "run_name" in b else b["name"]
        name = name.removesuffix("/real_time")
        out[name] = (b["real_time"], b["time_unit"])
    return out


def show(t):
    value, unit = t
    return f"{value:10.3f} {unit}"


def main(path):
    with open(path) as f:
        report = json.load(f)
    m = medians(report)
    groups = {}
    for name in m:
        what, _, who = name.rpartition("/")
        groups.setdefault(what, {})[who] = m[name]
    missed = False
    print(f"{'benchmark':<16}{'Tagwright':>16}{'peer':>16}  {'ratio':>6}  target")
    for what, by in groups.items():
        if OURS not in by or len(by) != 2:
            continue
        peer_name = next(k for k in by if k != OURS)
        ours, peer = by[OURS], by[peer_name]
        if ours[1] != peer[1]:
            sys.exit(f"{what}: units differ")
        ratio = ours[0] / peer[0]
        target = TARGETS.get(what, DEFAULT_TARGET)
        verdict = "met" if ratio <= target else "MISSED"
        missed |= ratio > target
        print(f"{what:<16}{show(ours):>16}{show(peer):>16}  {ratio:6.2f}  <= {target} {verdict}"
              f"  (peer: {peer_name})")
    print()
    for what, by in groups.items():
        if OURS in by and len(by) == 2:
            continue
        for who, t in by.items():
            print(f"{what + '/' + who:<40}{show(t):>16}  (median)")
    return 1 if missed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
