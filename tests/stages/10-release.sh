# Optimised GCC build with warnings as errors, and its tests.
b=$TINTWELL_BUILD_ROOT/release
CC=gcc CXX=g++ cmake -S "$TINTWELL_ROOT" -B "$b" -DCMAKE_BUILD_TYPE=Release -DTINTWELL_WERROR=ON \
  >/dev/null
cmake --build "$b" -j"$TINTWELL_JOBS"
ctest --test-dir "$b" --output-on-failure -j"$TINTWELL_JOBS"
