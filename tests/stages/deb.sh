# Sourced by the stages that build the Debian packages of debian/ (46-deb,
# 50-m32): building them, checking them with lintian, installing and removing
# them with dpkg.

# tw_debs ARCH PROFILES: builds the packages for ARCH with dpkg-buildpackage,
# with the build profiles PROFILES (comma separated), from a copy of the
# source tree in $TINTWELL_BUILD_ROOT/deb/ARCH, and sets TW_DEBS to the .deb
# files. A build of the same sources and profiles is reused.
tw_debs() {
  local arch=$1 profiles=$2
  local out=$TINTWELL_BUILD_ROOT/deb/$arch
  local files stamp
  files=$(cd "$TINTWELL_ROOT" && git ls-files -co --exclude-standard | while IFS= read -r f; do
    [ -e "$f" ] && echo "$f"
  done)
  stamp="$profiles $(cd "$TINTWELL_ROOT" && tr '\n' '\0' <<<"$files" | xargs -0 sha256sum | sha256sum)"
  if [ "$(cat "$out/stamp" 2>/dev/null)" != "$stamp" ]; then
    tw_deb_build_deps "$arch" "$profiles"
    rm -rf "$out"
    mkdir -p "$out/src"
    (cd "$TINTWELL_ROOT" && tar -cf - -T - <<<"$files") | tar -xf - -C "$out/src"
    # Debian's own interpreters and tools only (not a python3 of pyenv).
    local env=(PATH=/usr/sbin:/usr/bin:/sbin:/bin)
    case ",$profiles," in *,nocheck,*) env+=(DEB_BUILD_OPTIONS=nocheck) ;; esac
    # A cross build makes the architecture's packages only (-B). The i386 one
    # uses the multilib compiler of the 32-bit tests, -m32 appended to the
    # build flags: Debian's i686-linux-gnu cross compilers conflict with
    # g++-multilib.
    local what=-b
    if [ "$arch" != "$(dpkg --print-architecture)" ]; then
      [ "$arch" = i386 ] || { echo "tw_debs: no compiler for $arch"; return 1; }
      env+=(CC=gcc CXX=g++ DEB_CFLAGS_APPEND=-m32 DEB_CXXFLAGS_APPEND=-m32
        DEB_LDFLAGS_APPEND=-m32)
      what=-B
    fi
    if ! (cd "$out/src" && env "${env[@]}" dpkg-buildpackage -a"$arch" "$what" -us -uc \
      -P"$profiles" -j"$TINTWELL_JOBS") >"$out/build.log" 2>&1; then
      tail -40 "$out/build.log"
      echo "dpkg-buildpackage failed for $arch: $out/build.log"
      return 1
    fi
    echo "$stamp" >"$out/stamp"
  fi
  TW_DEBS=("$out"/*.deb)
  echo "built for $arch: $(for d in "${TW_DEBS[@]}"; do basename "$d"; done | paste -sd' ')"
}

# tw_deb_build_deps ARCH PROFILES: installs the build dependencies that
# debian/control names for them, when any is missing. (A cross build's are
# the build tools alone; apt's cross build-dep would bring the i686 cross
# compilers, which conflict with g++-multilib.)
tw_deb_build_deps() {
  ensure_packages build-essential dpkg-dev debhelper cmake
  [ "$1" = "$(dpkg --print-architecture)" ] || return 0
  (cd "$TINTWELL_ROOT" && dpkg-checkbuilddeps -P"$2") >/dev/null 2>&1 && return 0
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  echo "Installing the build dependencies of debian/control ($2)"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get build-dep -y -qq --no-install-recommends \
    -P"$2" "$TINTWELL_ROOT" >/dev/null
}

# tw_lintian DEB...: lintian must report no error, no warning and no
# informational tag on any of the packages.
tw_lintian() {
  local report
  report=$(lintian --display-info --tag-display-limit 0 "$@" 2>&1 |
    grep -v '^running with root privileges is not recommended!$' || true)
  if grep -q '^[EWI]: ' <<<"$report"; then
    echo "lintian:"
    echo "$report"
    return 1
  fi
  echo "lintian: no error, warning or informational tag on $# packages"
}

# tw_deb_root DIR: an empty root for dpkg --root. Its package database lists
# the machine's installed packages (none of their files), so that dpkg checks
# the packages' dependencies against what the machine really has.
tw_deb_root() {
  mkdir -p "$1/var/lib/dpkg/info" "$1/var/lib/dpkg/updates" "$1/var/lib/dpkg/triggers"
  cp /var/lib/dpkg/status "$1/var/lib/dpkg/status"
  local list
  for list in /var/lib/dpkg/info/*.list; do
    : >"$1/var/lib/dpkg/info/${list##*/}"
  done
  [ ! -f /var/lib/dpkg/arch ] || cp /var/lib/dpkg/arch "$1/var/lib/dpkg/arch"
}

# TW_DPKG: dpkg for the root the packages go to. Run as root in CI, they go
# onto the machine itself (its ldconfig trigger runs, the hosts find the
# library with no search path); elsewhere into a scratch root under DIR.
# tw_deb_target DIR: sets TW_DPKG and TW_ROOT (/ or the scratch root).
tw_deb_target() {
  if [ "${CI:-}" = true ] && [ "$(id -u)" -eq 0 ]; then
    TW_ROOT=/
    TW_DPKG=(dpkg)
  else
    # A scratch root has no shell for the maintainer scripts: they run outside
    # it, where python3-tintwell's byte-compiling (py3compile, py3clean of the
    # machine's own packages) stands aside; on the machine they run for real.
    TW_ROOT=$1/root
    tw_deb_root "$TW_ROOT"
    mkdir -p "$1/aside"
    printf '#!/bin/sh\nexit 0\n' >"$1/aside/py3compile"
    cp "$1/aside/py3compile" "$1/aside/py3clean"
    chmod +x "$1/aside/py3compile" "$1/aside/py3clean"
    TW_DPKG=(env PATH="$1/aside:$PATH" dpkg --root="$TW_ROOT" --force-script-chrootless)
  fi
}

# tw_deb_remove PACKAGE...: removes the packages with dpkg -r and checks that
# nothing of them is left: no file they installed, no entry in the package
# database, and in a scratch root nothing at all outside it.
tw_deb_remove() {
  local listed p f
  listed=$(for p in "$@"; do "${TW_DPKG[@]}" -L "$p"; done | sort -u)
  "${TW_DPKG[@]}" -r "$@" >/dev/null
  for p in "$@"; do
    if "${TW_DPKG[@]}" -s "$p" >/dev/null 2>&1; then
      echo "dpkg -r left $p in the package database:"
      "${TW_DPKG[@]}" -s "$p" | head -3
      return 1
    fi
  done
  while IFS= read -r f; do
    [ -n "$f" ] || continue
    if [ -d "$TW_ROOT$f" ] && [ ! -L "$TW_ROOT$f" ]; then
      # A folder stays only while another package owns it or it holds files.
      [ -n "$(ls -A "$TW_ROOT$f")" ] || "${TW_DPKG[@]}" -S "$f" >/dev/null 2>&1 || {
        echo "dpkg -r left the empty folder $f behind"
        return 1
      }
    elif [ -e "$TW_ROOT$f" ] || [ -L "$TW_ROOT$f" ]; then
      echo "dpkg -r left $f behind"
      return 1
    fi
  done <<<"$listed"
  if [ "$TW_ROOT" != / ]; then
    local left
    left=$(cd "$TW_ROOT" && find . -mindepth 1 -path ./var -prune -o -print)
    [ -z "$left" ] || { echo "dpkg -r left behind: $left"; return 1; }
  fi
  echo "removed: $* (nothing left behind)"
}

# tw_run_on LIB OUT PROGRAM [PRELOAD...]: runs PROGRAM with the library LIB
# preloaded in place of the libtintwell it was linked with (and the other
# PRELOAD objects), its output to OUT, and checks that LIB is the only
# libtintwell it loaded.
tw_run_on() {
  local lib=$1 out=$2 prog=$3
  shift 3
  LD_PRELOAD="$lib${*:+ $*}" LD_DEBUG=files "$prog" >"$out" 2>"$out.ld"
  if ! grep -q "file=$lib .*generating link map" "$out.ld" ||
    [ "$(grep -c 'file=[^ ]*/libtintwell\.so[^ ]* .*generating link map' "$out.ld")" -ne 1 ]; then
    echo "$prog did not run on $lib alone"
    return 1
  fi
}
