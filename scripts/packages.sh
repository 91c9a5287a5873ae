# Debian packages for the set-up scripts (sourced by scripts/setup.sh, scripts/web/setup.sh and
# scripts/windows/setup.sh).

# Prints each named package that is not installed, one a line.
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

# Installs the packages named (the missing ones of a cross build), saying what for ("for the
# Windows build"); when they cannot be installed here, says how and exits 3.
#   install_for WHAT PACKAGE...
install_for() {
  local what="$1"
  shift
  [ $# -gt 0 ] || return 0
  echo "Installing $what: $*"
  apt_install "$@" && return 0
  echo "$0: cannot install $* (as root: apt-get install $*)"
  exit 3
}
