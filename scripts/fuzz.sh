#!/usr/bin/env bash
# Builds the libFuzzer targets (clang, -DGOBBLOX_FUZZ=ON, in build-fuzz/) and runs each for a
# number of inputs; prints runs and crashes per target. The suite runs it too (the Fuzz.Targets
# test: a few thousand inputs a target, from the seeds alone).
#
#   scripts/fuzz.sh [RUNS] [TARGET...]     RUNS defaults to 100000; targets default to all
#   KEEP=1 scripts/fuzz.sh ...             also merges new coverage into the seed corpus
#   FUZZ_BUILD=DIR                         builds into DIR instead of build-fuzz/
#   FUZZ_FRESH=1                           starts each target from its seeds alone (no work corpus
#                                          of earlier runs) with a fixed seed, as the suite does
#   scripts/fuzz.sh --build-only           builds every target and runs none
#
# Each target starts from its seeds in tests/fuzz/corpus/<reader>/, with the boundary values and
# keywords of tests/fuzz/dict/<reader>.dict, and grows a work corpus in build-fuzz/corpus/<reader>/;
# a crashing input lands in build-fuzz/crashes/<reader>/. Exit status 77: no clang here.
set -uo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build_only=0
[ "${1:-}" = "--build-only" ] && { build_only=1; shift; }
runs="${1:-100000}"
shift || true
build="${FUZZ_BUILD:-$root/build-fuzz}"
all=()
for src in "$root"/tests/fuzz/fuzz_*.cpp; do
  name="$(basename "$src" .cpp)"
  all+=("${name#fuzz_}")
done
[ $# -gt 0 ] && targets=("$@") || targets=("${all[@]}")

if ! command -v clang++ >/dev/null 2>&1; then
  echo "fuzz.sh: no clang++ on this machine (Debian's clang package): the fuzz targets are not built"
  exit 77
fi
if ! CC=clang CXX=clang++ cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
       -DGOBBLOX_FUZZ=ON -DGOBBLOX_SANITIZE=OFF >"$build.configure.log" 2>&1; then
  cat "$build.configure.log"
  exit 1
fi
if ! cmake --build "$build" -j6 --target "${targets[@]/#/fuzz_}" >"$build/build.log" 2>&1; then
  grep -E 'error|Error' "$build/build.log" | head -40
  echo "fuzz.sh: the fuzz targets do not build ($build/build.log)"
  exit 1
fi
[ "$build_only" = 1 ] && exit 0

failed=0
for t in "${targets[@]}"; do
  seeds="$root/tests/fuzz/corpus/$t"
  work="$build/corpus/$t"
  crashes="$build/crashes/$t"
  seed=()
  # The suite's runs are the same on every machine: a fixed seed from the seeds alone.
  [ "${FUZZ_FRESH:-0}" = 1 ] && { rm -rf "$work"; seed=(-seed=1); }
  mkdir -p "$work" "$crashes"
  log="$build/fuzz_$t.log"
  dict=()
  [ -f "$root/tests/fuzz/dict/$t.dict" ] && dict=(-dict="$root/tests/fuzz/dict/$t.dict")
  before=$(find "$crashes" -type f | wc -l)
  # A reader must stay within 2 GB and answer each input within 10 s.
  "$build/tests/fuzz/fuzz_$t" -runs="$runs" -rss_limit_mb=2048 -timeout=10 -max_len=65536 \
    -print_final_stats=1 -artifact_prefix="$crashes/" "${seed[@]}" "${dict[@]}" "$work" "$seeds" >"$log" 2>&1
  status=$?
  done_runs=$(grep -oE 'stat::number_of_executed_units: *[0-9]+' "$log" | grep -oE '[0-9]+$')
  found=$(($(find "$crashes" -type f | wc -l) - before))
  echo "fuzz_$t: ${done_runs:-?} runs, exit $status, $found new crash files in $crashes"
  if [ "$status" -ne 0 ] || [ "$found" -ne 0 ]; then
    failed=1
    grep -E -A12 'ERROR|runtime error|check failed|Test unit written' "$log" | head -40
  fi
  if [ "${KEEP:-0}" = 1 ]; then
    "$build/tests/fuzz/fuzz_$t" -merge=1 -max_len=65536 "$seeds" "$work" >>"$log" 2>&1
  fi
done
exit "$failed"
