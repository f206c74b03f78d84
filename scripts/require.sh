# Sourced: `require CMD...` stops the script at once when a command it needs
# is missing, naming it and the Debian package that brings it
# (scripts/tools.list), rather than failing later with a misleading symptom.
tools_list="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/tools.list"

# The package of a command, from the list; empty when it is not listed.
package_of() { awk -v c="$1" '$1 == c { print $2; exit }' "$tools_list"; }

require() {
  local cmd pkg missing=0
  for cmd in "$@"; do
    pkg="$(package_of "$cmd")"
    if [ -z "$pkg" ]; then
      echo "require: $cmd is not in scripts/tools.list; add it with its package" >&2
      missing=1
    elif ! command -v "$cmd" >/dev/null 2>&1; then
      echo "missing command: $cmd (Debian package $pkg; bash scripts/install-deps.sh installs it)" >&2
      missing=1
    fi
  done
  [ "$missing" = 0 ] || exit 1
}
