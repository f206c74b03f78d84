#!/usr/bin/env python3
"""Monkey run: starts the real program on an Xvfb of its own and, for a given
time, sends it random keys, menu commands, dialog keys, file names in the open
and save dialogs and text on the clipboard of another client. Fails on a
crash, on a hang (no answer to the window manager's ping for 10 s), on a
sanitizer report, and on a file written outside the run's scratch folder.

The random choices follow the seed, so a failing run can be replayed with the
same --seed (timing may still differ). File > Exit, which the monkey reaches
like any other item, just starts the program again; now and then the monkey
ends the program on purpose, by File > Exit or by closing the main window as
a window manager does, and fails when the program still runs a second later.
Now and then it also kills the program (SIGKILL) a few seconds after its last
change and starts it again: the recovery question must appear, and Yes must
bring back exactly the text the editor held.
"""
import argparse
import ctypes
import os
import random
import shutil
import struct
import subprocess
import sys
import tempfile
import threading
import time
from pathlib import Path

REPO = Path(__file__).resolve().parents[2]
SANITIZER_MARKS = ("ERROR: AddressSanitizer", "ERROR: LeakSanitizer", "runtime error:",
                   "SUMMARY: UndefinedBehaviorSanitizer")
HANG_SECONDS = 10
# Seconds between kills, drawn at random; the wait after the last change
# before one, which is longer than the recovery file may lag behind the text.
KILL_EVERY = (10, 25)
KILL_AFTER_CHANGE = 2.5

FILE_DIALOGS = ("Open", "Save As")
MENU_KEYS = "fexarilsc"
EDITOR_KEYS = ("Return", "Tab", "BackSpace", "Delete", "Left", "Right", "Up", "Down", "Home",
               "End", "Prior", "Next", "ctrl+Home", "ctrl+End", "ctrl+Left", "ctrl+Right",
               "shift+Right", "shift+Left", "shift+Down", "shift+End", "shift+Home", "ctrl+c",
               "ctrl+x", "ctrl+v", "ctrl+z", "shift+Delete", "shift+Insert", "ctrl+Insert",
               "space", "Insert")
DIALOG_KEYS = ("Tab", "Tab", "shift+Tab", "space", "Return", "Escape", "Up", "Down", "Left",
               "Right", "BackSpace", "1", "2", "5", "0", "minus", "a", "x", "Home", "End")
WORDS = ("<p>", "</p>", "hello", "&amp;", "<b>x</b>", "é", "ü", "€", "→", "ñandú", "\"", "'",
         "  ", "99", "-3", "abc def", "<!-- -->", "ÿ", "\\", "%s", "%1")
FILE_NAMES = ("a.htm", "b.htm", "lf.txt", "nul.htm", "big.htm", "empty.htm", "pipe.htm",
              "sub", "sub/c.htm", "new.htm", "other.txt", "missing/none.htm")


class Failure(Exception):
    pass


def run(cmd, **kw):
    return subprocess.run(cmd, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True, **kw)


class FileWatch:
    """Reports every file the program writes outside the scratch folder,
    through fanotify on every writable mount (root only).

    A write counts as the program's when its process runs the program's
    executable, or, once that process is gone and /proc no longer tells,
    when it came from an id the program had until moments ago: ids are
    handed out again within minutes on a busy machine, so an id is
    forgotten a little after its program ends."""

    # How long an ended program's id still counts: its last events are read
    # well within this.
    FORGET_AFTER = 5.0

    FAN_CLOEXEC, FAN_MARK_ADD, FAN_MARK_MOUNT = 0x1, 0x1, 0x10
    FAN_MODIFY, FAN_CLOSE_WRITE = 0x2, 0x8
    AT_FDCWD = -100
    EVENT = struct.Struct("=IBBHQii")

    def __init__(self, scratch, executable):
        self.scratch = str(scratch) + os.sep
        self.executable = os.path.realpath(executable)
        self.pids = {}  # id -> when its program ended, None while it runs
        self.lock = threading.Lock()
        self.outside = []
        self.fd = -1
        libc = ctypes.CDLL(None, use_errno=True)
        libc.fanotify_mark.argtypes = [ctypes.c_int, ctypes.c_uint, ctypes.c_uint64, ctypes.c_int,
                                       ctypes.c_char_p]
        fd = libc.fanotify_init(self.FAN_CLOEXEC, os.O_RDONLY | os.O_LARGEFILE | os.O_CLOEXEC)
        if fd < 0:
            self.why = os.strerror(ctypes.get_errno())
            return
        marked = 0
        for mount in self._writable_mounts():
            if libc.fanotify_mark(fd, self.FAN_MARK_ADD | self.FAN_MARK_MOUNT,
                                  self.FAN_MODIFY | self.FAN_CLOSE_WRITE, self.AT_FDCWD,
                                  mount.encode()) == 0:
                marked += 1
        self.fd = fd
        self.why = f"{marked} mounts watched"
        threading.Thread(target=self._read, daemon=True).start()

    def add(self, pid):
        with self.lock:
            self.pids[pid] = None

    def forget(self, pid):
        """Called once the program with this id has ended (it was waited for)."""
        with self.lock:
            if pid in self.pids and self.pids[pid] is None:
                self.pids[pid] = time.monotonic()

    def _ours(self, pid):
        with self.lock:
            now = time.monotonic()
            for old in [p for p, t in self.pids.items() if t is not None and now - t > self.FORGET_AFTER]:
                del self.pids[old]
            if pid not in self.pids:
                return False
        try:
            exe = os.readlink(f"/proc/{pid}/exe")
        except OSError:
            # Gone: ours if it ended a moment ago, or is ending right now.
            return True
        return exe.removesuffix(" (deleted)") == self.executable

    @staticmethod
    def _writable_mounts():
        kinds = {"ext2", "ext3", "ext4", "xfs", "btrfs", "tmpfs", "overlay", "vfat", "f2fs", "zfs"}
        with open("/proc/self/mountinfo") as f:
            for line in f:
                left, _, right = line.partition(" - ")
                point, options = left.split()[4], left.split()[5]
                if right.split()[0] in kinds and "rw" in options.split(",") and \
                        not point.startswith(("/proc", "/sys", "/dev")):
                    yield point.replace("\\040", " ")

    def _read(self):
        while True:
            try:
                data = os.read(self.fd, 65536)
            except OSError:
                return
            for off in range(0, len(data) - self.EVENT.size + 1, self.EVENT.size):
                _, _, _, _, _, efd, pid = self.EVENT.unpack_from(data, off)
                if efd < 0:
                    continue
                try:
                    if self._ours(pid):
                        path = os.readlink(f"/proc/self/fd/{efd}")
                        if not path.startswith(self.scratch):
                            self.outside.append(path)
                finally:
                    os.close(efd)


class Monkey:
    def __init__(self, args):
        self.args = args
        self.rng = random.Random(args.seed)
        self.scratch = Path(tempfile.mkdtemp(prefix="tagwright-monkey-"))
        self.files = self.scratch / "files"
        self.log_path = self.scratch / "app.log"
        self.history = []
        self.seen = set()  # captions of the windows met
        self.actions = 0
        self.starts = 0
        self.app = None
        self.win = None
        self.xvfb = None
        self.watch = None
        self.hidden = set()  # the program's own unnamed windows, which are no menus
        self.kills = 0
        self.log_start = 0  # where the output of the program's latest start begins
        self.display_refusals = 0

    # ------------------------------------------------------------ set-up

    def make_files(self):
        (self.files / "sub").mkdir(parents=True)
        samples = {
            "a.htm": b"<html>\r\n<body>\r\n<p>a page</p>\r\n</body>\r\n</html>\r\n",
            "b.htm": "caf\xe9 \x80 <b>b</b>\n".encode("latin-1") * 40,
            "lf.txt": b"one\ntwo\nthree\n",
            "nul.htm": b"before\x00after",
            "big.htm": b"x" * 40000,
            "empty.htm": b"",
            "sub/c.htm": b"\r\r\n\n",
        }
        for name, data in samples.items():
            (self.files / name).write_bytes(data)
        os.mkfifo(self.files / "pipe.htm")
        for d in ("home", "run", "tmp", "bin"):
            (self.scratch / d).mkdir(mode=0o700)
        # File > View in Browser must start no real browser: the opener on
        # PATH only notes what it was handed.
        opener = self.scratch / "bin" / "xdg-open"
        opener.write_text(f'#!/bin/sh\nprintf "%s\\n" "$1" >>"{self.scratch}/opened"\n')
        opener.chmod(0o700)

    def start_xvfb(self):
        r, w = os.pipe()
        self.xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(w), "-screen", "0", "1024x768x24", "-nolisten", "tcp"],
            pass_fds=(w,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(w)
        number = b""
        while not number.endswith(b"\n"):
            chunk = os.read(r, 16)
            if not chunk:
                raise Failure("Xvfb did not start")
            number += chunk
        os.close(r)
        os.environ["DISPLAY"] = ":" + number.decode().strip()
        os.environ.pop("WAYLAND_DISPLAY", None)

    def app_env(self):
        env = dict(os.environ)
        env.update(QT_QPA_PLATFORM="xcb", HOME=str(self.scratch / "home"),
                   XDG_RUNTIME_DIR=str(self.scratch / "run"),
                   XDG_CONFIG_HOME=str(self.scratch / "home" / ".config"),
                   XDG_CACHE_HOME=str(self.scratch / "home" / ".cache"),
                   XDG_DATA_HOME=str(self.scratch / "home" / ".local" / "share"),
                   XDG_STATE_HOME=str(self.scratch / "home" / ".local" / "state"),
                   TMPDIR=str(self.scratch / "tmp"),
                   PATH=str(self.scratch / "bin") + os.pathsep + os.environ.get("PATH", ""))
        env.setdefault("ASAN_OPTIONS", "detect_leaks=1:halt_on_error=1:abort_on_error=0")
        env.setdefault("UBSAN_OPTIONS", "halt_on_error=1:print_stacktrace=1")
        env.setdefault("LSAN_OPTIONS", f"suppressions={REPO}/scripts/lsan.supp:print_suppressions=0")
        return env

    def start_app(self, attempts=3):
        """Starts the program and waits for its main window. A start the X
        server refused (it does, now and then, on a busy machine) is tried
        again while the server still answers."""
        self.log_start = self.log_path.stat().st_size if self.log_path.exists() else 0
        log = open(self.log_path, "ab")
        self.app = subprocess.Popen([self.args.app], cwd=self.files, env=self.app_env(),
                                    stdout=log, stderr=subprocess.STDOUT)
        log.close()
        if self.watch:
            self.watch.add(self.app.pid)
        self.starts += 1
        deadline = time.monotonic() + 60
        while time.monotonic() < deadline:
            if not self.check_alive():
                if attempts > 1:
                    return self.start_app(attempts - 1)
                raise Failure("the X server refused the program's connection at three starts in a row")
            # The main window, not a box of the same title held over it.
            ids = [i for i, n, kind, owner in self.all_windows() if n == "Tagwright" and owner is None
                   and kind == "window"]
            if ids:
                self.win = ids[0]
                self.focus(self.win)
                self.hidden = {i for i, n, _ in self.windows() if not n}
                return
            time.sleep(0.1)
        raise Failure("no window titled Tagwright within 60 s")

    # ------------------------------------------------------------ checks

    def ended(self):
        """The program has been waited for: its id may go to another."""
        if self.watch:
            self.watch.forget(self.app.pid)

    def check_alive(self):
        rc = self.app.poll()
        if rc is None:
            return True
        self.ended()
        self.check_log()
        if rc == 0:
            return False  # File > Exit
        if self.display_refused():
            self.history.append("-- the X server refused the program's connection; started again")
            self.display_refusals += 1
            return False
        raise Failure(f"the program ended with status {rc}")

    def display_refused(self):
        """The program ended because it could not connect to the display,
        which answers others: a fault of neither the program nor the run."""
        with open(self.log_path, "rb") as f:
            f.seek(self.log_start)
            said = f.read().decode(errors="replace")
        return "could not connect to display" in said and run(["xwininfo", "-root"]).returncode == 0

    def check_log(self):
        text = self.log_path.read_text(errors="replace") if self.log_path.exists() else ""
        for mark in SANITIZER_MARKS:
            if mark in text:
                raise Failure(f"sanitizer report ({mark})")

    def check_answers(self):
        answer = run([self.args.xping, self.win, str(HANG_SECONDS * 1000)]).returncode
        if answer == 3:
            # The window is gone: File > Exit, and the program is ending (the
            # leak check at the end takes a while).
            try:
                self.app.wait(timeout=60)
            except subprocess.TimeoutExpired:
                raise Failure("the window went away but the program did not end within 60 s")
            return
        if answer != 0 and self.app.poll() is None:
            raise Failure(f"the window did not answer for {HANG_SECONDS} s")

    def window_exists(self, window):
        return run(["xwininfo", "-id", window]).returncode == 0

    def expect_end(self, what):
        """A second after `what` the main window is gone (a sanitizer build's
        leak check may keep the process a while longer) and the program ends
        with status 0."""
        deadline = time.monotonic() + 1.0
        while self.app.poll() is None and self.window_exists(self.win):
            if time.monotonic() > deadline:
                raise Failure(f"{what}: the program still runs a second later")
            time.sleep(0.05)
        try:
            self.app.wait(timeout=60)
        except subprocess.TimeoutExpired:
            raise Failure(f"{what}: the main window went away but the program did not end within 60 s")
        self.check_alive()

    def check_files(self):
        if self.watch and self.watch.outside:
            raise Failure("wrote outside the scratch folder: " + ", ".join(sorted(set(self.watch.outside))))

    # ------------------------------------------------------------ X helpers

    def all_windows(self):
        """The visible windows of this program's process as (id, caption,
        kind, owner), kind being "menu", "modal" or "window", owner the
        window a transient one stands over. Each window's process is checked
        here: xdotool's search joins its conditions with OR."""
        pid = str(self.app.pid)
        found = []
        for i in run(["xdotool", "search", "--onlyvisible", "--pid", pid]).stdout.split():
            props = run(["xprop", "-id", i, "_NET_WM_PID", "_NET_WM_NAME", "_NET_WM_WINDOW_TYPE",
                         "_NET_WM_STATE", "WM_TRANSIENT_FOR"]).stdout
            name, owner, owner_pid = "", None, None
            for line in props.splitlines():
                if line.startswith("_NET_WM_PID") and " = " in line:
                    owner_pid = line.split(" = ", 1)[1].strip()
                if line.startswith("_NET_WM_NAME") and " = " in line:
                    name = line.split(" = ", 1)[1].strip().strip('"')
                if line.startswith("WM_TRANSIENT_FOR") and "#" in line:
                    owner = int(line.split("#", 1)[1].strip(), 16)
            if owner_pid != pid:
                continue
            kind = "menu" if "_MENU" in props else "modal" if "_NET_WM_STATE_MODAL" in props \
                else "window"
            found.append((i, name, kind, owner))
        return found

    def windows(self):
        """The program's visible windows as (id, caption, kind), kind being
        "menu", "modal", "box" (a modal window over another, such as the
        replace question over its save dialog) or "window"; a modal window
        that another stands over is left out."""
        found = [(int(i), n, kind, owner) for i, n, kind, owner in self.all_windows()]
        modal = {i for i, _, kind, _ in found if kind == "modal"}
        covered = {owner for i, _, kind, owner in found if kind == "modal" and owner in modal}
        return [(str(i), n, "box" if kind == "modal" and owner in modal else kind)
                for i, n, kind, owner in found if i not in covered]

    def focus(self, window):
        run(["xdotool", "windowfocus", window])

    def keys(self, *keys, delay=40):
        self.history.append(" ".join(keys))
        run(["xdotool", "key", "--delay", str(delay), *keys])

    def type(self, text):
        self.history.append(f"type {text!r}")
        run(["xdotool", "type", "--delay", "15", text])

    # ------------------------------------------------------------ actions

    def word(self):
        return "".join(self.rng.choice(WORDS) for _ in range(self.rng.randint(1, 4)))

    def answer_file_dialog(self, window):
        self.focus(window)
        if self.rng.random() < 0.25:
            self.keys("Escape")
            return
        name = self.rng.choice(FILE_NAMES)
        self.keys("ctrl+a")
        self.type(str(self.files / name))
        self.keys("Return")
        time.sleep(0.3)

    def answer_box(self, window):
        self.focus(window)
        self.keys(*self.rng.choice((("Return",), ("Escape",), ("space",), ("alt+y",), ("alt+n",),
                                    ("alt+c",), ("Tab", "Return"), ("Tab", "Tab", "space"))))
        time.sleep(0.1)

    def menu_command(self):
        seq = [f"alt+{self.rng.choice(MENU_KEYS)}"]
        seq += [self.rng.choice(("Left", "Right"))] * self.rng.choice((0, 0, 0, 1, 2))
        seq += ["Down"] * self.rng.randint(0, 9)
        if self.rng.random() < 0.4:
            seq += ["Right"] + ["Down"] * self.rng.randint(0, 6)
        seq.append("Return" if self.rng.random() < 0.9 else "Escape")
        self.keys(*seq, delay=60)
        time.sleep(0.3)

    def foreign_clipboard(self):
        text = self.word()
        self.history.append(f"clipboard of another client: {text!r}")
        subprocess.run(["xclip", "-selection", "clipboard", "-i", "-loops", "4"], input=text.encode(),
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=10)
        self.keys(self.rng.choice(("ctrl+v", "shift+Insert")))

    def end_program(self):
        """File > Exit or the close request of the main window, whatever else
        is shown: both end the program at once."""
        if self.rng.random() < 0.5:
            self.focus(self.win)
            self.keys("Escape", "alt+f")
            time.sleep(0.3)
            self.keys("x")
            self.expect_end("File > Exit")
        else:
            self.history.append("close request to the main window")
            run([self.args.xping, "--close", self.win])
            self.expect_end("closing the main window")

    def step(self):
        windows = [w for w in self.windows() if w[0] not in self.hidden]
        self.seen.update(n for _, n, kind in windows if n and kind != "menu")
        for i, n, kind in windows:
            if kind == "modal" and n in FILE_DIALOGS:
                return self.answer_file_dialog(i)
        for i, n, kind in windows:
            if kind in ("modal", "box"):
                return self.answer_box(i)
        if any(kind == "menu" for _, _, kind in windows) and self.rng.random() < 0.5:
            return self.keys("Escape")  # a menu left open
        if self.rng.random() < 0.03:
            return self.end_program()
        others = [i for i, n, kind in windows if kind == "window" and n]
        if self.rng.random() < 0.2 and others:
            self.focus(self.rng.choice(others))
        pick = self.rng.random()
        if pick < 0.2:
            self.type(self.word())
        elif pick < 0.4:
            self.keys(*(self.rng.choice(EDITOR_KEYS) for _ in range(self.rng.randint(1, 5))))
        elif pick < 0.72:
            self.menu_command()
        elif pick < 0.94:
            keys = [self.rng.choice(DIALOG_KEYS) for _ in range(self.rng.randint(1, 4))]
            if self.rng.random() < 0.3:
                keys.append(f"alt+{self.rng.choice('abcdefghijklmnopqrstuvwxyz')}")
            self.keys(*keys)
        else:
            self.foreign_clipboard()
        time.sleep(self.rng.uniform(0.0, 0.1))

    # ------------------------------------------------------------ kill and recover

    def to_editor(self):
        """Puts the keyboard in the editor: the main window focused (waited
        for, as the X server may take a moment on a busy machine), then
        Edit > Word Wrap, twice, which leaves the keyboard in the editor
        wherever in the window it was."""
        self.focus(self.win)
        deadline = time.monotonic() + 5
        while run(["xdotool", "getwindowfocus"]).stdout.strip() != self.win:
            if time.monotonic() > deadline:
                raise Failure("the main window did not take the keyboard within 5 s")
            time.sleep(0.05)
            self.focus(self.win)
        for _ in range(2):
            self.keys("alt+e", "w", delay=80)
            time.sleep(0.3)

    def editor_text(self):
        """The editor's text as the X clipboard gets it, with the keyboard
        put in the editor first."""
        self.to_editor()
        self.keys("ctrl+Home", "shift+ctrl+End", "ctrl+c", delay=60)
        time.sleep(0.3)
        return subprocess.run(["xclip", "-o", "-selection", "clipboard"], stdout=subprocess.PIPE,
                              stderr=subprocess.DEVNULL, timeout=10).stdout

    def records(self):
        state = self.scratch / "home" / ".local" / "state" / "tagwright"
        return sorted(state.glob("*.recovery")) if state.is_dir() else []

    def kill_and_recover(self):
        """Kills the program with unsaved text and checks that the next start
        offers it and Yes brings back exactly that text. Skipped while a box,
        a modal dialog or a menu is up, whose keys would go elsewhere."""
        if any(kind != "window" for i, _, kind in self.windows() if i not in self.hidden):
            return False
        self.to_editor()
        self.keys("ctrl+End")
        self.type("x")  # unsaved, and never empty: an empty selection copies nothing
        before = self.editor_text()
        time.sleep(KILL_AFTER_CHANGE)
        if not self.records():
            raise Failure(f"no recovery file {KILL_AFTER_CHANGE} s after the last change")
        self.history.append(f"-- killed (SIGKILL) with {len(before)} bytes of text; started again")
        self.app.kill()
        self.app.wait()
        self.ended()
        self.kills += 1
        self.start_app()
        deadline = time.monotonic() + 30
        question = None
        while question is None and time.monotonic() < deadline:
            question = next((i for i, n, kind in self.windows() if n == "Tagwright" and kind == "modal"), None)
            time.sleep(0.2)
        if question is None:
            raise Failure("no recovery question after the kill")
        self.focus(question)
        self.keys("alt+y")
        time.sleep(0.5)
        if any(i == question for i, _, _ in self.windows()):
            raise Failure("the recovery question stayed after Yes")
        after = self.editor_text()
        if after != before:
            raise Failure(f"recovered text differs: {len(after)} bytes, not {len(before)}: "
                          f"{after[-80:]!r} against {before[-80:]!r}")
        return True

    # ------------------------------------------------------------ the run

    def finish(self):
        """Ends the program through File > Exit, so the leak check runs."""
        for _ in range(8):
            if self.app.poll() is not None:
                break
            others = [i for i, _, _ in self.windows() if i != self.win and i not in self.hidden]
            for i in others:
                self.focus(i)
                self.keys("Escape")
            # Only a modal box or dialog keeps the menu from Exit.
            modal = any(kind in ("modal", "box") for _, _, kind in self.windows())
            self.focus(self.win)
            self.keys("Escape", "alt+f")
            time.sleep(0.3)
            self.keys("x")
            if not modal:
                self.expect_end("File > Exit at the end of the run")
                break
            try:
                self.app.wait(timeout=5)
            except subprocess.TimeoutExpired:
                pass
        if self.app.poll() is None:
            # As the window manager's close button would: closing the main
            # window ends the program whatever else is open.
            run([self.args.xping, "--close", self.win])
            try:
                self.app.wait(timeout=30)
            except subprocess.TimeoutExpired:
                print("monkey: the program did not end when its window was closed; killed", flush=True)
                self.app.kill()
                self.app.wait()
        self.check_log()
        self.check_files()

    def run(self):
        self.make_files()
        if os.geteuid() == 0:
            self.watch = FileWatch(self.scratch, self.args.app)
            print(f"monkey: file watch: {self.watch.why}", flush=True)
        else:
            print("monkey: not root, so files written outside the scratch folder are not watched",
                  flush=True)
        self.start_xvfb()
        self.start_app()
        end = time.monotonic() + self.args.seconds
        last_ping = 0.0
        next_kill = time.monotonic() + self.rng.uniform(*KILL_EVERY)
        while time.monotonic() < end:
            if not self.check_alive():
                self.history.append("-- the program ended (File > Exit); started again")
                self.start_app()
            if time.monotonic() > next_kill and self.kill_and_recover():
                next_kill = time.monotonic() + self.rng.uniform(*KILL_EVERY)
            self.step()
            self.actions += 1
            if os.environ.get("MONKEY_SHOTS") and self.actions % 5 == 0:
                self.shot(f"{os.environ['MONKEY_SHOTS']}/{self.actions:04d}.ppm")
            if time.monotonic() - last_ping > 1.0:
                self.check_answers()
                self.check_files()
                last_ping = time.monotonic()
        self.finish()
        if os.environ.get("MONKEY_TRACE"):
            print("\n".join(self.history), file=sys.stderr)

    def shot(self, path):
        """A picture of the screen, when the xscreen helper was given."""
        if self.args.xscreen:
            run([self.args.xscreen, "shot", path])

    def report(self, failure):
        print(f"monkey: FAIL: {failure}", file=sys.stderr)
        print(f"monkey: seed {self.args.seed}, after {self.actions} actions; replay with "
              f"tests/monkey/run.sh --seconds {self.args.seconds:g} --seed {self.args.seed}",
              file=sys.stderr)
        print("monkey: last actions:\n  " + "\n  ".join(self.history[-25:]), file=sys.stderr)
        if self.log_path.exists():
            tail = self.log_path.read_text(errors="replace")[-6000:]
            print("monkey: program output (end):\n" + tail, file=sys.stderr)
        if self.args.keep:
            keep = Path(self.args.keep)
            keep.mkdir(parents=True, exist_ok=True)
            self.shot(str(keep / f"monkey-{self.args.seed}.ppm"))
            shutil.copy(self.log_path, keep / f"monkey-{self.args.seed}.log")
            (keep / f"monkey-{self.args.seed}.actions").write_text("\n".join(self.history) + "\n")
            print(f"monkey: kept screen, output and actions in {keep}", file=sys.stderr)

    def close(self):
        if self.app and self.app.poll() is None:
            self.app.kill()
            self.app.wait()
        # Ended gently, the server takes its lock file and socket with it.
        if self.xvfb and self.xvfb.poll() is None:
            self.xvfb.terminate()
            try:
                self.xvfb.wait(timeout=10)
            except subprocess.TimeoutExpired:
                self.xvfb.kill()
                self.xvfb.wait()
        shutil.rmtree(self.scratch, ignore_errors=True)


def require(*commands):
    """Stops at once when a command the run needs is missing, naming the
    Debian package that brings it (scripts/tools.list)."""
    packages = {}
    for line in (REPO / "scripts" / "tools.list").read_text().splitlines():
        fields = line.split()
        if len(fields) >= 2 and not line.startswith("#"):
            packages[fields[0]] = fields[1]
    missing = [c for c in commands if not shutil.which(c)]
    for c in missing:
        print(f"missing command: {c} (Debian package {packages.get(c, '?')}; "
              "bash scripts/install-deps.sh installs it)", file=sys.stderr)
    if missing:
        sys.exit(1)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--app", required=True, help="the tagwright binary")
    parser.add_argument("--xping", required=True, help="the xping helper")
    parser.add_argument("--xscreen", help="the xscreen helper, for pictures of the screen")
    parser.add_argument("--seconds", type=float, default=60)
    parser.add_argument("--seed", type=int, default=None, help="default: a random one")
    parser.add_argument("--keep", help="folder for the screen, output and actions of a failed run")
    args = parser.parse_args()
    args.app, args.xping = os.path.abspath(args.app), os.path.abspath(args.xping)
    if args.xscreen:
        args.xscreen = os.path.abspath(args.xscreen)
    require("Xvfb", "xdotool", "xclip", "xprop", "xwininfo")
    if args.seed is None:
        args.seed = int.from_bytes(os.urandom(4), "little")
    print(f"monkey: seed {args.seed}, {args.seconds:g} s", flush=True)
    monkey = Monkey(args)
    started = time.monotonic()
    try:
        monkey.run()
    except Failure as failure:
        monkey.report(failure)
        return 1
    finally:
        monkey.close()
    print(f"monkey: passed: {monkey.actions} actions in {time.monotonic() - started:.0f} s, "
          f"{monkey.starts} program start(s), {monkey.kills} kill(s) recovered, seed {args.seed}", flush=True)
    if monkey.display_refusals:
        print(f"monkey: the X server refused {monkey.display_refusals} start(s), which were tried again",
              flush=True)
    print("monkey: windows met: " + ", ".join(sorted(monkey.seen)), flush=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
