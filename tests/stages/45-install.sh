# Installs the release build into a temporary prefix and builds the example
# hosts against it, once through find_package and once through pkg-config;
# then builds the Debian package and checks what it holds.
ensure_packages dpkg-dev fakeroot pkg-config
tw_release
b=$TINTWELL_BUILD_ROOT/release
stage=$(mktemp -d "${TMPDIR:-/tmp}/tintwell-install.XXXXXX")
trap 'rm -rf "$stage"' EXIT
prefix=$stage/prefix
cmake --install "$b" --prefix "$prefix" >/dev/null
libdir=$(find "$prefix" -name libtintwell.so.1.7.0 -printf '%h\n')
for f in "$libdir"/libtintwell.so "$libdir"/libtintwell.so.1 "$libdir"/libtintwell.so.1.7.0 \
  "$prefix"/include/tintwell/tintwell2.h "$prefix"/include/tintwell/tintwell.h \
  "$libdir"/pkgconfig/tintwell.pc "$libdir"/cmake/tintwell/tintwellConfig.cmake \
  "$libdir"/cmake/tintwell/tintwellConfigVersion.cmake "$prefix"/bin/tintwell; do
  [ -e "$f" ] || { echo "not installed: ${f#"$prefix"/}"; exit 1; }
done
[ "$(readlink "$libdir"/libtintwell.so.1)" = libtintwell.so.1.7.0 ]
"$prefix"/bin/tintwell demo >/dev/null  # finds its library through its RPATH
echo "installed: library with version links, headers, CMake package, tintwell.pc, tool"

# find_package: the version file accepts 1.7 and refuses another major version.
examples=$TINTWELL_ROOT/examples/consumer
cmake -S "$examples" -B "$stage/cmake" -DCMAKE_PREFIX_PATH="$prefix" >/dev/null
cmake --build "$stage/cmake" -j"$TINTWELL_JOBS" >/dev/null
LD_LIBRARY_PATH=$libdir "$stage/cmake/host_c"
LD_LIBRARY_PATH=$libdir "$stage/cmake/host_cpp"
mkdir -p "$stage/v2"
printf 'cmake_minimum_required(VERSION 3.25)\nproject(v LANGUAGES C)\nfind_package(tintwell 2 CONFIG REQUIRED)\n' \
  >"$stage/v2/CMakeLists.txt"
if cmake -S "$stage/v2" -B "$stage/v2/build" -DCMAKE_PREFIX_PATH="$prefix" >/dev/null 2>&1; then
  echo "find_package(tintwell 2) should fail against 1.7.0"
  exit 1
fi

# pkg-config, as a Makefile or a shell would use it.
export PKG_CONFIG_PATH=$libdir/pkgconfig
[ "$(pkg-config --modversion tintwell)" = 1.7.0 ]
cc -std=c99 -Wall -Wextra -Werror "$examples/host.c" -o "$stage/pc_host_c" \
  $(pkg-config --cflags --libs tintwell)
c++ -std=c++17 -Wall -Wextra -Werror "$examples/host.cpp" -o "$stage/pc_host_cpp" \
  $(pkg-config --cflags --libs tintwell)
LD_LIBRARY_PATH=$libdir "$stage/pc_host_c"
LD_LIBRARY_PATH=$libdir "$stage/pc_host_cpp"
unset PKG_CONFIG_PATH

# The Debian package.
cpack -G DEB --config "$b/CPackConfig.cmake" -B "$stage/deb" >/dev/null
deb=$(ls "$stage"/deb/tintwell_1.7.0*.deb)
contents=$(dpkg-deb -c "$deb")
for f in ./usr/bin/tintwell ./usr/include/tintwell/tintwell2.h libtintwell.so.1.7.0 \
  tintwell.pc tintwellConfig.cmake; do
  grep -q -- "$f" <<<"$contents" || { echo "$deb lacks $f"; exit 1; }
done
dpkg-deb -f "$deb" Depends | grep -q libc6
echo "$(basename "$deb"): $(grep -c . <<<"$contents") entries, Depends: $(dpkg-deb -f "$deb" Depends)"
