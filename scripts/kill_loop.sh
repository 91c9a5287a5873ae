#!/usr/bin/env bash
# Kills the real binary while it saves, N times (default 1000), checking after every kill that
# the save loads whole and that the next start leaves no temporary file (the suite's kill test,
# with more kills). Needs a build in build/.
#
#   scripts/kill_loop.sh [N]
set -uo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
GOBBLOX_KILLS="${1:-1000}" "$root/build/test_e2e" --gtest_filter='KillWhileSaving.*' | \
  grep -E 'kills|PASSED|FAILED|Failure|seed'
exit "${PIPESTATUS[0]}"
