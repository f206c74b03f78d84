#!/usr/bin/python3
# Prints the texts the running program shows, one per line as "role<TAB>text",
# read from the desktop's accessibility bus as a screen reader reads them.
# Argument: the application's name on that bus.
import sys

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402


def texts(node, out):
    role = node.get_role_name()
    name = node.get_name() or ""
    if "Text" in node.get_interfaces():
        name = Atspi.Text.get_text(node, 0, Atspi.Text.get_character_count(node))
    out.append("%s\t%s" % (role, name))
    for i in range(node.get_child_count()):
        child = node.get_child_at_index(i)
        if child is not None:
            texts(child, out)


def main():
    app_name = sys.argv[1]
    desktop = Atspi.get_desktop(0)
    out = []
    for i in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(i)
        if app is not None and app.get_name() == app_name:
            texts(app, out)
    print("\n".join(out))


main()
