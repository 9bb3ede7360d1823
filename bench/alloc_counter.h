// Counts heap allocations made anywhere in the process (library included):
// the benchmark binary interposes malloc, calloc and realloc.
#ifndef TINTWELL_BENCH_ALLOC_COUNTER_H
#define TINTWELL_BENCH_ALLOC_COUNTER_H

#include <cstdint>

namespace tw_bench {

// Allocations since the process started.
std::uint64_t allocations();

}  // namespace tw_bench

#endif  // TINTWELL_BENCH_ALLOC_COUNTER_H
