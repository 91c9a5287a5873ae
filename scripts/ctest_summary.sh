#!/usr/bin/env bash
# Turns ctest's closing line in a log into "N passed, N failed" (with an optional tail, such as
# "(sanitized, 90 s)"), and fails when the log has no such line: a run that never got to its
# summary did not pass.
#
#   scripts/ctest_summary.sh LOG [TAIL]
set -uo pipefail
log="$1"
tail="${2:+ $2}"
summary=$(grep -E '[0-9]+% tests passed, [0-9]+ tests? failed out of [0-9]+' "$log" | tail -n 1)
if [ -z "$summary" ]; then
  echo "no ctest summary in $log" >&2
  echo "0 passed, 1 failed$tail"
  exit 1
fi
failed=$(sed -E 's/.* ([0-9]+) tests? failed out of ([0-9]+).*/\1/' <<<"$summary")
total=$(sed -E 's/.* ([0-9]+) tests? failed out of ([0-9]+).*/\2/' <<<"$summary")
echo "$((total - failed)) passed, $failed failed$tail"
