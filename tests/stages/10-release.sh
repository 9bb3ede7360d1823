# Optimised GCC build with warnings as errors, and its tests.
tw_release
tw_ctest release
