#!/usr/bin/env bash
# Runs a test program as an ordinary user: root may create files in any
# folder, so what happens where it may not is only seen this way.
# Exit status 77 (skipped) where no ordinary user can run it.
set -euo pipefail
if [ "$(id -u)" -ne 0 ]; then exec "$@"; fi
# shellcheck source=scripts/require.sh
. "$(dirname "$0")/../../scripts/require.sh"
require setpriv
as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
"${as_user[@]}" test -x "$1" || { echo "an ordinary user cannot run $1" >&2; exit 77; }
export HOME=/tmp XDG_RUNTIME_DIR=
exec "${as_user[@]}" "$@"
