// Colour temperature: chromaticity of a temperature and McCamy's correlated
// colour temperature, both layers.
#include <lcms2.h>

#include <climits>
#include <cmath>

#include "reference/temperature.h"
#include "support/colours.h"
#include "support/expect.h"
#include "tintwell/tintwell.h"

using namespace tw_test;

namespace {

enum class Branch { kRange, kPlanck, kDaylightLow, kDaylightHigh };

struct RangeCase {
  double T;
  Branch branch;
};

const RangeCase kRangeCases[] = {
    {1999, Branch::kRange},
    {2000, Branch::kPlanck},
    {3499, Branch::kPlanck},
    {3499.999, Branch::kPlanck},
    {3500, Branch::kRange},
    {3999, Branch::kRange},
    {3999.999, Branch::kRange},
    {4000, Branch::kDaylightLow},
    {7000, Branch::kDaylightLow},
    {7000.001, Branch::kDaylightHigh},
    {7001, Branch::kDaylightHigh},
    {25000, Branch::kDaylightHigh},
    {25000.001, Branch::kRange},
    {25001, Branch::kRange},
    {0, Branch::kRange},
    {-5000, Branch::kRange},
    {kInf, Branch::kRange},
    {-kInf, Branch::kRange},
    {kNaN, Branch::kRange},  // a failure, not a success with made-up values
    // x here depends on the last bit of 247.48000000000002 and of
    // -2006400000.0000002 respectively.
    {7021, Branch::kDaylightHigh},
    {7075, Branch::kDaylightHigh},
};

}  // namespace

TEST(Temperature, RangesAndBranches) {
  for (const RangeCase& c : kRangeCases) {
    double x = 7, y = 7;
    const int r = COLOUR_tmp2xy(&x, &y, c.T);
    switch (c.branch) {
      case Branch::kRange:
        EXPECT_EQ(r, COLOUR_CORE_RANGE) << c.T;
        EXPECT_BITS(0.0, x);
        EXPECT_BITS(0.0, y);
        break;
      case Branch::kPlanck:  // exact values: internal tests
        EXPECT_EQ(r, COLOUR_CORE_SUCCESS) << c.T;
        EXPECT_TRUE(x > 0.40 && x < 0.53 && y > 0.39 && y < 0.42) << c.T << ": " << x << " " << y;
        break;
      case Branch::kDaylightLow:
      case Branch::kDaylightHigh: {
        EXPECT_EQ(r, COLOUR_CORE_SUCCESS) << c.T;
        const tw_ref::Result<tw_ref::Chromaticity> e = tw_ref::tmp2xy(c.T);
        EXPECT_EQ(e.core, COLOUR_CORE_SUCCESS);
        EXPECT_BITS(e.value.x, x) << c.T;
        EXPECT_BITS(e.value.y, y) << c.T;
        break;
      }
    }
  }
}

TEST(Temperature, PublicCodesAndOnlyChromaticityWritten) {
  for (const RangeCase& c : kRangeCases) {
    if (!(c.T >= 0) || c.T != std::floor(c.T) || std::isinf(c.T)) continue;  // not a tmp value
    colour in = sentinel();
    in.tmp = static_cast<unsigned long>(c.T);
    colour out = sentinel();
    const colour before = out;
    double x, y;
    const int core = COLOUR_tmp2xy(&x, &y, c.T);
    EXPECT_EQ(Colour_tmp2xy(&out, in), core == COLOUR_CORE_SUCCESS ? COLOUR_OK : COLOUR_E_RANGE)
        << c.T;
    EXPECT_BITS(x, out.x);
    EXPECT_BITS(y, out.y);
    EXPECT_TRUE(same_except(before, out, &colour::x, &colour::y)) << "only x and y may change";
  }

  // The documented example, and tmp values whose conversion to double rounds.
  for (unsigned long tmp : {3700ul, ULONG_MAX, ULONG_MAX / 2 + 1}) {
    colour in = zeroed();
    in.tmp = tmp;
    colour out = sentinel();
    EXPECT_EQ(Colour_tmp2xy(&out, in), COLOUR_E_RANGE) << tmp;
    EXPECT_BITS(0.0, out.x);
    EXPECT_BITS(0.0, out.y);
    EXPECT_BITS(sentinel().L, out.L);
  }
}

// Chromaticities from sources independent of the library, each with the
// tolerance its source allows:
// - the CIE daylight locus as published to six decimals: half a unit of the
//   sixth decimal;
// - published Planckian chromaticities, summed against a slightly different
//   colour-matching table than ours: the two agree to about 1e-5, so 2e-5
//   confirms the locus without pinning either table;
// - Planck's law in air with the library's constants summed against the CIE
//   1931 observer of data/cie1931_2deg_1nm.csv in 50-digit decimal arithmetic
//   (Python's decimal module), apart from the compiled table. The library sums
//   401 positive terms in double: each sum carries at most 401 roundings of
//   2^-53 relative (4.5e-14), a few more come from the exponentials and the
//   quotients, so its x and y (below 0.53) stay within 1e-13 of these; a
//   changed table entry, constant or step moves them by far more.
TEST(Temperature, ChromaticityAgreesWithIndependentValues) {
  constexpr double kSixDecimals = 5e-7, kPublishedPlanck = 2e-5, kDecimalSum = 1e-13;
  const struct {
    unsigned long T;
    double x, y, tolerance;
  } cases[] = {
      {4000, 0.382344, 0.383766, kSixDecimals},
      {5000, 0.345741, 0.358666, kSixDecimals},
      {6504, 0.312714, 0.329119, kSixDecimals},
      {25000, 0.249854, 0.254799, kSixDecimals},
      {2000, 0.526605, 0.413318, kPublishedPlanck},
      {2856, 0.447473, 0.407422, kPublishedPlanck},
      {2000, 0.52661305113536185, 0.41331039173617863, kDecimalSum},
      {2500, 0.47693209208628108, 0.41367234575472492, kDecimalSum},
      {2856, 0.44747712133725129, 0.40741890679759116, kDecimalSum},
      {3499, 0.40531251622167801, 0.39073224591353689, kDecimalSum},
  };
  for (const auto& c : cases) {
    colour out = zeroed();
    ASSERT_EQ(Colour_tmp2xy(&out, with_tmp(c.T)), COLOUR_OK);
    EXPECT_NEAR(out.x, c.x, c.tolerance) << c.T;
    EXPECT_NEAR(out.y, c.y, c.tolerance) << c.T;
  }
}

// Little CMS evaluates the same CIE daylight polynomials expanded (a * (1e9 /
// T^3) + ...) with its own spelling of the coefficients. Every term is below
// 0.25 and each side rounds about ten operations, so honest implementations
// differ by a few units in the last place of numbers below 0.5 (< 2e-15); a
// wrong coefficient digit or branch shows up above 1e-7. 1e-14 separates the two.
TEST(Temperature, DaylightLocusMatchesLittleCms) {
  for (int T = 4000; T <= 25000; ++T) {
    double x, y;
    ASSERT_EQ(COLOUR_tmp2xy(&x, &y, T), COLOUR_CORE_SUCCESS);
    cmsCIExyY ref;
    ASSERT_TRUE(cmsWhitePointFromTemp(&ref, T));
    if (std::fabs(x - ref.x) > 1e-14 || std::fabs(y - ref.y) > 1e-14) {
      ADD_FAILURE() << "T = " << T << ": " << x << " " << y << " vs " << ref.x << " " << ref.y;
      break;
    }
  }
}

TEST(Temperature, McCamyCore) {
  double t = 7;
  ASSERT_EQ(COLOUR_xy2tmp(&t, 0.3127, 0.3290), COLOUR_CORE_SUCCESS);
  EXPECT_BITS(tw_ref::xy2tmp({0.3127, 0.3290}).value, t);
  EXPECT_NEAR(t, 6505.49, 0.005);

  for (double y : {0.5, -3.0, 0.1858000000000001}) {
    t = 7;
    ASSERT_EQ(COLOUR_xy2tmp(&t, 0.332, y), COLOUR_CORE_SUCCESS) << y;
    EXPECT_BITS(5514.31, t) << "n = 0 at y = " << y;
  }
}

TEST(Temperature, McCamyStoredInTmp) {
  const struct {
    double x, y;
    uint32_t code;
    unsigned long tmp;
  } cases[] = {
      {0.3127, 0.3290, COLOUR_OK, 6505},  // truncated, not rounded
      {0.332, 0.5, COLOUR_OK, 5514},
  };
  for (const auto& c : cases) {
    colour in = sentinel();
    in.x = c.x;
    in.y = c.y;
    colour out = sentinel();
    const colour before = out;
    EXPECT_EQ(Colour_xy2tmp(&out, in), c.code) << c.x << " " << c.y;
    EXPECT_EQ(out.tmp, c.tmp) << c.x << " " << c.y;
    EXPECT_TRUE(same_except(before, out, &colour::tmp)) << "only tmp may change";
  }
}
