# Clang build with ThreadSanitizer, and the API suite under it: it includes the
# test that calls every pure function and reads one matrix handle from 16
# threads at once.
b=$TINTWELL_BUILD_ROOT/tsan
CC=clang CXX=clang++ cmake -S "$TINTWELL_ROOT" -B "$b" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DTINTWELL_WERROR=ON -DTINTWELL_TSAN=ON -DTINTWELL_TOOLS=OFF >/dev/null
cmake --build "$b" -j"$TINTWELL_JOBS" --target tintwell_api_tests
TSAN_OPTIONS=halt_on_error=1:abort_on_error=1 "$b/tests/tintwell_api_tests"
