#!/usr/bin/env bash
# The browser build's tool chain and libraries: Debian's emscripten, binaryen and chromium, then
# SDL2, SDL2_image, libogg and libvorbis compiled to WebAssembly from Debian's own source packages
# into a cache outside the clone (kept and reused: a second run builds nothing).
#   scripts/web/setup.sh          install and build what is missing; prints the prefix last
#   scripts/web/setup.sh --prefix print the prefix the libraries go to, and nothing else
# Exits 3 when the tool chain or the sources cannot be had here (no apt, no archive).
# GOBBLOX_WEB_CACHE moves the cache (default ${XDG_CACHE_HOME:-~/.cache}/gobblox-web).
set -euo pipefail

# The sources, pinned so that every machine builds the same libraries. The game is built against
# these versions natively too (bookworm's own -dev packages).
SOURCES=(libsdl2=2.26.5+dfsg-1 libsdl2-image=2.6.3+dfsg-1 libogg=1.3.5-3 libvorbis=1.3.7-1)
PACKAGES=(emscripten binaryen chromium dpkg-dev nodejs npm)

cache="${GOBBLOX_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/gobblox-web}"
# One prefix per set of sources and per version of this script's build steps.
recipe=2
prefix="$cache/prefix-$(echo "${SOURCES[*]} $recipe" | md5sum | cut -c1-12)"
if [ "${1:-}" = "--prefix" ]; then
  echo "$prefix"
  exit 0
fi

# shellcheck source=../packages.sh
. "$(dirname "${BASH_SOURCE[0]}")/../packages.sh"
mapfile -t missing < <(missing_of "${PACKAGES[@]}")
# npm comes with nodejs on some machines (its own package is then absent but the command is there).
if [ ${#missing[@]} -gt 0 ] && command -v npm >/dev/null 2>&1; then
  mapfile -t missing < <(printf '%s\n' "${missing[@]}" | grep -v -x -e npm -e nodejs || true)
fi
install_for "for the browser build" "${missing[@]}"

if [ -f "$prefix/.complete" ]; then
  echo "$prefix"
  exit 0
fi

# shellcheck source=../debian_sources.sh
. "$(dirname "${BASH_SOURCE[0]}")/../debian_sources.sh"
open_source_archive "$cache"

export NODE_PATH=/usr/share/nodejs
jobs="$(nproc 2>/dev/null || echo 2)"
[ "$jobs" -gt 6 ] && jobs=6
common=(-DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" -DBUILD_SHARED_LIBS=OFF
  -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix"
  "-DCMAKE_CROSSCOMPILING_EMULATOR=node;--no-experimental-fetch")

configure=(emcmake cmake)
target_name="the browser"

mkdir -p "$prefix"
sdl2_src=$(fetch_source "${SOURCES[0]}")
sdl2_image_src=$(fetch_source "${SOURCES[1]}")
ogg_src=$(fetch_source "${SOURCES[2]}")
vorbis_src=$(fetch_source "${SOURCES[3]}")
build_library sdl2 "$sdl2_src" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF \
  -DSDL_PTHREADS=OFF -DSDL_OFFSCREEN=ON
build_library sdl2_image "$sdl2_image_src" -DSDL2IMAGE_BACKEND_STB=ON \
  -DSDL2IMAGE_PNG_SAVE=ON -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_SAMPLES=OFF \
  -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_BMP=OFF -DSDL2IMAGE_GIF=OFF \
  -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF \
  -DSDL2IMAGE_PNM=OFF -DSDL2IMAGE_QOI=OFF -DSDL2IMAGE_SVG=OFF -DSDL2IMAGE_TGA=OFF \
  -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_XCF=OFF -DSDL2IMAGE_XPM=OFF \
  -DSDL2IMAGE_XV=OFF -DSDL2_DIR="$prefix/lib/cmake/SDL2"
build_library ogg "$ogg_src" -DINSTALL_DOCS=OFF
build_library vorbis "$vorbis_src" -DOGG_INCLUDE_DIR="$prefix/include" \
  -DOGG_LIBRARY="$prefix/lib/libogg.a"
touch "$prefix/.complete"
echo "$prefix"
