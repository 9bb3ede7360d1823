#!/usr/bin/env bash
# Builds the library and runs every test: an optimised GCC build with warnings
# as errors, then a Clang build with AddressSanitizer and
# UndefinedBehaviorSanitizer that halts on the first report.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
# shellcheck source=../cmake/ensure-packages.sh
. "$root/cmake/ensure-packages.sh"
ensure_packages cmake make g++ clang libclang-rt-14-dev libgtest-dev libgmock-dev liblcms2-dev \
  binutils python3 pkg-config
build=${TINTWELL_BUILD_ROOT:-$root/build}
jobs=${TINTWELL_JOBS:-$(nproc)}

stage() { echo; echo "=== $* ==="; }

stage "release build (gcc)"
CC=gcc CXX=g++ cmake -S "$root" -B "$build/release" -DCMAKE_BUILD_TYPE=Release \
  -DTINTWELL_WERROR=ON >/dev/null
cmake --build "$build/release" -j"$jobs"
ctest --test-dir "$build/release" --output-on-failure -j"$jobs"

stage "sanitizer build (clang, ASan + UBSan + LSan)"
CC=clang CXX=clang++ cmake -S "$root" -B "$build/sanitize" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DTINTWELL_WERROR=ON -DTINTWELL_SANITIZE=ON >/dev/null
cmake --build "$build/sanitize" -j"$jobs"
ASAN_OPTIONS=detect_leaks=1:halt_on_error=1:abort_on_error=0 \
UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
  ctest --test-dir "$build/sanitize" --output-on-failure -j"$jobs"
