#!/usr/bin/env bash
# Runs clang-tidy (.clang-tidy at the top) over every C++ file of src/ and tools/ that the build
# compiles, several files at a time; fails on any finding. Needs BUILD/compile_commands.json (the
# build folder is the first argument, build/ by default). Exit 77 (a skip for CTest) when
# clang-tidy is not installed. GOBBLOX_TIDY_JOBS sets how many run at once.
#
# A file that passed is not checked again while nothing it was built from under this tree has
# changed (its own text, the project headers the compiler listed for it, its compile command,
# .clang-tidy and the tool's version): BUILD/tidy-passed/ keeps those keys. --all checks every file.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
all=0
if [ "${1:-}" = "--all" ]; then
  all=1
  shift
fi
build="$(cd "${1:-$root/build}" && pwd)"
tool="${CLANG_TIDY:-clang-tidy}"
if ! command -v "$tool" >/dev/null 2>&1; then
  echo "clang-tidy is not installed: the static analysis is skipped"
  exit 77
fi
commands="$build/compile_commands.json"
if [ ! -f "$commands" ]; then
  echo "no $commands: configure the build first"
  exit 1
fi
jobs="${GOBBLOX_TIDY_JOBS:-$(nproc 2>/dev/null || echo 2)}"
[ "$jobs" -gt 6 ] && jobs=6

# Each file of src/ and tools/ that the compile commands name (CMake writes one entry a file, with
# absolute paths) with its command and the compiler's list of what it includes.
cache="$build/tidy-passed"
mkdir -p "$cache"
common="$("$tool" --version; cat "$root/.clang-tidy")"
todo=()
total=0
while IFS=$'\t' read -r file command output; do
  case "$file" in "$root"/src/* | "$root"/tools/*) ;; *) continue ;; esac
  [ -f "$file" ] || continue  # gone since the build was configured
  total=$((total + 1))
  deps="$build/$output.d"
  stamp="$cache/$(printf '%s' "$file" | sha1sum | cut -d' ' -f1)"
  if [ ! -f "$deps" ]; then
    # Without the compiler's list (a build not made yet, or a generator that keeps none) a pass
    # could not be trusted later: such a file is always checked.
    rm -f "$stamp"
    todo+=("$file"$'\t'"$stamp"$'\t')
    continue
  fi
  key="$({
    printf '%s\n%s\n' "$common" "$command"
    cat "$file"
    { tr ' \\' '\n\n' <"$deps" | grep "^$root/" || true; } | sort -u | while read -r d; do
      if [ -f "$d" ]; then cat "$d"; fi
    done
  } | sha1sum | cut -d' ' -f1)"
  if [ "$all" -eq 0 ] && [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$key" ]; then continue; fi
  rm -f "$stamp"
  todo+=("$file"$'\t'"$stamp"$'\t'"$key")
done < <(awk '
  /^ *"command": / { sub(/^ *"command": "/, ""); sub(/",? *$/, ""); command = $0 }
  /^ *"file": / {
    sub(/^ *"file": "/, ""); sub(/",? *$/, "")
    output = command; sub(/.* -o /, "", output); sub(/ .*/, "", output)
    print $0 "\t" command "\t" output
  }' "$commands")
if [ "$total" -eq 0 ]; then
  echo "no files of src/ or tools/ in $commands"
  exit 1
fi

out="$(mktemp -d)"
db="$(mktemp -d)"
trap 'rm -rf "$out" "$db"' EXIT
# The compile commands without g++'s precompiled header, which clang cannot read: each file is
# checked on its own includes, as a build without the header compiles it.
sed -E 's# -include [^ ]*cmake_pch\.hxx##g; s# -Winvalid-pch##g' "$commands" >"$db/compile_commands.json"
# One file: its findings into the output folder, or, when it has none, its key into the cache.
check_one() {
  local file stamp key log
  IFS=$'\t' read -r file stamp key <<<"$1"
  log="$out/$(basename "$stamp")"
  if "$tool" -p "$db" --quiet "$file" >"$log" 2>"$log.err" &&
    ! grep -q ': \(warning\|error\):' "$log"; then
    if [ -n "$key" ]; then printf '%s' "$key" >"$stamp"; fi
    rm -f "$log" "$log.err"
  else
    cat "$log.err" >>"$log"
  fi
}
export -f check_one
export tool db out
if [ ${#todo[@]} -gt 0 ]; then
  printf '%s\0' "${todo[@]}" | xargs -0 -P "$jobs" -I{} bash -c 'check_one "$1"' _ {}
fi
failed=$(find "$out" -name '*' -type f ! -name '*.err' | wc -l)
if [ "$failed" -gt 0 ]; then
  # A header's finding is reported by every file that includes it: once is enough.
  found="$(cat "$out"/* | grep ': \(warning\|error\):' | sort -u || true)"
  if [ -n "$found" ]; then echo "$found"; else cat "$out"/*; fi
  echo "clang-tidy: $failed of $total files of src/ and tools/ have findings"
  exit 1
fi
echo "$total files of src/ and tools/ pass clang-tidy (${#todo[@]} checked now, the rest unchanged)"
