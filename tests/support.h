// Helpers shared by the test suites.
#ifndef TINTWELL_TESTS_SUPPORT_H
#define TINTWELL_TESTS_SUPPORT_H

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <limits>

#include "tintwell/tintwell2.h"

namespace tw_test {

inline constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
inline constexpr double kInf = std::numeric_limits<double>::infinity();

// A record whose every byte is a recognisable sentinel, so that a member a
// function must not write shows up if it was written.
inline colour sentinel() {
  colour c;
  std::memset(&c, 0x5a, sizeof c);
  return c;
}

inline colour zeroed() {
  colour c;
  std::memset(&c, 0, sizeof c);
  return c;
}

inline colour xyz(double X, double Y, double Z) {
  colour c = zeroed();
  c.X = X;
  c.Y = Y;
  c.Z = Z;
  return c;
}

inline colour D65() {
  return xyz(0.95047, 1.0, 1.08883);
}

inline uint64_t bits(double d) {
  uint64_t u;
  std::memcpy(&u, &d, sizeof u);
  return u;
}

// Bit-for-bit equality (NaN equals NaN of the same pattern, +0 differs from -0).
inline ::testing::AssertionResult SameBits(double expected, double actual) {
  if (bits(expected) == bits(actual)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "expected " << ::testing::PrintToString(expected)
                                       << " but got " << ::testing::PrintToString(actual);
}

// Byte-wise comparison of two records, for "nothing else was written".
inline bool same_bytes(const colour& a, const colour& b) {
  return std::memcmp(&a, &b, sizeof a) == 0;
}

}  // namespace tw_test

#define EXPECT_BITS(expected, actual) EXPECT_TRUE(::tw_test::SameBits((expected), (actual)))

#endif  // TINTWELL_TESTS_SUPPORT_H
