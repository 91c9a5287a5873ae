#!/usr/bin/env bash
# The Windows build's tool chain and libraries: Debian's MinGW-w64, zlib for it and Wine (to run
# the tests), then SDL2, SDL2_image, libpng, libogg and libvorbis cross-compiled from Debian's own
# source packages into a cache outside the clone (kept and reused: a second run builds nothing).
#   scripts/windows/setup.sh          install and build what is missing; prints the prefix last
#   scripts/windows/setup.sh --prefix print the prefix the libraries go to, and nothing else
# Exits 3 when the tool chain or the sources cannot be had here (no apt, no archive).
# GOBBLOX_WINDOWS_CACHE moves the cache (default ${XDG_CACHE_HOME:-~/.cache}/gobblox-windows).
set -euo pipefail

# The sources, pinned: the same versions the native game is built against (bookworm's -dev
# packages), so that both draw, decode and write the same bytes.
SOURCES=(libsdl2=2.26.5+dfsg-1 libsdl2-image=2.6.3+dfsg-1 libpng1.6=1.6.39-2+deb12u* libogg=1.3.5-3
  libvorbis=1.3.7-1)
PACKAGES=(gcc-mingw-w64-x86-64-posix g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64
  mingw-w64-x86-64-dev libz-mingw-w64-dev wine wine64 dpkg-dev zip)

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
cache="${GOBBLOX_WINDOWS_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/gobblox-windows}"
# One prefix per set of sources and per version of this script's build steps.
recipe=1
prefix="$cache/prefix-$(echo "${SOURCES[*]} $recipe" | md5sum | cut -c1-12)"
if [ "${1:-}" = "--prefix" ]; then
  echo "$prefix"
  exit 0
fi

# shellcheck source=../packages.sh
. "$root/scripts/packages.sh"
mapfile -t missing < <(missing_of "${PACKAGES[@]}")
install_for "for the Windows build" "${missing[@]}"

if [ -f "$prefix/.complete" ]; then
  echo "$prefix"
  exit 0
fi

# shellcheck source=../debian_sources.sh
. "$root/scripts/debian_sources.sh"
open_source_archive "$cache"

jobs="$(nproc 2>/dev/null || echo 2)"
[ "$jobs" -gt 6 ] && jobs=6
zlib=/usr/x86_64-w64-mingw32
common=(-DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64.cmake" -DCMAKE_BUILD_TYPE=Release
  -DCMAKE_INSTALL_PREFIX="$prefix" -DBUILD_SHARED_LIBS=OFF -DCMAKE_PREFIX_PATH="$prefix"
  -DZLIB_INCLUDE_DIR="$zlib/include" -DZLIB_LIBRARY="$zlib/lib/libz.a")
export GOBBLOX_WINDOWS_PREFIX="$prefix"

configure=(cmake)
target_name="Windows"

mkdir -p "$prefix"
sdl2_src=$(fetch_source "${SOURCES[0]}")
sdl2_image_src=$(fetch_source "${SOURCES[1]}")
png_src=$(fetch_source "${SOURCES[2]}")
ogg_src=$(fetch_source "${SOURCES[3]}")
vorbis_src=$(fetch_source "${SOURCES[4]}")
build_library sdl2 "$sdl2_src" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF
build_library png "$png_src" -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF
build_library sdl2_image "$sdl2_image_src" -DSDL2IMAGE_BACKEND_STB=OFF -DSDL2IMAGE_BACKEND_WIC=OFF \
  -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_PNG_SAVE=ON -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_SAMPLES=OFF \
  -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_BMP=OFF -DSDL2IMAGE_GIF=OFF \
  -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF \
  -DSDL2IMAGE_PNM=OFF -DSDL2IMAGE_QOI=OFF -DSDL2IMAGE_SVG=OFF -DSDL2IMAGE_TGA=OFF \
  -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_XCF=OFF -DSDL2IMAGE_XPM=OFF \
  -DSDL2IMAGE_XV=OFF -DSDL2_DIR="$prefix/lib/cmake/SDL2" -DPNG_PNG_INCLUDE_DIR="$prefix/include" \
  -DPNG_LIBRARY="$prefix/lib/libpng16.a"
build_library ogg "$ogg_src" -DINSTALL_DOCS=OFF
build_library vorbis "$vorbis_src" -DOGG_INCLUDE_DIR="$prefix/include" \
  -DOGG_LIBRARY="$prefix/lib/libogg.a"
touch "$prefix/.complete"
echo "$prefix"
