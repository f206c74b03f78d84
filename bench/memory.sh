#!/usr/bin/env bash
# Resident memory of the real program, offscreen: started empty, and started
# with a page of the editor's capacity (16 MiB, CR LF line ends) which it
# opens and paints. Prints both and judges the growth against four times the
# file's size.   bench/memory.sh PROGRAM
# Exits 1 when the target is missed.
set -euo pipefail
app="$(realpath "$1")"
work="$(mktemp -d)"
trap 'kill "${pid:-}" 2>/dev/null || true; rm -rf "$work"' EXIT
python3 - "$work/page.htm" <<'PY'
import sys
cap = 16 * 1024 * 1024 - 4096
words = "the page editor table with a link to our new products and services for everyone".split()
out, i = [], 0
size = 0
while size < cap:
    line = "<p>" + " ".join(words[(i + k) % len(words)] for k in range(5 + i % 30)) + "</p>\r\n"
    out.append(line)
    size += len(line)
    i += 1
open(sys.argv[1], "w", newline="").write("".join(out)[:cap])
PY
# resident KIB: the program's resident set once it has settled.
resident() {
  QT_QPA_PLATFORM=offscreen "$app" "$@" >/dev/null 2>&1 &
  pid=$!
  sleep 4
  awk '/^VmRSS:/ { print $2 }' "/proc/$pid/status"
  kill "$pid"
  wait "$pid" 2>/dev/null || true
}
empty=$(resident)
loaded=$(resident "$work/page.htm")
bytes=$(stat -c %s "$work/page.htm")
growth=$(( loaded * 1024 - empty * 1024 ))
mib() { python3 -c "print(f'{$1 / 1048576:.1f} MiB')"; }
echo "resident memory: empty program $(mib $((empty * 1024))), after a $(mib "$bytes") load $(mib $((loaded * 1024)))"
ratio=$(python3 -c "print(f'{$growth / $bytes:.2f}')")
if [ "$growth" -le $(( 4 * bytes )) ]; then
  echo "  met     growth <= 4 x the file's size: $(mib "$growth") = $ratio x"
else
  echo "  MISSED  growth <= 4 x the file's size: $(mib "$growth") = $ratio x"
  exit 1
fi
