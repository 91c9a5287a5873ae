#!/usr/bin/env bash
# Shared set-up of play.sh and test.sh: install what is missing, then configure and build into build/.
# With --quiet (play.sh) only what playing needs is installed and built (the game, its data and
# its manual page), and a build with nothing to do prints nothing; once anything builds, or the
# build fails, its whole output is shown as it comes. With --test everything is built.
set -euo pipefail
quiet=0
[ "${1:-}" = "--quiet" ] && quiet=1

PACKAGES=(build-essential cmake pkg-config libsdl2-dev libsdl2-image-dev libcairo2-dev
          libvorbis-dev libstb-dev)
# The tests' and benchmarks' libraries: for every build but play.sh's.
[ "$quiet" -eq 1 ] || PACKAGES+=(libgtest-dev libgmock-dev libbenchmark-dev)

# With --test (from test.sh): the tools the suite uses to run the real window on a virtual display
# and to check the manual page, desktop entry and metadata. Without them those tests skip, so a
# machine that cannot install them still builds and runs the rest.
TEST_PACKAGES=()
if [ "${1:-}" = "--test" ]; then
  TEST_PACKAGES=(xvfb xauth xdotool groff-base desktop-file-utils appstream clang-format clang-tidy
                 lintian clang)
fi

# shellcheck source=packages.sh
. "$(dirname "${BASH_SOURCE[0]}")/packages.sh"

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
# play.sh leaves the tests off in a build of its own making and keeps whatever an earlier
# test.sh set up; test.sh always turns them on and builds everything.
tests=()
if [ "$quiet" -eq 0 ]; then
  tests=(-DGOBBLOX_BUILD_TESTS=ON)
elif [ ! -f "$root/build/CMakeCache.txt" ]; then
  tests=(-DGOBBLOX_BUILD_TESTS=OFF)
fi
cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo "${tests[@]}" >/dev/null
if [ "$quiet" -eq 0 ]; then
  cmake --build "$root/build" -j "$jobs"
else
  # Lines that only say a target is up to date are held back until some line says more.
  cmake --build "$root/build" -j "$jobs" --target gobblox manual 2>&1 | awk '
    !shown && /^\[ *[0-9]+%\] Built target |^Consolidate compiler generated dependencies/ {
      held = held $0 "\n"; next
    }
    !shown { printf "%s", held; shown = 1 }
    { print; fflush() }'
fi

# With --test: the fuzz targets, built here so that the suite's Fuzz.Targets test only runs them
# (it skips where clang could not be installed).
if [ ${#TEST_PACKAGES[@]} -gt 0 ] && command -v clang++ >/dev/null 2>&1; then
  FUZZ_BUILD="$root/build/fuzz" "$root/scripts/fuzz.sh" --build-only
fi

# With --test: the browser build for the suite's web tests, unless GOBBLOX_TEST_WEB=0. Where its
# tool chain cannot be installed those tests skip and say so; a build that fails is a failure.
if [ ${#TEST_PACKAGES[@]} -gt 0 ] && [ "${GOBBLOX_TEST_WEB:-1}" != 0 ]; then
  web_status=0
  "$root/scripts/web/build.sh" || web_status=$?
  if [ "$web_status" -eq 3 ]; then
    echo "No browser build on this machine (its tool chain cannot be installed): the web tests skip."
  elif [ "$web_status" -ne 0 ]; then
    exit "$web_status"
  fi
fi

# With --test: the Windows build for the suite's Wine tests, unless GOBBLOX_TEST_WINDOWS=0; the
# same rules as the browser's.
if [ ${#TEST_PACKAGES[@]} -gt 0 ] && [ "${GOBBLOX_TEST_WINDOWS:-1}" != 0 ]; then
  windows_status=0
  "$root/scripts/windows/build.sh" >"$root/build/windows-build.log" 2>&1 || windows_status=$?
  if [ "$windows_status" -eq 3 ]; then
    echo "No Windows build on this machine (its tool chain cannot be installed): the Windows tests skip."
  elif [ "$windows_status" -ne 0 ]; then
    cat "$root/build/windows-build.log"
    exit "$windows_status"
  fi
fi
