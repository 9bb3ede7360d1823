// Internal routines of the colour temperature: the colour-matching table,
// Planck's law, the Planckian chromaticity and the storing of a temperature.
#include <climits>
#include <cmath>

#include "reference/temperature.h"
#include "support/colours.h"
#include "support/expect.h"
#include "tintwell/tintwell.h"

using namespace tw_test;

namespace {

using tw_ref::observer::cmf02;
constexpr int kRows = sizeof cmf02 / sizeof cmf02[0];

}  // namespace

TEST(Cmf02, RowsAndGrid) {
  ASSERT_EQ(kRows, 401);
  const double shown[][4] = {{380, 0.001368, 0.000039, 0.00645001},
                             {381, 0.00150205, 0.0000428, 0.007083216},
                             {550, 0.4334499, 0.9949501, 0.008749999},
                             {555, 0.5120501, 1.0, 0.00574999},
                             {560, 0.5945, 0.995, 0.0039},
                             {600, 1.0622, 0.631, 0.0008},
                             {780, 0.0000415, 0.00001499, 0.0}};
  for (const auto& row : shown) {
    const int i = static_cast<int>(row[0]) - 380;
    for (int k = 0; k < 4; ++k) EXPECT_BITS(row[k], cmf02[i][k]) << row[0] << " nm, column " << k;
  }
  for (int i = 0; i < kRows; ++i) {
    EXPECT_BITS(380.0 + i, cmf02[i][0]);
    EXPECT_TRUE(cmf02[i][1] > 0 && cmf02[i][2] > 0) << cmf02[i][0];
    if (cmf02[i][0] >= 650) {
      EXPECT_BITS(0.0, cmf02[i][3]) << cmf02[i][0];
    }
  }
}

TEST(Planck, SpectralExitanceFollowsTheSteps) {
  for (double T : {2000.0, 2856.0, 3499.0, 6504.0, 1.0, 1e9}) {
    for (double nm : {380.0, 555.0, 780.0, 1.0, 1e6}) {
      const double lambda = nm * 1e-09;
      EXPECT_BITS(tw_ref::planck_exitance(lambda, T), local::planck::s(lambda, T))
          << nm << " nm, " << T;
    }
  }
}

// Against Planck's law with the CODATA 2018 constants (h, c and k exact by
// definition of the SI): the library's hc and c1 agree with them to 1e-9, its
// k (1.38064903e-23 against 1.380649e-23) by 2.2e-8 relative, which the
// exponent e (at most 19 here) amplifies to 4.2e-7. 1e-6 catches any misplaced
// factor, exponent or refractive index, all of which change the result by far more.
TEST(Planck, SpectralExitanceAgreesWithCodata) {
  const double h = 6.62607015e-34, c = 299792458.0, k = 1.380649e-23, n = 1.00028;
  const double pi = 3.141592653589793;
  for (double T : {2000.0, 2856.0, 3499.0}) {
    for (double nm : {380.0, 555.0, 780.0}) {
      const double lambda = nm * 1e-09;
      const double ref = 2 * pi * h * c * c /
                         (n * n * std::pow(lambda, 5) * std::expm1(h * c / (n * lambda * k * T)));
      const double got = local::planck::s(lambda, T);
      EXPECT_NEAR(got / ref, 1.0, 1e-6) << nm << " nm, " << T << " K";
    }
  }
}

TEST(Planck, ChromaticityFollowsTheSteps) {
  for (double T : {2000.0, 2856.0, 3000.5, 3499.0, 3499.999}) {
    double x = 7, y = 7;
    const tw_ref::Chromaticity e = tw_ref::planck_xy(T);
    local::planck::t2xy(&x, &y, T);
    EXPECT_BITS(e.x, x) << T;
    EXPECT_BITS(e.y, y) << T;
    double cx = 7, cy = 7;
    ASSERT_EQ(COLOUR_tmp2xy(&cx, &cy, T), COLOUR_CORE_SUCCESS);
    EXPECT_BITS(e.x, cx) << T;
    EXPECT_BITS(e.y, cy) << T;
  }
}

TEST(Planck, TemperatureMayAliasAnOutput) {
  double x = 2856, y = 0;
  ASSERT_EQ(COLOUR_tmp2xy(&x, &y, x), COLOUR_CORE_SUCCESS);
  const tw_ref::Chromaticity e = tw_ref::planck_xy(2856);
  EXPECT_BITS(e.x, x);
  EXPECT_BITS(e.y, y);
}

// Truncation toward zero into a signed long of either width; everything that
// does not fit (or is not a number) stores 0 and fails.
TEST(TruncateToTmp, BothWidthsWithoutUndefinedConversions) {
  struct Case {
    double t;
    bool ok;
    unsigned long tmp;
  };
  const Case common[] = {
      {0.0, true, 0},
      {-0.0, true, 0},
      {6505.49, true, 6505},
      {5514.31, true, 5514},
      {-0.99, true, 0},
      {-139995.69, true, 0ul - 139995ul},
      {2147483647.75, true, 2147483647ul},
      {-2147483648.75, true, 0ul - 2147483648ul},
      {kNaN, false, 0},
      {-kNaN, false, 0},
      {kInf, false, 0},
      {-kInf, false, 0},
      {1e300, false, 0},
      {-1e300, false, 0},
  };
#if LONG_MAX == 0x7fffffffffffffffL
  const Case width[] = {
      {9223372036854774784.0, true, 9223372036854774784ul},  // 2^63 - 1024, the last below 2^63
      {9223372036854775808.0, false, 0},                     // 2^63
      {-9223372036854775808.0, true, 0x8000000000000000ul},  // -2^63 = LONG_MIN
      {-9223372036854777856.0, false, 0},                    // the next below -2^63
      {2147483648.0, true, 2147483648ul},
      {-2147483649.0, true, 0ul - 2147483649ul},
  };
#elif LONG_MAX == 0x7fffffffL
  const Case width[] = {
      {2147483648.0, false, 0},             // 2^31
      {-2147483649.0, false, 0},            // truncates below LONG_MIN
      {-2147483648.0, true, 0x80000000ul},  // LONG_MIN
      {9223372036854774784.0, false, 0},
  };
#endif
  auto check = [](const Case& c) {
    unsigned long tmp = 77;
    EXPECT_EQ(local::truncate_to_tmp(&tmp, c.t), c.ok) << c.t;
    EXPECT_EQ(tmp, c.tmp) << c.t;
    const tw_ref::Result<unsigned long> r = tw_ref::tmp_of(c.t);
    EXPECT_EQ(r.core == COLOUR_CORE_SUCCESS, c.ok) << c.t;
    EXPECT_EQ(r.value, c.tmp) << c.t;
  };
  for (const Case& c : common) check(c);
  for (const Case& c : width) check(c);
}
