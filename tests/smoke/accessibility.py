#!/usr/bin/python3
# The running program as a screen reader meets it, read from the desktop's
# accessibility bus. Arguments: the application's name on that bus, then
#   typing TEXT   types TEXT into the editor and checks its role, interfaces,
#                 text and caret and the insert and caret events of each key;
#   walk          opens every dialog and panel from its menu item and fails on
#                 a focusable control without a name, or two in one window or
#                 panel with the same name;
#   prompt        Browser Detect's position prompt is announced as an alert,
#                 and F6 then Enter presses its OK;
#   listen FILE   started before the program, as a screen reader is: hears
#                 every text event of every application, reads the text
#                 around it back as a screen reader does, and writes one line
#                 per event to FILE ("kind<TAB>offset<TAB>text") until stopped;
#   reads TEXT    the editor's whole text is TEXT (\n for a line break).
# Prints what is wrong and exits 1 when anything is.
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

APP = sys.argv[1]
problems = []

CONTROL_ROLES = {
    Atspi.Role.PUSH_BUTTON, Atspi.Role.TOGGLE_BUTTON, Atspi.Role.CHECK_BOX, Atspi.Role.RADIO_BUTTON,
    Atspi.Role.TEXT, Atspi.Role.ENTRY, Atspi.Role.PASSWORD_TEXT, Atspi.Role.COMBO_BOX,
    Atspi.Role.SPIN_BUTTON, Atspi.Role.LIST, Atspi.Role.SLIDER,
}
# Their insides (a list's field, a spin edit's field) speak as the whole.
WHOLE_ROLES = {Atspi.Role.COMBO_BOX, Atspi.Role.SPIN_BUTTON}


def pump(seconds):
    end = time.time() + seconds
    ctx = GLib.MainContext.default()
    while time.time() < end:
        while ctx.pending():
            ctx.iteration(False)
        time.sleep(0.02)


def app():
    for _ in range(100):
        desktop = Atspi.get_desktop(0)
        for i in range(desktop.get_child_count()):
            a = desktop.get_child_at_index(i)
            if a is not None and a.get_name() == APP:
                return a
        time.sleep(0.1)
    sys.exit("accessibility: no application %s on the bus" % APP)


def children(node):
    for i in range(node.get_child_count()):
        c = node.get_child_at_index(i)
        if c is not None:
            yield c


def find(node, test):
    if test(node):
        return node
    for c in children(node):
        hit = find(c, test)
        if hit is not None:
            return hit
    return None


def showing(node):
    s = node.get_state_set()
    return s.contains(Atspi.StateType.SHOWING) and s.contains(Atspi.StateType.VISIBLE)


def editor():
    def is_editor(n):
        return n.get_role() == Atspi.Role.TEXT and Atspi.StateType.MULTI_LINE in n.get_state_set().get_states()
    e = find(app(), is_editor)
    if e is None:
        sys.exit("accessibility: no multi-line text on the bus (the editor)")
    return e


def text_of(node):
    return Atspi.Text.get_text(node, 0, Atspi.Text.get_character_count(node))


def key(*keys):
    for k in keys:
        subprocess.run(["xdotool", "key", k], check=True)
        pump(0.25)


# ------------------------------------------------------------------ typing

def typing(typed):
    ed = editor()
    if ed.get_role_name() != "text":
        problems.append("the editor's role is %r, not text" % ed.get_role_name())
    interfaces = ed.get_interfaces()
    for wanted in ("Text", "EditableText"):
        if wanted not in interfaces:
            problems.append("the editor has no %s interface (it has %s)" % (wanted, interfaces))
    if not ed.get_state_set().contains(Atspi.StateType.EDITABLE):
        problems.append("the editor is not editable")
    if ed.get_name() != "new file":
        problems.append("the editor is named %r, not 'new file'" % ed.get_name())
    before = text_of(ed)
    start = Atspi.Text.get_caret_offset(ed)
    events = []

    def heard(event):
        if event.source == ed:
            events.append((event.type, event.detail1, event.any_data))
    listener = Atspi.EventListener.new(heard)
    listener.register("object:text-changed:insert")
    listener.register("object:text-caret-moved")
    pump(0.3)
    for n, ch in enumerate(typed, 1):
        events.clear()
        subprocess.run(["xdotool", "type", "--delay", "0", ch], check=True)
        for _ in range(40):
            pump(0.05)
            inserts = [e for e in events if e[0] == "object:text-changed:insert"]
            carets = [e for e in events if e[0] == "object:text-caret-moved"]
            if inserts and carets:
                break
        if not any(e[1] == start + n - 1 and e[2] == ch for e in inserts):
            problems.append("no insert event of %r at %d (heard %s)" % (ch, start + n - 1, events))
        if not any(e[1] == start + n for e in carets):
            problems.append("no caret event to %d after %r (heard %s)" % (start + n, ch, events))
    listener.deregister("object:text-changed:insert")
    listener.deregister("object:text-caret-moved")
    want = before[:start] + typed + before[start:]
    if text_of(ed) != want:
        problems.append("the editor reads %r, not %r" % (text_of(ed), want))
    if Atspi.Text.get_caret_offset(ed) != start + len(typed):
        problems.append("the caret is at %d, not %d" % (Atspi.Text.get_caret_offset(ed), start + len(typed)))


# ------------------------------------------------------------------ walk

# Menu paths (captions as a screen reader reads them) that open every
# dialog and panel.
WINDOWS = [
    ["File", "New", "Standard"], ["File", "New", "Frame Builder"], ["Text", "Colour"],
    ["Text", "List", "Unordered"], ["Layout", "Table"], ["Layout", "Multiple Columns"],
    ["Layout", "Spacer"], ["Forms", "Form"], ["Forms", "Text Input"], ["Forms", "Textarea"],
    ["Forms", "Radio button"], ["Forms", "Check box"], ["Forms", "Combo box"],
    ["Insert", "Image Advanced"], ["Insert", "Audio", "Embedded"], ["Insert", "Quick Time"],
    ["Insert", "Video"], ["Insert", "Symbol"], ["Insert", "Horizontal Rule", "Custom"],
    ["Style Sheets", "In-line", "Body"], ["About", "Brindlecote"],
]


def menu_item(path):
    node = find(app(), lambda n: n.get_role() == Atspi.Role.MENU_BAR)
    for caption in path:
        hit = None
        for c in children(node):
            if c.get_role() == Atspi.Role.POPUP_MENU or c.get_role() == Atspi.Role.MENU:
                c = find(c, lambda n: n.get_name() == caption and n.get_role() == Atspi.Role.MENU_ITEM)
            if c is not None and c.get_name() == caption:
                hit = c
                break
        if hit is None:
            sys.exit("accessibility: no menu item %s" % " > ".join(path))
        node = hit
    return node


def check_names(node, where, names):
    role = node.get_role()
    if role in (Atspi.Role.MENU_BAR, Atspi.Role.MENU, Atspi.Role.POPUP_MENU, Atspi.Role.SCROLL_BAR):
        return
    if not showing(node):
        return
    states = node.get_state_set()
    # A named group box is a place of its own: its controls are told apart
    # within it.
    if role == Atspi.Role.PANEL and node.get_name():
        names = {}
        where = where + " / " + node.get_name()
    if role in CONTROL_ROLES and states.contains(Atspi.StateType.FOCUSABLE) and \
            states.contains(Atspi.StateType.ENABLED):
        name = (node.get_name() or "").strip()
        if role == Atspi.Role.COMBO_BOX:
            # A list's name on this desktop is its text; what it is for is
            # said by the label it is labelled by.
            labels = [t.get_name() for r in node.get_relation_set()
                      if r.get_relation_type() == Atspi.RelationType.LABELLED_BY
                      for t in (r.get_target(i) for i in range(r.get_n_targets())) if t is not None]
            name = " ".join(n for n in labels if n).strip() or name
        if not name:
            problems.append("%s: a focusable %s has no name" % (where, node.get_role_name()))
        elif name in names:
            problems.append("%s: two controls are named %r (%s, %s)" % (where, name, names[name],
                                                                       node.get_role_name()))
        else:
            names[name] = node.get_role_name()
    if role in WHOLE_ROLES:
        return
    for c in children(node):
        check_names(c, where, names)


def walk():
    for path in WINDOWS:
        item = menu_item(path)
        Atspi.Action.do_action(item, 0)
        pump(0.6)
    pump(0.5)
    for window in children(app()):
        if showing(window):
            check_names(window, window.get_name() or window.get_role_name(), {})


# ------------------------------------------------------------------ prompt

PROMPT = "Position Cursor after the <HEAD> code and click OK"


def prompt():
    ed = editor()
    announced = []

    def heard(event):
        try:
            if event.source.get_role() == Atspi.Role.ALERT and event.source.get_name() == PROMPT:
                announced.append(event.type)
        except GLib.Error:
            pass
    listener = Atspi.EventListener.new(heard)
    for kind in ("object:state-changed:showing", "window:create"):
        listener.register(kind)
    pump(0.3)
    Atspi.Action.do_action(menu_item(["Insert", "Javascript", "Browser Detect"]), 0)
    for _ in range(40):
        pump(0.05)
        if announced:
            break
    if not announced:
        problems.append("Browser Detect's prompt was not announced as an alert named by its label")
    before = text_of(ed)
    # The prompt takes no keyboard: F6 takes it there, Enter presses OK.
    key("F6", "Return")
    pump(0.5)
    alert = find(app(), lambda n: n.get_role() == Atspi.Role.ALERT and n.get_name() == PROMPT)
    if alert is not None and showing(alert):
        problems.append("the prompt is still shown after F6 and Enter")
    if "<script" not in text_of(ed).lower() or text_of(ed) == before:
        problems.append("OK did not insert the head script: the editor reads %r" % text_of(ed)[:80])
    if not ed.get_state_set().contains(Atspi.StateType.FOCUSED):
        problems.append("the editor does not have the keyboard again after OK")


# ------------------------------------------------------------------ listen

def listen(path):
    out = open(path, "w", buffering=1)
    kinds = ("object:text-changed:insert", "object:text-changed:delete", "object:text-caret-moved",
             "object:text-selection-changed")

    def heard(event):
        line = "%s\t%d\t%r" % (event.type, event.detail1, event.any_data)
        try:
            # What a screen reader asks at once: the count, the caret, the
            # line and the word there.
            n = Atspi.Text.get_character_count(event.source)
            caret = Atspi.Text.get_caret_offset(event.source)
            Atspi.Text.get_string_at_offset(event.source, caret, Atspi.TextGranularity.LINE)
            Atspi.Text.get_string_at_offset(event.source, caret, Atspi.TextGranularity.WORD)
            Atspi.Text.get_text(event.source, max(0, caret - 40), min(n, caret + 40))
        except GLib.Error:
            pass
        out.write(line + "\n")
    listener = Atspi.EventListener.new(heard)
    for kind in kinds:
        listener.register(kind)
    out.write("listening\n")
    GLib.MainLoop().run()


def reads(want):
    want = want.replace("\\n", "\n")
    got = text_of(editor())
    if got != want:
        problems.append("the editor reads %r, not %r" % (got, want))


{"typing": lambda: typing(sys.argv[3]), "walk": walk, "prompt": prompt,
 "listen": lambda: listen(sys.argv[3]), "reads": lambda: reads(sys.argv[3])}[sys.argv[2]]()
for p in problems:
    print("accessibility: FAIL: " + p, file=sys.stderr)
sys.exit(1 if problems else 0)
