// Standard primaries and white points.
#include <cmath>

#include "support.h"

using namespace tw_test;

namespace {

// A record holding only the chromaticity x, y; every other byte zero.
colour xy_only(double x, double y) {
  colour c = zeroed();
  c.x = x;
  c.y = y;
  return c;
}

struct RGBW {
  double xr, yr, xg, yg, xb, yb, xw, yw;
};

}  // namespace

TEST(Standards, PrimariesAndWhiteOfEachStandard) {
  struct Case {
    colour_standard std;
    RGBW p;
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
    for (colour& o : out) o = sentinel();
    ASSERT_EQ(Colour_getStandardRGBWgamutValue(out, c.std), COLOUR_OK) << c.std;
    EXPECT_TRUE(same_bytes(xy_only(c.p.xr, c.p.yr), out[0])) << c.std << " red";
    EXPECT_TRUE(same_bytes(xy_only(c.p.xg, c.p.yg), out[1])) << c.std << " green";
    EXPECT_TRUE(same_bytes(xy_only(c.p.xb, c.p.yb), out[2])) << c.std << " blue";
    EXPECT_TRUE(same_bytes(xy_only(c.p.xw, c.p.yw), out[3])) << c.std << " white";
    EXPECT_TRUE(same_bytes(zeroed(), out[4])) << c.std << " fifth record";

    colour white = sentinel();
    ASSERT_EQ(Colour_getStandardWhitePointValue(&white, c.std), COLOUR_OK);
    EXPECT_TRUE(same_bytes(out[3], white)) << c.std;
  }
}

TEST(Standards, WhitePointsOnly) {
  colour white = sentinel();
  ASSERT_EQ(Colour_getStandardWhitePointValue(&white, StdD50), COLOUR_OK);
  EXPECT_TRUE(same_bytes(xy_only(0.3457, 0.3585), white));
  white = sentinel();
  ASSERT_EQ(Colour_getStandardWhitePointValue(&white, StdD65), COLOUR_OK);
  EXPECT_TRUE(same_bytes(xy_only(0.3127, 0.329), white));
}

// Out of range, compared as unsigned: all-zero records and COLOUR_E_FAIL.
TEST(Standards, IndicesOutsideTheTablesGiveZeros) {
  for (int32_t i : {8, 9, 10, 11, 12, -1, INT32_MIN, INT32_MAX}) {
    colour out[6];
    for (colour& o : out) o = sentinel();
    EXPECT_EQ(Colour_getStandardRGBWgamutValue(out, static_cast<colour_standard>(i)), COLOUR_E_FAIL)
        << i;
    for (int k = 0; k < 5; ++k) EXPECT_TRUE(same_bytes(zeroed(), out[k])) << i << " record " << k;
    EXPECT_TRUE(same_bytes(sentinel(), out[5])) << "only five records are written";
  }
  for (int32_t i : {10, 11, 12, -1, INT32_MIN, INT32_MAX}) {
    colour white = sentinel();
    EXPECT_EQ(Colour_getStandardWhitePointValue(&white, static_cast<colour_standard>(i)),
              COLOUR_E_FAIL)
        << i;
    EXPECT_TRUE(same_bytes(zeroed(), white)) << i;
  }
}

TEST(Standards, NullOutputIsAnInvalidArgument) {
  EXPECT_EQ(Colour_getStandardRGBWgamutValue(nullptr, StdSRGB), COLOUR_E_INVALIDARG);
  EXPECT_EQ(Colour_getStandardRGBWgamutValue(nullptr, static_cast<colour_standard>(99)),
            COLOUR_E_INVALIDARG);
  EXPECT_EQ(Colour_getStandardWhitePointValue(nullptr, StdD50), COLOUR_E_INVALIDARG);
  EXPECT_EQ(Colour_getStandardWhitePointValue(nullptr, static_cast<colour_standard>(-1)),
            COLOUR_E_INVALIDARG);
}

TEST(Standards, SRGBRecordsBuildTheSRGBMatrix) {
  colour rgbw[5];
  ASSERT_EQ(Colour_getStandardRGBWgamutValue(rgbw, StdSRGB), COLOUR_OK);
  void* h = nullptr;
  ASSERT_EQ(Colour_GetMatrix(&h, RGB2XYZ, rgbw[0], rgbw[1], rgbw[2], rgbw[3]), COLOUR_OK);
  // IEC 61966-2-1 matrix to ten decimals (half a unit of the tenth decimal).
  const double expected[3][3] = {{0.4123907993, 0.3575843394, 0.1804807884},
                                 {0.2126390059, 0.7151686788, 0.0721923154},
                                 {0.0193308187, 0.1191947798, 0.9505321522}};
  for (int r = 0; r < 3; ++r) {
    for (int c = 0; c < 3; ++c) {
      double d = kNaN;
      ASSERT_EQ(Colour_GetMatrixValue(&d, h, r, c), COLOUR_OK);
      EXPECT_NEAR(d, expected[r][c], 5.01e-11) << r << "," << c;
    }
  }
  Colour_ReleaseMatrix(&h);
}
