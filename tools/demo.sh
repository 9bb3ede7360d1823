#!/usr/bin/env bash
# Builds the library and its command-line tool, and runs the tool's walkthrough
# of a conversion (tintwell demo). Its build folder is its own (build/demo), so
# it never changes a folder of the test command.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
# shellcheck source=../cmake/ensure-packages.sh
. "$root/cmake/ensure-packages.sh"
ensure_packages cmake make g++ libcli11-dev
build=${TINTWELL_BUILD_ROOT:-$root/build}/demo
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DTINTWELL_TESTS=OFF -DTINTWELL_TOOLS=ON \
  -DTINTWELL_EXAMPLES=OFF -DTINTWELL_BENCH=OFF -DTINTWELL_FUZZ=OFF -DTINTWELL_SANITIZE=OFF \
  -DTINTWELL_TSAN=OFF >/dev/null
cmake --build "$build" -j"$(nproc)" --target tintwell_cli
"$build/tools/tintwell" demo
