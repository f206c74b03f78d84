# Sourced first by the scripts that read the program through the
# accessibility bus, as `. a11y-session.sh "$0" "$@"`: the script runs again
# under a session bus of its own, with the accessibility bus's socket in a
# runtime folder of its own. The default place (~/.cache/at-spi/bus) is one
# that every run shares, and a run ending beside this one takes it.
if [ -z "${TW_OWN_SESSION_BUS:-}" ]; then
  XDG_RUNTIME_DIR="$(mktemp -d)"
  export XDG_RUNTIME_DIR
  TW_OWN_SESSION_BUS=1 dbus-run-session -- "$@" && status=0 || status=$?
  rm -rf "$XDG_RUNTIME_DIR"
  exit "$status"
fi
