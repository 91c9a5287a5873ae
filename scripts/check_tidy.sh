#!/usr/bin/env bash
# Runs clang-tidy (.clang-tidy at the top) over every C++ file of src/ and tools/ that the build
# compiles, several files at a time; fails on any finding. Needs BUILD/compile_commands.json (the
# build folder is the first argument, build/ by default). Exit 77 (a skip for CTest) when
# clang-tidy is not installed. GOBBLOX_TIDY_JOBS sets how many run at once.
#
# A file that passed is not checked again while nothing it was built from under this tree has
# changed (its own text, the project headers the compiler listed for it, its compile command with
# the tree's and build's folders left out, .clang-tidy and the tool's version): BUILD/tidy-passed/
# keeps the keys of the files that passed in this build, and scripts/tidy-passed.txt, kept in the
# repository, those of the last --record, so that a fresh clone checks only what changed since.
# --all checks every file; --record checks what changed and, when nothing has a finding, writes
# every file's key into scripts/tidy-passed.txt (run it before a commit that changes the code).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
all=0
record=0
while [ $# -gt 0 ]; do
  case "$1" in
    --all) all=1 ;;
    --record) record=1 ;;
    *) break ;;
  esac
  shift
done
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

# The keys of the files that passed: in this build, and at the last --record.
cache="$build/tidy-passed"
mkdir -p "$cache"
baseline="$root/scripts/tidy-passed.txt"
declare -A recorded=()
if [ -f "$baseline" ]; then
  while read -r name key; do
    case "$name" in '#'* | '') continue ;; esac
    recorded["$name"]="$key"
  done <"$baseline"
fi
common="$("$tool" --version; cat "$root/.clang-tidy")"
todo=()
keys=()
total=0
out="$(mktemp -d)"
db="$(mktemp -d)"
trap 'rm -rf "$out" "$db"' EXIT

# Each compile command as folder, file, command and output (CMake writes one entry a file, with
# absolute paths). A unity batch (the build compiles several files as one) stands for each file it
# includes, with the batch's command on that file alone: clang-tidy checks every file on its own.
entries() {
  awk '
    /^ *"directory": / { sub(/^ *"directory": "/, ""); sub(/",? *$/, ""); dir = $0 }
    /^ *"command": / { sub(/^ *"command": "/, ""); sub(/",? *$/, ""); command = $0 }
    /^ *"file": / {
      sub(/^ *"file": "/, ""); sub(/",? *$/, "")
      output = command; sub(/.* -o /, "", output); sub(/ .*/, "", output)
      print dir "\t" $0 "\t" command "\t" output
    }' "$commands" | while IFS=$'\t' read -r dir file command output; do
    case "$file" in
      */Unity/unity_*)
        sed -n 's/^#include "\(.*\)"$/\1/p' "$file" | while read -r member; do
          printf '%s\t%s\t%s\t%s\n' "$dir" "$member" "${command//"$file"/"$member"}" "$output"
        done
        ;;
      *) printf '%s\t%s\t%s\t%s\n' "$dir" "$file" "$command" "$output" ;;
    esac
  done
}
entries >"$db/entries"
# clang-tidy's compile commands, without g++'s precompiled header, which clang cannot read: each
# file is checked on its own includes, as a build without the header compiles it.
awk -F'\t' '
  BEGIN { print "[" }
  {
    command = $3; gsub(/ -include [^ ]*cmake_pch\.hxx/, "", command); gsub(/ -Winvalid-pch/, "", command)
    printf "%s{\"directory\": \"%s\", \"command\": \"%s\", \"file\": \"%s\"}\n", (NR > 1 ? "," : ""), $1, command, $2
  }
  END { print "]" }' "$db/entries" >"$db/compile_commands.json"

# Each file of src/ and tools/ with its key: checked now unless that key passed before.
while IFS=$'\t' read -r _ file command output; do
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
  # The same sources give the same key in any clone and build folder.
  portable="${command//"$build"/@build@}"
  portable="${portable//"$root"/@root@}"
  name="${file#"$root"/}"
  key="$({
    printf '%s\n%s\n' "$common" "$portable"
    cat "$file"
    # What the build folder holds (a unity batch's list of includes, the precompiled header) names
    # the clone's folders and is left out: the sources it lists are in the list themselves.
    { tr ' \\' '\n\n' <"$deps" | grep "^$root/" | grep -v "^$build/" || true; } | sort -u | while read -r d; do
      if [ -f "$d" ]; then cat "$d"; fi
    done
  } | sha1sum | cut -d' ' -f1)"
  keys+=("$name $key")
  if [ "$all" -eq 0 ]; then
    if [ "${recorded[$name]:-}" = "$key" ]; then continue; fi
    if [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$key" ]; then continue; fi
  fi
  rm -f "$stamp"
  todo+=("$file"$'\t'"$stamp"$'\t'"$key")
done <"$db/entries"
if [ "$total" -eq 0 ]; then
  echo "no files of src/ or tools/ in $commands"
  exit 1
fi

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
if [ "$record" -eq 0 ] && [ ${#todo[@]} -gt 0 ]; then
  echo "scripts/check_tidy.sh --record ${build#"$root"/} keeps their keys for a fresh clone"
fi
if [ "$record" -eq 1 ]; then
  {
    echo "# Keys of the files of src/ and tools/ that passed clang-tidy: scripts/check_tidy.sh --record"
    printf '%s\n' "${keys[@]}" | sort
  } >"$baseline"
  echo "recorded ${#keys[@]} keys in ${baseline#"$root"/}"
fi
