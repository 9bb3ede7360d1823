// L* tone curve between a black and a white luminance.
#include <lcms2.h>

#include <cfloat>
#include <cmath>
#include <cstring>
#include <vector>

#include "support/buffers.h"
#include "support/colours.h"
#include "support/expect.h"

using namespace tw_test;

namespace {

std::vector<double> lstar(unsigned size, double Ywhite, double Yblack) {
  std::vector<double> lut = sentinel_buffer(size);
  EXPECT_EQ(Colour_getLSTARLut(lut.data(), size, Ywhite, Yblack), COLOUR_OK) << Ywhite;
  EXPECT_TRUE(untouched(lut, size)) << "written past the table";
  lut.pop_back();
  return lut;
}

// True when `actual` rounds to `expected`, a value given to 12 significant digits.
::testing::AssertionResult Near12(double expected, double actual) {
  const double unit = std::pow(10.0, std::floor(std::log10(std::fabs(expected))) - 11);
  if (std::fabs(actual - expected) <= 0.5 * unit) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << actual << " is not " << expected << " to 12 digits";
}

}  // namespace

TEST(LstarLut, ValuesToTwelveDigits) {
  struct Case {
    unsigned size;
    double Ywhite, Yblack;
    unsigned i;
    double value;
  } cases[] = {
      {256, 100, 0, 1, 0.000434138008131},  // linear segment: slope 903.3
      {256, 100, 0, 128, 0.185832991395},    {256, 100, 0, 254, 0.989892260172},
      {256, 100, 0.5, 1, 0.000416568901078},  // black L* 4.51646 from the linear segment
      {256, 100, 0.5, 128, 0.201435268000},  {1024, 120, 0.1, 1, 0.000107483818164},
  };
  for (const Case& c : cases) {
    const std::vector<double> lut = lstar(c.size, c.Ywhite, c.Yblack);
    EXPECT_TRUE(Near12(c.value, lut[c.i])) << c.Ywhite << " " << c.Yblack << " [" << c.i << "]";
  }
}

TEST(LstarLut, ExactEndsAndMonotonic) {
  struct Case {
    unsigned size;
    double Ywhite, Yblack;
  } cases[] = {{256, 100, 0}, {256, 100, 0.5}, {1024, 120, 0.1}, {1024, 1, 0}, {256, 80, 79}};
  for (const Case& c : cases) {
    const std::vector<double> lut = lstar(c.size, c.Ywhite, c.Yblack);
    EXPECT_BITS(0.0, lut.front()) << c.Ywhite << " " << c.Yblack;
    EXPECT_BITS(1.0, lut.back()) << c.Ywhite << " " << c.Yblack;
    for (unsigned i = 1; i < c.size; ++i) ASSERT_LT(lut[i - 1], lut[i]) << c.Ywhite << " " << i;
  }
}

// Only the ratio of the luminances matters: the relative values agree up to
// the rounding of a few operations.
TEST(LstarLut, IndependentOfTheLuminanceUnit) {
  const std::vector<double> relative = lstar(256, 1, 0), absolute = lstar(256, 100, 0);
  for (unsigned i = 0; i < 256; ++i)
    EXPECT_NEAR(relative[i], absolute[i], 4 * DBL_EPSILON * absolute[i]) << i;
}

TEST(LstarLut, BothEntryPointsAgree) {
  for (double Yblack : {0.0, 0.5, 3.0}) {
    std::vector<double> a = sentinel_buffer(256), b = sentinel_buffer(256);
    EXPECT_EQ(Colour_getLSTARLutValue(a.data(), 100, Yblack), COLOUR_OK);
    EXPECT_EQ(Colour_getLSTARLut(b.data(), 256, 100, Yblack), COLOUR_OK);
    EXPECT_EQ(std::memcmp(a.data(), b.data(), a.size() * sizeof(double)), 0) << Yblack;
  }
}

// Little CMS inverts L* with the exact CIE constants (threshold 8, slope
// 24389/27 = 903.296...); against this curve's 903.3 that differs by at most
// 5e-6 relative, so 1e-5 relative bounds the difference for a zero black.
// At L* = 0 our entry is exactly 0, while the i386 build of Little CMS (x87
// arithmetic) returns a residue near 2.5e-19: 1e-15 absolute covers that.
TEST(LstarLut, AgreesWithLittleCmsForAZeroBlack) {
  const std::vector<double> lut = lstar(1024, 100, 0);
  for (unsigned i = 0; i < 1024; ++i) {
    const cmsCIELab lab = {100.0 * i / 1023, 0, 0};
    cmsCIEXYZ XYZ;
    cmsLab2XYZ(cmsD50_XYZ(), &XYZ, &lab);
    EXPECT_NEAR(lut[i], XYZ.Y, 1e-5 * XYZ.Y + 1e-15) << i;
  }
}
