#!/usr/bin/env bash
# The whole suite under AddressSanitizer and UndefinedBehaviorSanitizer (every report ends the
# run), in a build folder of its own: configures and builds it, runs ctest, and ends with
# "N passed, N failed" and the time taken.
#
#   scripts/check_sanitizers.sh [BUILD_DIR] [CTEST_ARGS...]     BUILD_DIR defaults to build-asan/
#   GOBBLOX_JOBS=N scripts/check_sanitizers.sh                builds with N jobs (default: every core)
set -uo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build-asan}"
shift || true
start=$(date +%s)
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DGOBBLOX_SANITIZE=ON >/dev/null || exit 1
cmake --build "$build" -j "${GOBBLOX_JOBS:-$(nproc 2>/dev/null || echo 2)}" >"$build/sanitized-build.log" 2>&1 || {
  grep -E 'error' "$build/sanitized-build.log" | head -40
  echo "check_sanitizers.sh: the sanitized build fails ($build/sanitized-build.log)"
  exit 1
}
# The web and Wine tests run the tree's page and Windows build: bring them up to date first, as
# ./test.sh does (GOBBLOX_TEST_WEB=0 and GOBBLOX_TEST_WINDOWS=0 leave them out). A stale page
# failed the new page tests here.
if [ "${GOBBLOX_TEST_WEB:-1}" != 0 ] && ! "$root/scripts/web/build.sh" >"$build/web-build.log" 2>&1; then
  echo "check_sanitizers.sh: no up-to-date browser build ($build/web-build.log); its tests say why"
fi
if [ "${GOBBLOX_TEST_WINDOWS:-1}" != 0 ] &&
  ! "$root/scripts/windows/build.sh" >"$build/windows-build.log" 2>&1; then
  echo "check_sanitizers.sh: no up-to-date Windows build ($build/windows-build.log); its tests say why"
fi
log="$build/ctest.log"
# As test.sh does: twice as many tests as cores, since many wait on the clock.
(cd "$build" && ctest --output-on-failure -j "$((2 * $(nproc 2>/dev/null || echo 1)))" "$@") >"$log" 2>&1
status=$?
grep -A30 'The following tests FAILED' "$log"
"$root/scripts/ctest_summary.sh" "$log" "(sanitized, $(( $(date +%s) - start )) s)" || status=1
exit "$status"
