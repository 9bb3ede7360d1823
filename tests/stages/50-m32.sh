# 32-bit x86 build (g++-multilib, SSE2 arithmetic) of the library and the whole
# test suite, with GoogleTest built for 32 bits from Debian's googletest
# sources and Little CMS from the i386 multiarch package.
ensure_packages g++-multilib googletest
if ! dpkg-query -W -f='${Status}' liblcms2-dev:i386 2>/dev/null | grep -q "install ok installed"; then
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo dpkg --add-architecture i386
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends \
    liblcms2-dev:i386
fi
b=$TINTWELL_BUILD_ROOT/m32
tc=$TINTWELL_ROOT/cmake/m32-toolchain.cmake
if [ ! -f "$b/gtest/lib/libgtest.a" ]; then
  cmake -S /usr/src/googletest -B "$b/gtest-build" -DCMAKE_TOOLCHAIN_FILE="$tc" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$b/gtest" -DCMAKE_INSTALL_LIBDIR=lib \
    >/dev/null
  cmake --build "$b/gtest-build" -j"$TINTWELL_JOBS" >/dev/null
  cmake --install "$b/gtest-build" >/dev/null
fi
cmake -S "$TINTWELL_ROOT" -B "$b/tintwell" -DCMAKE_TOOLCHAIN_FILE="$tc" -DCMAKE_BUILD_TYPE=Release \
  -DTINTWELL_WERROR=ON -DCMAKE_PREFIX_PATH="$b/gtest" >/dev/null
cmake --build "$b/tintwell" -j"$TINTWELL_JOBS"
file -L "$b/tintwell/libtintwell.so" | grep -q "ELF 32-bit" || {
  echo "the m32 build did not produce a 32-bit library"
  exit 1
}
ctest --test-dir "$b/tintwell" --output-on-failure -j"$TINTWELL_JOBS"
