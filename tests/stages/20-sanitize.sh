# Clang build with AddressSanitizer (and LeakSanitizer) and
# UndefinedBehaviorSanitizer, halting on the first report.
CC=clang CXX=clang++ tw_configure sanitize -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTINTWELL_SANITIZE=ON
tw_build sanitize
ASAN_OPTIONS=detect_leaks=1:halt_on_error=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
  tw_ctest sanitize
