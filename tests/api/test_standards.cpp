// Standard primaries and white points.
#include "support/colours.h"
#include "support/expect.h"
#include "support/matrices.h"

using namespace tw_test;

TEST(Standards, PrimariesAndWhiteOfEachStandard) {
  // Each row gives the x, y pairs of red, green, blue and white in that order, so the StdDCI row
  // expects white at 0.314, 0.351.
  struct Case {
    colour_standard std;
    Primaries p;
  } cases[] = {
      {StdADOBE_RGB, {0.64, 0.33, 0.21, 0.71, 0.15, 0.06, 0.3127, 0.329}},
      {StdSRGB, {0.64, 0.33, 0.30, 0.60, 0.15, 0.06, 0.3127, 0.329}},
      {StdEBU, {0.64, 0.33, 0.29, 0.60, 0.15, 0.06, 0.3127, 0.329}},
      {StdREC709, {0.64, 0.33, 0.30, 0.60, 0.15, 0.06, 0.3127, 0.329}},
      {StdREC1886, {0.64, 0.33, 0.30, 0.60, 0.15, 0.06, 0.3127, 0.329}},
      {StdREC2020, {0.708, 0.292, 0.17, 0.797, 0.131, 0.046, 0.3127, 0.329}},
      {StdSMPTE_C, {0.63, 0.34, 0.31, 0.595, 0.155, 0.07, 0.3127, 0.329}},
      {StdDCI, {0.68, 0.32, 0.265, 0.69, 0.15, 0.06, 0.314, 0.351}},
  };
  for (const Case& c : cases) {
    colour out[5];
    // Every record starts from the sentinel, so one the call leaves untouched cannot pass for a
    // result.
    for (colour& o : out) o = sentinel();
    ASSERT_EQ(Colour_getStandardRGBWgamutValue(out, c.std), COLOUR_OK) << c.std;
    EXPECT_TRUE(same_bytes(xy(c.p.xr, c.p.yr), out[0])) << c.std << " red";
    EXPECT_TRUE(same_bytes(xy(c.p.xg, c.p.yg), out[1])) << c.std << " green";
    EXPECT_TRUE(same_bytes(xy(c.p.xb, c.p.yb), out[2])) << c.std << " blue";
    EXPECT_TRUE(same_bytes(xy(c.p.xw, c.p.yw), out[3])) << c.std << " white";
    // The array needs room for five records although only four carry chromaticities: the last must
    // come back zeroed, not left at the sentinel.
    EXPECT_TRUE(same_bytes(zeroed(), out[4])) << c.std << " fifth record";

    // out[3] has just been checked against the table, so matching it ties the white-point function
    // to the same numbers.
    colour white = sentinel();
    ASSERT_EQ(Colour_getStandardWhitePointValue(&white, c.std), COLOUR_OK);
    EXPECT_TRUE(same_bytes(out[3], white)) << c.std;
  }
}

TEST(Standards, WhitePointsOnly) {
  colour white = sentinel();
  ASSERT_EQ(Colour_getStandardWhitePointValue(&white, StdD50), COLOUR_OK);
  EXPECT_TRUE(same_bytes(xy(0.3457, 0.3585), white));
  // Refilled so that the D50 result cannot stand in for a missing write.
  white = sentinel();
  ASSERT_EQ(Colour_getStandardWhitePointValue(&white, StdD65), COLOUR_OK);
  EXPECT_TRUE(same_bytes(xy(0.3127, 0.329), white));
}
