// Interposed allocator: the definitions below take precedence over the C
// library's for every object in the process (the dynamic linker resolves
// malloc to the executable first), count the call and forward to glibc's own
// entry points. operator new reaches malloc, so C++ allocations count too.
#include "alloc_counter.h"

#include <atomic>
#include <cstddef>

extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t n, std::size_t size);
void* __libc_realloc(void* p, std::size_t size);
void __libc_free(void* p);
}

namespace {
std::atomic<std::uint64_t> g_allocations{0};

void count() {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
}
}  // namespace

std::uint64_t tw_bench::allocations() {
  return g_allocations.load(std::memory_order_relaxed);
}

extern "C" {
void* malloc(std::size_t size) {
  count();
  return __libc_malloc(size);
}

void* calloc(std::size_t n, std::size_t size) {
  count();
  return __libc_calloc(n, size);
}

void* realloc(void* p, std::size_t size) {
  count();
  return __libc_realloc(p, size);
}

void free(void* p) {
  __libc_free(p);
}
}
