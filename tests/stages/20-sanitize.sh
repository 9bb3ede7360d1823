# Clang build with AddressSanitizer (and LeakSanitizer) and
# UndefinedBehaviorSanitizer, halting on the first report.
b=$TINTWELL_BUILD_ROOT/sanitize
CC=clang CXX=clang++ cmake -S "$TINTWELL_ROOT" -B "$b" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DTINTWELL_WERROR=ON -DTINTWELL_SANITIZE=ON >/dev/null
cmake --build "$b" -j"$TINTWELL_JOBS"
ASAN_OPTIONS=detect_leaks=1:halt_on_error=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
  ctest --test-dir "$b" --output-on-failure -j"$TINTWELL_JOBS"
