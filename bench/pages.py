#!/usr/bin/env python3
"""The benches' pages, the same bytes every time: 32 000 bytes (under the
load limit) of headings, paragraphs long enough to wrap, lists and a table
(page32k.htm); its body repeated to 16 MiB less room for typed keys
(page16m.htm); words on one line of 1 MiB and of 4 MiB (line1m.htm,
line4m.htm).
    bench/pages.py FOLDER [NAME...]   (all of them when no name is given)"""
import random
import sys

folder, wanted = sys.argv[1], set(sys.argv[2:])
random.seed(23)
words = "the of and page table list item heading link image form input value colour width border".split()


def sentence(n):
    return " ".join(random.choice(words) for _ in range(n)).capitalize() + "."


def write(name, data):
    if not wanted or name in wanted:
        with open(f"{folder}/{name}", "wb") as f:
            f.write(data)


out = ["<html>", "<head><title>Page</title></head>", "<body>"]
while sum(len(l) + 2 for l in out) < 32000 - 200:
    out += [f"<h2>{sentence(4)}</h2>", f"<p>{sentence(40)}</p>", "<ul>",
            *[f"<li>{sentence(6)}</li>" for _ in range(3)], "</ul>",
            "<table border=1><tr><td>" + sentence(3) + "</td><td>" + sentence(3) + "</td></tr></table>"]
out += ["</body>", "</html>"]
page = ("\r\n".join(out) + "\r\n").encode("ascii")[:32000]
write("page32k.htm", page)
body = ("\r\n".join(out[3:-2]) + "\r\n").encode("ascii")
text = bytearray(page)
while len(text) + len(body) < (16 << 20) - 4096:
    text += body
write("page16m.htm", bytes(text))
for name, size in (("line1m.htm", 1 << 20), ("line4m.htm", 4 << 20)):
    line = bytearray()
    while len(line) < size:
        line += (sentence(12) + " ").encode("ascii")
    write(name, bytes(line[:size]))
