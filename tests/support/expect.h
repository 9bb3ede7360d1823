// GoogleTest assertions on the bits of doubles.
#ifndef TINTWELL_TESTS_SUPPORT_EXPECT_H
#define TINTWELL_TESTS_SUPPORT_EXPECT_H

#include <gtest/gtest.h>

#include "support/colours.h"

namespace tw_test {

// Bit-for-bit equality (NaN equals NaN of the same pattern, +0 differs from -0).
inline ::testing::AssertionResult SameBits(double expected, double actual) {
  if (bits(expected) == bits(actual)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "expected " << ::testing::PrintToString(expected)
                                       << " but got " << ::testing::PrintToString(actual);
}

}  // namespace tw_test

#define EXPECT_BITS(expected, actual) EXPECT_TRUE(::tw_test::SameBits((expected), (actual)))

#endif  // TINTWELL_TESTS_SUPPORT_EXPECT_H
