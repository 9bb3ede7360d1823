#!/usr/bin/env bash
# Builds the library and runs every test. Each stage is a script in
# tests/stages/, run in the order of its number; the first failure stops.
# TINTWELL_JOBS sets the build parallelism, TINTWELL_BUILD_ROOT the build folder.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
export TINTWELL_ROOT=$root
export TINTWELL_BUILD_ROOT=${TINTWELL_BUILD_ROOT:-$root/build}
export TINTWELL_JOBS=${TINTWELL_JOBS:-$(nproc)}
# shellcheck source=../cmake/ensure-packages.sh
. "$root/cmake/ensure-packages.sh"
ensure_packages cmake make g++ clang libclang-rt-14-dev libgtest-dev libgmock-dev liblcms2-dev \
  binutils python3 pkg-config libcli11-dev nlohmann-json3-dev

for stage in "$root"/tests/stages/[0-9][0-9]-*.sh; do
  echo
  echo "=== $(basename "$stage" .sh) ==="
  # shellcheck disable=SC1090
  ( . "$stage" )
done
echo
echo "All test stages passed."
