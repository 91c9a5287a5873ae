#!/usr/bin/env bash
# Shared set-up of play.sh and test.sh: install what is missing, then configure and build into build/.
# With --quiet (play.sh) a build with nothing to do prints nothing; once anything builds, or the
# build fails, its whole output is shown as it comes.
set -euo pipefail
quiet=0
[ "${1:-}" = "--quiet" ] && quiet=1

PACKAGES=(build-essential cmake pkg-config libsdl2-dev libsdl2-image-dev libcairo2-dev
          libvorbis-dev libstb-dev libgtest-dev libgmock-dev libbenchmark-dev)

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  if [ "$(id -u)" -eq 0 ]; then
    apt-get update -q && DEBIAN_FRONTEND=noninteractive apt-get install -y -q "${missing[@]}"
  elif command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then
    sudo apt-get update -q && sudo DEBIAN_FRONTEND=noninteractive apt-get install -y -q "${missing[@]}"
  else
    echo "Some packages are missing. Install them with:"
    echo "  sudo apt-get install ${missing[*]}"
    exit 1
  fi
fi

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
jobs="$(nproc 2>/dev/null || echo 2)"
cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
if [ "$quiet" -eq 0 ]; then
  cmake --build "$root/build" -j "$jobs"
else
  # Lines that only say a target is up to date are held back until some line says more.
  cmake --build "$root/build" -j "$jobs" 2>&1 | awk '
    !shown && /^\[ *[0-9]+%\] Built target |^Consolidate compiler generated dependencies/ {
      held = held $0 "\n"; next
    }
    !shown { printf "%s", held; shown = 1 }
    { print; fflush() }'
fi
