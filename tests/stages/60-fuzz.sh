# libFuzzer with AddressSanitizer, LeakSanitizer and UndefinedBehaviorSanitizer
# (float-cast-overflow included): each fuzz target (fuzz/fuzz_NAME.cpp, seeds
# in fuzz/corpus/NAME/) replays its committed corpus first, then runs on new
# inputs for a bounded time. A finding stops the stage with the input written
# to $b/findings/NAME. TINTWELL_FUZZ_SECONDS sets the time of each target
# (default 50); fuzz/README.md has the command for a longer run. The tool is
# configured for its input unit, which the input target links; only the fuzz
# targets are built.
b=$TINTWELL_BUILD_ROOT/fuzz
CC=clang CXX=clang++ tw_configure fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTINTWELL_SANITIZE=ON \
  -DTINTWELL_FUZZ=ON -DTINTWELL_EXAMPLES=OFF
targets=()
for corpus in "$TINTWELL_ROOT"/fuzz/corpus/*/; do targets+=("$(basename "$corpus")"); done
tw_build fuzz "${targets[@]/#/tintwell_fuzz_}"
export ASAN_OPTIONS=detect_leaks=1:halt_on_error=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
for t in "${targets[@]}"; do
  echo "fuzz target $t"
  rm -rf "$b/work/$t" && mkdir -p "$b/work/$t" "$b/findings/$t"
  "$b/fuzz/tintwell_fuzz_$t" -runs=0 "$TINTWELL_ROOT/fuzz/corpus/$t"
  "$b/fuzz/tintwell_fuzz_$t" -max_total_time="${TINTWELL_FUZZ_SECONDS:-50}" -timeout=10 \
    -rss_limit_mb=4096 -print_final_stats=1 -artifact_prefix="$b/findings/$t/" \
    "$b/work/$t" "$TINTWELL_ROOT/fuzz/corpus/$t" 2>&1 |
    grep -v -E '^#[0-9]+[[:space:]]+(NEW|REDUCE|pulse)'
done
