#!/usr/bin/env bash
# The Windows build, into build-windows/: the tool chain and libraries (scripts/windows/setup.sh),
# then the game cross-compiled with the data of the native build in build/ (built first when it
# is not there), gathered in build-windows/Gobblox/ and zipped as build-windows/Gobblox-VERSION-windows.zip.
# Exits 3 when the tool chain cannot be installed here; any other failure is a failure.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
out="$root/build-windows"
mkdir -p "$out"
# The setup's own status (3: no tool chain here) is this script's, with its log shown.
"$root/scripts/windows/setup.sh" >"$out/setup.log" 2>&1 || {
  status=$?
  cat "$out/setup.log"
  exit "$status"
}
jobs="$(nproc 2>/dev/null || echo 2)"
if [ ! -f "$root/build/data/.stamp" ]; then
  [ -f "$root/build/CMakeCache.txt" ] ||
    cmake -S "$root" -B "$root/build" -DGOBBLOX_BUILD_TESTS=OFF >/dev/null
  cmake --build "$root/build" -j "$jobs" --target assets
fi
GOBBLOX_WINDOWS_PREFIX="$("$root/scripts/windows/setup.sh" --prefix)"
export GOBBLOX_WINDOWS_PREFIX
cmake -S "$root" -B "$out" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64.cmake" \
  -DCMAKE_BUILD_TYPE=Release -DGOBBLOX_NATIVE_DATA="$root/build/data" >/dev/null
cmake --build "$out" -j "$jobs"
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$out/CMakeCache.txt")
zip_file="$out/Gobblox-$version-windows.zip"
rm -f "$zip_file"
# The same files give the same zip: names in order, every time stamp the licence's.
(cd "$out" && find Gobblox -exec touch -h -r "$root/LICENSE" {} + &&
  find Gobblox -print | LC_ALL=C sort | zip -q -X -9 -@ "$zip_file")
echo "$zip_file"
