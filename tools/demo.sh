#!/usr/bin/env bash
# Builds the library and its command-line tool, and runs the tool's walkthrough
# of a conversion (tintwell demo).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
# shellcheck source=../cmake/ensure-packages.sh
. "$root/cmake/ensure-packages.sh"
ensure_packages cmake make g++ libcli11-dev nlohmann-json3-dev
build=${TINTWELL_BUILD_ROOT:-$root/build}
cmake -S "$root" -B "$build/release" -DCMAKE_BUILD_TYPE=Release -DTINTWELL_TESTS=OFF >/dev/null
cmake --build "$build/release" -j"$(nproc)" --target tintwell_cli
"$build/release/tools/tintwell" demo
