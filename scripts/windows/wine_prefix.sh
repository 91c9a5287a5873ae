#!/usr/bin/env bash
# Makes the Wine prefixes the Windows tests share (once; a prefix that is there is kept), quietly
# and without the .NET and browser add-ons Wine would offer to download. Without Wine there is
# nothing to make: the tests themselves skip and say why.
#   scripts/windows/wine_prefix.sh PREFIX...
set -euo pipefail
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
command -v wine >/dev/null 2>&1 || exit 0
[ "${GOBBLOX_TEST_WINDOWS:-1}" != 0 ] || exit 0
for prefix in "$@"; do
  if [ ! -f "$prefix/system.reg" ]; then
    WINEPREFIX="$prefix" wineboot -i >/dev/null 2>&1
    WINEPREFIX="$prefix" wineserver -w
  fi
done
