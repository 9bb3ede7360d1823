#!/usr/bin/env bash
# Builds the library and runs every test. Each stage is a script in
# tests/stages/, run in the order of its number; the first failure stops.
#   bash tests/run-all.sh              every stage
#   bash tests/run-all.sh 20-sanitize  one stage (or several; "20" or "sanitize" also name it)
#   bash tests/run-all.sh --list       the stages
# Each stage builds what it needs, so any one can run on its own.
# TINTWELL_JOBS sets the build parallelism, TINTWELL_BUILD_ROOT the build folder.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
export TINTWELL_ROOT=$root
export TINTWELL_BUILD_ROOT=${TINTWELL_BUILD_ROOT:-$root/build}
export TINTWELL_JOBS=${TINTWELL_JOBS:-$(nproc)}

stages=("$root"/tests/stages/[0-9][0-9]-*.sh)
if [ "${1:-}" = --list ]; then
  for s in "${stages[@]}"; do basename "$s" .sh; done
  exit 0
fi
selected=()
for want in "$@"; do
  match=()
  for s in "${stages[@]}"; do
    n=$(basename "$s" .sh)
    [ "$n" = "$want" ] || [ "${n%%-*}" = "$want" ] || [ "${n#*-}" = "$want" ] && match+=("$s")
  done
  if [ ${#match[@]} -ne 1 ]; then
    echo "run-all.sh: no single stage named '$want'; the stages are:" >&2
    for s in "${stages[@]}"; do echo "  $(basename "$s" .sh)" >&2; done
    exit 2
  fi
  selected+=("${match[0]}")
done
[ ${#selected[@]} -gt 0 ] || selected=("${stages[@]}")

# shellcheck source=../cmake/ensure-packages.sh
. "$root/cmake/ensure-packages.sh"
# shellcheck source=stages/lib.sh
. "$root/tests/stages/lib.sh"
ensure_packages cmake make g++ clang libclang-rt-14-dev libgtest-dev libgmock-dev liblcms2-dev \
  binutils python3 pkg-config libcli11-dev tmux

for stage in "${selected[@]}"; do
  echo
  echo "=== $(basename "$stage" .sh) ==="
  # shellcheck disable=SC1090
  ( . "$stage" )
done
echo
if [ $# -gt 0 ]; then
  echo "Test stages passed: $(for s in "${selected[@]}"; do basename "$s" .sh; done | paste -sd' ')."
else
  echo "All test stages passed."
fi
