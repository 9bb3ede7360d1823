# The release build's test programs under valgrind memcheck: an invalid read
# or write, a use of an uninitialised value or a leak fails the stage.
# Death tests run their child processes natively. The allocation-failure test
# and the fuzz replayers replace operator new: valgrind must leave their
# replacements in place (nouserintercepts); it still sees malloc and free.
ensure_packages valgrind
tw_release
b=$TINTWELL_BUILD_ROOT/release
vg=(valgrind --quiet --error-exitcode=99 --leak-check=full --show-leak-kinds=definite,indirect
  --errors-for-leak-kinds=definite,indirect --track-origins=yes
  --soname-synonyms=somalloc=nouserintercepts)
tests=("$b"/tests/tintwell_*_test)
tw_need "$b/tests/tintwell_c99_host" "$b/fuzz/tintwell_fuzz_replay_colour" "${tests[@]}"
"${vg[@]}" "$b/tests/tintwell_c99_host"
for corpus in "$TINTWELL_ROOT"/fuzz/corpus/*/; do
  t=$(basename "$corpus")
  "${vg[@]}" "$b/fuzz/tintwell_fuzz_replay_$t" "$corpus"
done
for t in "${tests[@]}"; do
  echo "valgrind: $(basename "$t")"
  "${vg[@]}" "$t" --gtest_brief=1
done
