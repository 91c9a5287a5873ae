#!/usr/bin/env bash
# Shared set-up of play.sh and test.sh: install what is missing, then configure and build into build/.
set -euo pipefail

PACKAGES=(build-essential cmake pkg-config libsdl2-dev libsdl2-image-dev libcairo2-dev
          libvorbis-dev libstb-dev libgtest-dev libgmock-dev libbenchmark-dev)

# With --test (from test.sh): the tools the suite uses to run the real window on a virtual display
# and to check the manual page, desktop entry and metadata. Without them those tests skip, so a
# machine that cannot install them still builds and runs the rest.
TEST_PACKAGES=()
if [ "${1:-}" = "--test" ]; then
  TEST_PACKAGES=(xvfb xauth groff-base desktop-file-utils appstream)
fi

missing_of() {
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || echo "$p"
  done
}

# Runs a command as root: directly, or through sudo when that needs no password.
as_root() {
  if [ "$(id -u)" -eq 0 ]; then
    "$@"
  elif command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then
    sudo "$@"
  else
    return 1
  fi
}

apt_install() {
  as_root apt-get update -q && as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q "$@"
}

mapfile -t missing < <(missing_of "${PACKAGES[@]}")
mapfile -t missing_tools < <(missing_of "${TEST_PACKAGES[@]}")

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  if ! apt_install "${missing[@]}"; then
    echo "Some packages are missing. Install them with:"
    echo "  sudo apt-get install ${missing[*]} ${missing_tools[*]}"
    exit 1
  fi
fi
if [ ${#missing_tools[@]} -gt 0 ]; then
  echo "Installing the test tools: ${missing_tools[*]}"
  apt_install "${missing_tools[@]}" ||
    echo "Not installed: ${missing_tools[*]}; the tests that need them will be skipped."
fi

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
jobs="$(nproc 2>/dev/null || echo 2)"
cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$root/build" -j "$jobs"
