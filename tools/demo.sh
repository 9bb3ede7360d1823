#!/usr/bin/env bash
# Builds the library and runs its walkthrough of a conversion.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
# shellcheck source=../cmake/ensure-packages.sh
. "$root/cmake/ensure-packages.sh"
ensure_packages cmake make g++
build=${TINTWELL_BUILD_ROOT:-$root/build}
cmake -S "$root" -B "$build/release" -DCMAKE_BUILD_TYPE=Release -DTINTWELL_TESTS=OFF >/dev/null
cmake --build "$build/release" -j"$(nproc)" --target tintwell_walkthrough
"$build/release/examples/tintwell_walkthrough"
