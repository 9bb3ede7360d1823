// Table buffers one entry longer than the table, filled with sentinel bytes,
// so that an overrun or a write on failure shows.
#ifndef TINTWELL_TESTS_SUPPORT_BUFFERS_H
#define TINTWELL_TESTS_SUPPORT_BUFFERS_H

#include <cstddef>
#include <cstring>
#include <vector>

namespace tw_test {

inline std::vector<double> sentinel_buffer(std::size_t size) {
  std::vector<double> v(size + 1);
  std::memset(v.data(), 0x5a, v.size() * sizeof(double));
  return v;
}

// Entries from `from` on still hold their sentinel bytes.
inline bool untouched(const std::vector<double>& v, std::size_t from = 0) {
  const std::vector<double> s = sentinel_buffer(v.size() - 1);
  return std::memcmp(v.data() + from, s.data() + from, (v.size() - from) * sizeof(double)) == 0;
}

}  // namespace tw_test

#endif  // TINTWELL_TESTS_SUPPORT_BUFFERS_H
