#!/usr/bin/env bash
# Builds the Debian package from the build folder as `cpack -G DEB` does, and
# checks it: the files in their places, the version, and dependencies that
# were worked out from the binary's own libraries.
# Arguments: the build folder, the project's version, the desktop id.
set -euo pipefail

BUILD="$1" VERSION="$2" ID="$3"
# shellcheck source=scripts/require.sh
. "$(dirname "$0")/../../scripts/require.sh"
require cpack dpkg-deb dpkg-shlibdeps
OUT="$(mktemp -d)"
trap 'rm -rf "$OUT"' EXIT
failures=0
fail() { echo "package: FAIL: $*" >&2; failures=$((failures + 1)); }

(cd "$OUT" && cpack -G DEB --config "$BUILD/CPackConfig.cmake" -B "$OUT" >cpack.log 2>&1) ||
  { cat "$OUT/cpack.log" >&2; exit 1; }
DEB="$(ls "$OUT"/tagwright_*.deb)"
[ "$(basename "$DEB")" = "tagwright_${VERSION}_$(dpkg --print-architecture).deb" ] || fail "package is $(basename "$DEB")"

dpkg-deb -c "$DEB" | awk '{print $NF}' | sed 's|^\./|/|' >"$OUT/contents"
for f in /usr/bin/tagwright "/usr/share/applications/$ID.desktop" "/usr/share/metainfo/$ID.metainfo.xml" \
  "/usr/share/icons/hicolor/scalable/apps/$ID.svg" "/usr/share/icons/hicolor/48x48/apps/$ID.png" \
  "/usr/share/icons/hicolor/128x128/apps/$ID.png" /usr/share/man/man1/tagwright.1.gz \
  /usr/share/doc/tagwright/copyright; do
  grep -qx -- "$f" "$OUT/contents" || fail "the package holds no $f"
done

[ "$(dpkg-deb -f "$DEB" Package)" = "tagwright" ] || fail "package name is $(dpkg-deb -f "$DEB" Package)"
[ "$(dpkg-deb -f "$DEB" Version)" = "$VERSION" ] || fail "version is $(dpkg-deb -f "$DEB" Version)"
# Versioned entries for the libraries the binary links come only from the
# shared-library tools; a hand-written list would not carry them.
depends="$(dpkg-deb -f "$DEB" Depends)"
names="$(tr ',' '\n' <<<"$depends" | sed 's/^ *//; s/ .*//')"
for lib in libc6 libqt6core6 libqt6gui6 libqt6widgets6 libstdc++6 libx11-6 libtidy5deb1; do
  grep -qxF -- "$lib" <<<"$names" || fail "Depends lacks $lib: $depends"
done
grep -qE "libqt6widgets6 \(>= [0-9.]+\)" <<<"$depends" || fail "Depends has no worked-out versions: $depends"

[ "$failures" -eq 0 ] || exit 1
echo "package: passed"
