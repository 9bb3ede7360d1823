# The library builds with nothing but a C++17 compiler and CMake. The test and
# tool dependencies are hidden from CMake here (CMAKE_DISABLE_FIND_PACKAGE_*,
# an empty pkg-config path), so any use of them fails the stage:
# - examples/subproject adds tintwell with add_subdirectory and must get the
#   library only;
# - a top-level configure with the tests and tools off must succeed;
# - a top-level configure with the tests on must stop with one message naming
#   the Debian package and the option.
hide=(-DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON -DCMAKE_DISABLE_FIND_PACKAGE_CLI11=ON
  -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON
  -DCMAKE_DISABLE_FIND_PACKAGE_Python3=ON -DCMAKE_DISABLE_FIND_PACKAGE_PkgConfig=ON)
b=$TINTWELL_BUILD_ROOT/subproject
rm -rf "$b"
cmake -S "$TINTWELL_ROOT/examples/subproject" -B "$b/host" -DCMAKE_BUILD_TYPE=Release --no-warn-unused-cli \
  "${hide[@]}" >/dev/null
cmake --build "$b/host" -j"$TINTWELL_JOBS" >/dev/null
"$b/host/host_c"
extra=$(cmake --build "$b/host" --target help | grep -E 'tintwell_(cli|api_tests|walkthrough|bench)' || true)
[ -z "$extra" ] || { echo "add_subdirectory built more than the library: $extra"; exit 1; }

PKG_CONFIG_LIBDIR=/nonexistent cmake -S "$TINTWELL_ROOT" -B "$b/bare" -DTINTWELL_TESTS=OFF \
  -DTINTWELL_TOOLS=OFF --no-warn-unused-cli "${hide[@]}" >/dev/null
cmake --build "$b/bare" -j"$TINTWELL_JOBS" --target tintwell >/dev/null
echo "library alone: configured and built without the test and tool dependencies"

if cmake -S "$TINTWELL_ROOT" -B "$b/no-gtest" -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON \
  >"$b/no-gtest.log" 2>&1; then
  echo "a top-level configure without GoogleTest should stop"
  exit 1
fi
# CMake wraps the message; read it as one line.
said=$(tr -s ' \n' '  ' <"$b/no-gtest.log")
grep -q "GTest not found. Install Debian's libgtest-dev and libgmock-dev, or configure with -DTINTWELL_TESTS=OFF." \
  <<<"$said" || { cat "$b/no-gtest.log"; exit 1; }
[ "$(grep -c 'CMake Error' "$b/no-gtest.log")" -eq 1 ] || { cat "$b/no-gtest.log"; exit 1; }
echo "without GoogleTest, the configure stops with: GTest not found. Install Debian's libgtest-dev ..."
