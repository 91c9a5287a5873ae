#!/usr/bin/env bash
# Installs what is missing, builds, runs the whole test suite and ends with "N passed, N failed".
set -uo pipefail
root="$(cd "$(dirname "$0")" && pwd)"
"$root/scripts/setup.sh" --test || { echo "0 passed, 1 failed"; exit 1; }
# Twice as many tests as cores at once: the tests of the real window and of the page wait on the
# clock and the display for much of their time.
jobs=$((2 * $(nproc 2>/dev/null || echo 1)))
log="$root/build/ctest.log"
(cd "$root/build" && ctest --output-on-failure -j "$jobs" "$@") 2>&1 | tee "$log"
status=${PIPESTATUS[0]}
"$root/scripts/ctest_summary.sh" "$log" || status=1
exit "$status"
