# libFuzzer with AddressSanitizer, LeakSanitizer and UndefinedBehaviorSanitizer
# (float-cast-overflow included) over the public C interface: the committed
# seed corpus first, then new inputs for a bounded time. A finding stops the
# stage with the input written to $b/findings. TINTWELL_FUZZ_SECONDS sets the
# time (default 50); fuzz/README.md has the command for a longer run.
b=$TINTWELL_BUILD_ROOT/fuzz
CC=clang CXX=clang++ tw_configure fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTINTWELL_SANITIZE=ON \
  -DTINTWELL_FUZZ=ON -DTINTWELL_TOOLS=OFF -DTINTWELL_EXAMPLES=OFF
tw_build fuzz tintwell_fuzz
rm -rf "$b/work" && mkdir -p "$b/work" "$b/findings"
export ASAN_OPTIONS=detect_leaks=1:halt_on_error=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
"$b/fuzz/tintwell_fuzz" -runs=0 "$TINTWELL_ROOT/fuzz/corpus"
"$b/fuzz/tintwell_fuzz" -max_total_time="${TINTWELL_FUZZ_SECONDS:-50}" -timeout=10 \
  -rss_limit_mb=4096 -print_final_stats=1 -artifact_prefix="$b/findings/" \
  "$b/work" "$TINTWELL_ROOT/fuzz/corpus" 2>&1 | grep -v -E '^#[0-9]+[[:space:]]+(NEW|REDUCE|pulse)'
