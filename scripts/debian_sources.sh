# Debian's source packages for the libraries the cross builds compile themselves (sourced by
# scripts/web/setup.sh and scripts/windows/setup.sh). apt-get source goes through a sources list
# of our own, so that /etc/apt stays as it is; the archive is the one this machine's apt already
# uses for its release (not its security pocket).
#   open_source_archive CACHE   sets up CACHE/apt and CACHE/src; exits 3 when no archive answers
#   build_library NAME SOURCE-FOLDER CMAKE-OPTIONS...
#                               configures, builds and installs it into $prefix once (a mark file
#                               says it is there), with ${configure[@]} before cmake's options
#                               and ${common[@]} after them; its log in $source_cache
#   fetch_source NAME=VERSION   prints the folder the source is unpacked in (fetched once);
#                               VERSION may end in * for the archive's own Debian revision of one
#                               upstream release (stable updates replace the older ones)

open_source_archive() {
  source_cache="$1"
  local apt_dir="$source_cache/apt"
  mkdir -p "$apt_dir/lists/partial" "$apt_dir/archives/partial" "$source_cache/src"
  local uri
  uri=$(apt-get indextargets --format '$(SITE)' 'Created-By: Packages' 2>/dev/null |
    grep -v -e security -e updates | head -n 1)
  [ -n "$uri" ] || uri=$(sed -n 's/^URIs: *//p' /etc/apt/sources.list.d/*.sources 2>/dev/null |
    grep -v security | head -n 1)
  if [ -z "$uri" ]; then
    echo "$0: no Debian archive found in apt's configuration" >&2
    exit 1
  fi
  local codename
  codename=$(. /etc/os-release && echo "${VERSION_CODENAME:-bookworm}")
  echo "deb-src ${uri%/} $codename main" >"$apt_dir/sources.list"
  source_apt_opts=(-o Dir::Etc::SourceList="$apt_dir/sources.list"
    -o Dir::Etc::SourceParts=/nonexistent -o Dir::State::Lists="$apt_dir/lists"
    -o Dir::Cache::Archives="$apt_dir/archives" -o APT::Sandbox::User=root)
  apt-get "${source_apt_opts[@]}" update -q >/dev/null || {
    echo "$0: the source archive $uri cannot be reached" >&2
    exit 3
  }
}

fetch_source() {
  local name="${1%%=*}" version="${1#*=}"
  if [[ "$version" == *"*" ]]; then
    local pattern="$version"
    version=$(apt-cache "${source_apt_opts[@]}" showsrc "$name" 2>/dev/null |
      sed -n 's/^Version: //p' | while read -r v; do
        # shellcheck disable=SC2053
        [[ "$v" == $pattern ]] && echo "$v"
      done | head -n 1)
    [ -n "$version" ] || {
      echo "$0: the archive has no source of $name $pattern" >&2
      exit 3
    }
  fi
  local upstream="${version%-*}"
  upstream="${upstream#*:}"
  local dir="$source_cache/src/$name-$upstream"
  if [ ! -d "$dir" ]; then
    (cd "$source_cache/src" && apt-get "${source_apt_opts[@]}" source -q --download-only "$name=$version" >/dev/null &&
      dpkg-source -x --no-check "${name}_${version#*:}.dsc" "$dir" >/dev/null) || {
      echo "$0: cannot fetch the source of $1" >&2
      exit 3
    }
  fi
  echo "$dir"
}

build_library() {
  local name="$1" src="$2"
  shift 2
  [ -f "$prefix/.$name" ] && return 0
  echo "Building $name for $target_name"
  rm -rf "$source_cache/build/$name"
  local log="$source_cache/build-$name.log"
  "${configure[@]}" -S "$src" -B "$source_cache/build/$name" "${common[@]}" "$@" >"$log" 2>&1 &&
    cmake --build "$source_cache/build/$name" -j "$jobs" >>"$log" 2>&1 &&
    cmake --install "$source_cache/build/$name" >>"$log" 2>&1 || {
    echo "$0: building $name failed; its log: $log" >&2
    exit 1
  }
  touch "$prefix/.$name"
}
