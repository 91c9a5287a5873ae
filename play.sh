#!/usr/bin/env bash
# Installs what is missing, builds (quietly when there is nothing to build), and starts the game.
# Extra arguments go to the game.
set -euo pipefail
root="$(cd "$(dirname "$0")" && pwd)"
"$root/scripts/setup.sh" --quiet
exec "$root/build/gobblox" "$@"
