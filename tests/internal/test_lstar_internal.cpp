// The L* tone curve routine behind both public entry points.
#include <cstring>
#include <vector>

#include "reference/lstar.h"
#include "support/colours.h"
#include "support/expect.h"
#include "tintwell/tintwell.h"

using namespace tw_test;

// Bit for bit the reference model's ramp (tests/reference/lstar.h):
// interpolation in L* as (i Lw + (N - i) Lb) / N, then the inverse lightness
// with 903.3 and 903.3 * 0.008856, exact ends.
TEST(LstarInternal, EntriesFollowTheStatedOperations) {
  struct Case {
    unsigned long n;
    double Ywhite, Yblack;
  } cases[] = {{256, 100, 0.5}, {1024, 120, 0.1}, {3, 10, 2}, {256, 80, 79}, {256, 1, 1.5}};
  for (const Case& c : cases) {
    std::vector<double> lut(c.n), expected(c.n);
    ASSERT_EQ(local::LSTAR::getLSTARLut(lut.data(), c.n, c.Ywhite, c.Yblack), COLOUR_OK);
    ASSERT_EQ(tw_ref::lstar_lut(expected.data(), c.n, c.Ywhite, c.Yblack), COLOUR_OK);
    for (unsigned long i = 0; i < c.n; ++i) {
      EXPECT_BITS(expected[i], lut[i]) << c.n << " [" << i << "]";
    }
  }
}

TEST(LstarInternal, ShortTablesAndNull) {
  double lut[3];
  std::memset(lut, 0x5a, sizeof lut);
  const double untouched = lut[0];
  EXPECT_EQ(local::LSTAR::getLSTARLut(lut, 0, 100, 0), COLOUR_OK);
  EXPECT_BITS(untouched, lut[0]);
  EXPECT_EQ(local::LSTAR::getLSTARLut(lut, 1, 100, 0), COLOUR_OK);
  EXPECT_BITS(0.0, lut[0]);
  EXPECT_BITS(untouched, lut[1]);
  EXPECT_EQ(local::LSTAR::getLSTARLut(lut, 2, 100, 0), COLOUR_OK);
  EXPECT_BITS(0.0, lut[0]);
  EXPECT_BITS(1.0, lut[1]);
  EXPECT_EQ(local::LSTAR::getLSTARLut(lut, 2, 0, 0), COLOUR_E_FAIL);
  EXPECT_EQ(local::LSTAR::getLSTARLut(lut, 2, 7, 7), COLOUR_E_ZERO_DIVIDE);
}
