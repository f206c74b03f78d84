#!/usr/bin/env bash
# Installs the build into a fresh prefix as `cmake --install` does for a user
# or a packager, and checks what the desktop finds there: the program, its
# menu entry, icon, metainfo and man page, each valid by the desktop's own
# validators and naming one another rightly. The installed program's options
# are run with no display at all.
# Arguments: the build folder, the project's version, the desktop id.
set -euo pipefail

BUILD="$1" VERSION="$2" ID="$3"
# shellcheck source=scripts/require.sh
. "$(dirname "$0")/../../scripts/require.sh"
require cmake desktop-file-validate appstreamcli zcat file
P="$(mktemp -d)"
trap 'rm -rf "$P"' EXIT
failures=0
fail() { echo "install: FAIL: $*" >&2; failures=$((failures + 1)); }

cmake --install "$BUILD" --prefix "$P" >"$P.log" 2>&1 || { cat "$P.log" >&2; rm -f "$P.log"; exit 1; }
rm -f "$P.log"

DESKTOP="$P/share/applications/$ID.desktop"
METAINFO="$P/share/metainfo/$ID.metainfo.xml"
for f in bin/tagwright "share/applications/$ID.desktop" "share/metainfo/$ID.metainfo.xml" \
  "share/icons/hicolor/scalable/apps/$ID.svg" share/man/man1/tagwright.1.gz share/doc/tagwright/copyright; do
  [ -f "$P/$f" ] || fail "$f is not installed"
done
[ -x "$P/bin/tagwright" ] || fail "bin/tagwright is not executable"

# Each bitmap icon is drawn at the size its folder names.
for size in 16 24 32 48 64 128 256; do
  png="$P/share/icons/hicolor/${size}x${size}/apps/$ID.png"
  if [ ! -f "$png" ]; then fail "no ${size}x${size} icon"; continue; fi
  file "$png" | grep -q "PNG image data, $size x $size," || fail "${size}x${size} icon is $(file -b "$png")"
done

desktop-file-validate "$DESKTOP" || fail "desktop-file-validate rejects the menu entry"
appstreamcli validate --no-net "$METAINFO" >"$P/as.log" 2>&1 || { cat "$P/as.log" >&2; fail "appstreamcli rejects the metainfo"; }

# The entry hands the program one file, for the types it edits, and names
# the icon that is installed.
key() { sed -n "s/^$1=//p" "$DESKTOP"; }
[ "$(key Name)" = "Tagwright" ] || fail "Name is '$(key Name)'"
[ "$(key Exec)" = "tagwright %f" ] || fail "Exec is '$(key Exec)'"
[ "$(key MimeType)" = "text/html;text/plain;" ] || fail "MimeType is '$(key MimeType)'"
[ "$(key Icon)" = "$ID" ] || fail "Icon '$(key Icon)' is not the installed icon $ID"
grep -qi "html" <<<"$(key GenericName) $(key Comment)" || fail "GenericName and Comment do not say it edits HTML"
grep -q "<launchable type=\"desktop-id\">$ID.desktop</launchable>" "$METAINFO" || fail "metainfo launches no $ID.desktop"
grep -q "<release version=\"$VERSION\"" "$METAINFO" || fail "metainfo's release is not $VERSION"
grep -q "<project_license>GPL-3.0-or-later</project_license>" "$METAINFO" || fail "metainfo names no licence"
# No address the project does not have: no web site, no mail.
! grep -qiE "https?://|@[a-z0-9.-]+\.[a-z]" "$METAINFO" "$DESKTOP" || fail "an address nobody owns is installed"
grep -q "^License: GPL-3.0-or-later" "$P/share/doc/tagwright/copyright" || fail "the copyright file names no licence"
zcat "$P/share/man/man1/tagwright.1.gz" | grep -q '^\.TH TAGWRIGHT 1 .*"Tagwright '"$VERSION"'"' || fail "man page is not for $VERSION"

# The options answer without a display: run as over a remote shell.
run() { env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$P/bin/tagwright" "$@" >"$P/out" 2>"$P/err"; }
status=0; run --version || status=$?
[ "$status" -eq 0 ] && [ "$(cat "$P/out")" = "Tagwright $VERSION" ] && [ ! -s "$P/err" ] ||
  fail "--version: status $status, printed '$(cat "$P/out")' '$(cat "$P/err")'"
status=0; run --help || status=$?
[ "$status" -eq 0 ] && head -1 "$P/out" | grep -qx "Usage: tagwright \[FILE\]" && [ ! -s "$P/err" ] ||
  fail "--help: status $status, printed '$(head -1 "$P/out")'"
for bad in --bogus "-x" "a.htm b.htm"; do
  # shellcheck disable=SC2086
  status=0; run $bad || status=$?
  [ "$status" -eq 2 ] && [ ! -s "$P/out" ] && [ "$(wc -l <"$P/err")" -eq 1 ] && grep -q "^tagwright: .*usage: tagwright" "$P/err" ||
    fail "'$bad': status $status, stderr '$(cat "$P/err")'"
done

[ "$failures" -eq 0 ] || exit 1
echo "install: passed"
