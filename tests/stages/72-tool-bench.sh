# Builds the tool's benchmark in the release build so that it cannot rot, and
# runs it on a few rows: every command must succeed and the tool's CIELAB must
# be the plain loop's. Timings are not judged (bench/tool/run.sh measures).
tw_release
tw_build release tintwell_tool_bench_plain tintwell_tool_bench_measure
python3 "$TINTWELL_ROOT/bench/tool/run.py" "$TINTWELL_BUILD_ROOT/release" --rows 20000 --reps 1 \
  >/dev/null
echo "tool benchmark: every command ran on 20000 rows; the tool's CIELAB is the plain loop's"
