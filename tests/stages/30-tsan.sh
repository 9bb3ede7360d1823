# Clang build with ThreadSanitizer, and the API tests under it: they include
# the test that calls every pure function and reads one matrix handle from 16
# threads at once (api_threads).
CC=clang CXX=clang++ tw_configure tsan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTINTWELL_TSAN=ON \
  -DTINTWELL_TOOLS=OFF -DTINTWELL_EXAMPLES=OFF
tw_build tsan tintwell_api_tests
TSAN_OPTIONS=halt_on_error=1:abort_on_error=1 tw_ctest tsan -L api
