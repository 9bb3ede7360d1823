// Shared by the fuzz targets (fuzz_*.cpp): reading the fuzzer's bytes,
// property checks that stop the process, and what a target tells the
// replayer besides running inputs.
#ifndef TINTWELL_FUZZ_FUZZ_H
#define TINTWELL_FUZZ_FUZZ_H

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace tw_fuzz {

[[noreturn]] inline void fail(const char* what, const char* file, int line) {
  std::fprintf(stderr, "fuzz property violated (%s:%d): %s\n", file, line, what);
  std::abort();
}

#define TW_FUZZ_CHECK(cond)                                  \
  do {                                                       \
    if (!(cond)) ::tw_fuzz::fail(#cond, __FILE__, __LINE__); \
  } while (0)

// The fuzzer's bytes, read front to back; past the end every read gives zeros.
class Reader {
 public:
  Reader(const uint8_t* p, size_t n) : p_(p), n_(n) {}
  bool more() const { return n_ > 0; }
  size_t left() const { return n_; }
  uint8_t byte() {
    if (!n_) return 0;
    --n_;
    return *p_++;
  }
  uint32_t u32() {
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v = (v << 8) | byte();
    return v;
  }
  uint64_t u64() { return (static_cast<uint64_t>(u32()) << 32) | u32(); }

 private:
  const uint8_t* p_;
  size_t n_;
};

// A target's description for the replayer: the names of its operations, by
// the number that selects each (--list-ops), and the operations an input
// reaches with their argument bytes (--trace). Either may be null.
struct Target {
  void (*list_operations)(std::FILE* out);
  void (*trace)(const uint8_t* data, size_t size, std::FILE* out);
};

// Defined once by each target.
extern const Target kTarget;

}  // namespace tw_fuzz

#endif  // TINTWELL_FUZZ_FUZZ_H
