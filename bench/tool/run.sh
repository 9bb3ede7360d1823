#!/usr/bin/env bash
# Builds the tool and its benchmark (Release, GCC), measures the tool against
# the plain loop on 1M varied rows, and writes the section "The tintwell tool"
# of bench/RESULTS.md (a few minutes on a quiet machine).
#   TINTWELL_TOOL_BENCH_ROWS  rows of input (default 1000000)
#   TINTWELL_TOOL_BENCH_REPS  interleaved repetitions (default 5)
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
build=${TINTWELL_BUILD_ROOT:-$root/build}/bench-tool
# shellcheck source=../../cmake/ensure-packages.sh
. "$root/cmake/ensure-packages.sh"
ensure_packages cmake make g++ python3 libcli11-dev
CC=gcc CXX=g++ cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DTINTWELL_WERROR=OFF \
  -DTINTWELL_TESTS=OFF -DTINTWELL_TOOLS=ON -DTINTWELL_EXAMPLES=OFF -DTINTWELL_BENCH=OFF \
  -DTINTWELL_FUZZ=OFF -DTINTWELL_SANITIZE=OFF -DTINTWELL_TSAN=OFF -DTINTWELL_DOCS=OFF >/dev/null
cmake --build "$build" -j"${TINTWELL_JOBS:-$(nproc)}" \
  --target tintwell_cli tintwell_tool_bench_plain tintwell_tool_bench_measure
python3 "$root/bench/tool/run.py" "$build" --rows "${TINTWELL_TOOL_BENCH_ROWS:-1000000}" \
  --reps "${TINTWELL_TOOL_BENCH_REPS:-5}" --results "$root/bench/RESULTS.md"
