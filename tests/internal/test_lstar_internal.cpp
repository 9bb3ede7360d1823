// The L* tone curve routine behind both public entry points.
#include <cmath>
#include <cstring>
#include <vector>

#include "support/colours.h"
#include "support/expect.h"
#include "tintwell/tintwell.h"

using namespace tw_test;

namespace {

double lightness(double Y, double Yw) {
  const colour s = Colour_D50(Y), w = Colour_D50(Yw);
  double L, a, b, C, h;
  EXPECT_EQ(COLOUR_XYZ2Lab(&L, &a, &b, &C, &h, s.X, s.Y, s.Z, w.X, w.Y, w.Z), COLOUR_CORE_SUCCESS);
  return L;
}

}  // namespace

// Bit for bit the ramp of the stated operations: interpolation in L* as
// (i Lw + (N - i) Lb) / N, then the inverse lightness with 903.3 and
// 903.3 * 0.008856.
TEST(LstarInternal, EntriesFollowTheStatedOperations) {
  struct Case {
    unsigned long n;
    double Ywhite, Yblack;
  } cases[] = {{256, 100, 0.5}, {1024, 120, 0.1}, {3, 10, 2}};
  for (const Case& c : cases) {
    std::vector<double> lut(c.n);
    ASSERT_EQ(local::LSTAR::getLSTARLut(lut.data(), c.n, c.Ywhite, c.Yblack), COLOUR_OK);
    const double Lw = lightness(c.Ywhite, c.Ywhite), Lb = lightness(c.Yblack, c.Ywhite);
    const double N = static_cast<double>(c.n - 1), D = c.Ywhite - c.Yblack;
    for (unsigned long i = 1; i + 1 < c.n; ++i) {
      const double di = static_cast<double>(i);
      const double L = (di * Lw + (N - di) * Lb) / N;
      const double Y =
          L > 7.9996247999999985 ? std::pow((L + 16) / 116, 3.0) * c.Ywhite : L * c.Ywhite / 903.3;
      EXPECT_BITS((Y - c.Yblack) / D, lut[i]) << c.n << " [" << i << "]";
    }
    EXPECT_BITS(0.0, lut.front());
    EXPECT_BITS(1.0, lut.back());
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
