#!/usr/bin/env bash
# Builds the libFuzzer targets (clang, -DGOBBLOX_FUZZ=ON, in build-fuzz/) and runs each for a
# number of inputs; prints runs and crashes per target. Not part of ./test.sh.
#
#   scripts/fuzz.sh [RUNS] [TARGET...]     RUNS defaults to 100000; targets default to all
#   KEEP=1 scripts/fuzz.sh ...             also merges new coverage into the seed corpus
#
# Each target starts from its seeds in tests/fuzz/corpus/<reader>/, with the boundary values and
# keywords of tests/fuzz/dict/<reader>.dict, and grows a work corpus in build-fuzz/corpus/<reader>/;
# a crashing input lands in build-fuzz/crashes/<reader>/.
set -uo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
runs="${1:-100000}"
shift || true
build="$root/build-fuzz"
all=(state level text script command_line wav ogg png solutions window room_code room_pack)
[ $# -gt 0 ] && targets=("$@") || targets=("${all[@]}")

CC=clang CXX=clang++ cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DGOBBLOX_FUZZ=ON >/dev/null || exit 1
cmake --build "$build" -j6 --target "${targets[@]/#/fuzz_}" >/dev/null || exit 1

failed=0
for t in "${targets[@]}"; do
  seeds="$root/tests/fuzz/corpus/$t"
  work="$build/corpus/$t"
  crashes="$build/crashes/$t"
  mkdir -p "$work" "$crashes"
  log="$build/fuzz_$t.log"
  dict=()
  [ -f "$root/tests/fuzz/dict/$t.dict" ] && dict=(-dict="$root/tests/fuzz/dict/$t.dict")
  # A reader must stay within 2 GB and answer each input within 10 s.
  "$build/tests/fuzz/fuzz_$t" -runs="$runs" -rss_limit_mb=2048 -timeout=10 -max_len=65536 \
    -print_final_stats=1 -artifact_prefix="$crashes/" "${dict[@]}" "$work" "$seeds" >"$log" 2>&1
  status=$?
  done_runs=$(grep -oE 'stat::number_of_executed_units: *[0-9]+' "$log" | grep -oE '[0-9]+$')
  found=$(find "$crashes" -type f | wc -l)
  echo "fuzz_$t: ${done_runs:-?} runs, exit $status, $found crash files in $crashes"
  [ "$status" -eq 0 ] && [ "$found" -eq 0 ] || failed=1
  if [ "${KEEP:-0}" = 1 ]; then
    "$build/tests/fuzz/fuzz_$t" -merge=1 -max_len=65536 "$seeds" "$work" >>"$log" 2>&1
  fi
done
exit "$failed"
