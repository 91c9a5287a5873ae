#!/usr/bin/env bash
# The Wine prefixes the Windows tests share, and their Wine servers.
#   scripts/windows/wine_prefix.sh make PREFIX...   makes each prefix (once; one that is there is
#       kept), quietly and without the .NET and browser add-ons Wine would offer to download
#   scripts/windows/wine_prefix.sh start PREFIX...  makes it and starts its server and services,
#       to stay up until `stop` (for headless runs only: the services take the display there is)
#   scripts/windows/wine_prefix.sh stop PREFIX...   ends those servers
# The server must not be a child of a test's run: a run's whole process group is ended with it,
# and the server of every other run would go too. Without Wine there is nothing to do: the tests
# themselves skip and say why.
set -euo pipefail
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
command -v wine >/dev/null 2>&1 || exit 0
[ "${GOBBLOX_TEST_WINDOWS:-1}" != 0 ] || exit 0
what="$1"
shift
for prefix in "$@"; do
  export WINEPREFIX="$prefix"
  if [ "$what" = stop ]; then
    wineserver -k 2>/dev/null || true
    continue
  fi
  if [ ! -f "$prefix/system.reg" ]; then
    wineboot -i >/dev/null 2>&1
    wineserver -w
  fi
  [ "$what" = start ] || continue
  # Its own session, and the prefix's services started once, beside it.
  setsid wineserver -p </dev/null >/dev/null 2>&1
  wineboot >/dev/null 2>&1
done
