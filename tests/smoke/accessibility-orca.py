#!/usr/bin/env python3
"""The installed screen reader, run for a smoke script inside its own
session: accessibility-orca.py ORCA LOG [ORCA OPTION...], where ORCA is the
`orca` command (a Python script).

Two things differ from starting the `orca` command, and nothing else:
- it does not look for other screen readers of the same user on the
  machine (the command refuses to start beside one, even one in another
  session that this run never meets), nor name itself after them;
- its debug log is LOG, at the level that holds every utterance
  ("SPEECH OUTPUT: ..." lines), written a line at a time so that the
  script reads what was said as soon as it was said (the command's own
  --debug-file is block-buffered and logs every event besides).
"""
import importlib.machinery
import importlib.util
import sys


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    command, log = sys.argv[1], sys.argv[2]
    loader = importlib.machinery.SourceFileLoader("orca_launcher", command)
    spec = importlib.util.spec_from_loader("orca_launcher", loader)
    launcher = importlib.util.module_from_spec(spec)
    loader.exec_module(launcher)
    launcher.otherOrcas = lambda: []
    launcher.setProcessName = lambda name: False

    from orca import debug
    debug.debugLevel = debug.LEVEL_INFO
    debug.eventDebugLevel = debug.LEVEL_OFF
    debug.debugFile = open(log, "w", encoding="utf-8", buffering=1)
    sys.argv = ["orca"] + sys.argv[3:]
    sys.exit(launcher.main())


if __name__ == "__main__":
    main()
