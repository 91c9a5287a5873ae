#!/bin/sh
# Runs a command on a virtual X display of its own, and ends the display after it:
#   tests/support/virtual_display.sh WIDTHxHEIGHTxDEPTH COMMAND [ARGUMENT...]
# The X server picks a free display number itself (-displayfd), so runs started at the same time
# never meet on one display (xvfb-run -a guesses a number from the lock files before its server
# starts, and on a busy machine a run could reach another run's server and be refused there).
# The status is the command's; 1 when no server could be started.
set -u
screen=$1
shift
dir=$(mktemp -d "${TMPDIR:-/tmp}/virtual-display.XXXXXX") || exit 1
server=
trap 'if [ -n "$server" ]; then kill "$server" 2>/dev/null; wait "$server" 2>/dev/null; fi; rm -rf "$dir"' EXIT
export XAUTHORITY="$dir/Xauthority"
cookie=$(mcookie)
# The server takes every cookie in its file, whatever display it names; the command finds its
# own display's entry, added once the number is known.
xauth add :0 . "$cookie" 2>/dev/null
: >"$dir/display"
Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp -auth "$XAUTHORITY" 3>"$dir/display" \
  >"$dir/server.log" 2>&1 &
server=$!
# The number is written, with its newline, once the server takes connections.
until read -r number <"$dir/display"; do
  if ! kill -0 "$server" 2>/dev/null; then
    echo "the virtual display did not start:" >&2
    cat "$dir/server.log" >&2
    exit 1
  fi
  sleep 0.05
done
xauth add ":$number" . "$cookie" 2>/dev/null
DISPLAY=":$number" "$@"
