#!/usr/bin/env bash
# The browser build, into build-web/: the tool chain and libraries (scripts/web/setup.sh), the
# test driver (npm ci in tests/web), then emcmake on the data of the native build in build/.
# Exits 3 when the tool chain cannot be installed here; any other failure is a failure.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
# The setup's own status (3: no tool chain here) is this script's, with its log shown.
"$root/scripts/web/setup.sh" >"$root/build/web-setup.log" 2>&1 || {
  status=$?
  cat "$root/build/web-setup.log"
  exit "$status"
}
if [ ! -d "$root/tests/web/node_modules/puppeteer-core" ] ||
  [ "$root/tests/web/package-lock.json" -nt "$root/tests/web/node_modules/.package-lock.json" ]; then
  (cd "$root/tests/web" && npm ci --no-audit --no-fund --loglevel=error) || {
    echo "scripts/web/build.sh: npm could not install puppeteer-core for the browser tests"
    exit 3
  }
fi
export NODE_PATH=/usr/share/nodejs
jobs="$(nproc 2>/dev/null || echo 2)"
emcmake cmake -S "$root" -B "$root/build-web" -DCMAKE_BUILD_TYPE=Release \
  -DGOBBLOX_NATIVE_DATA="$root/build/data" >/dev/null
cmake --build "$root/build-web" -j "$jobs"
