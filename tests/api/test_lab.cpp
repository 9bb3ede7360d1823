// CIELAB in both directions, both layers.
#include <cmath>

#include "reference/cielab.h"
#include "support/colours.h"
#include "support/expect.h"
#include "tintwell/tintwell.h"

using namespace tw_test;

namespace {

struct LabCase {
  double X, Y, Z;
  double L, a, b, C, h;
};

// Expected values with the white Xn = 0.95047, Yn = 1.0, Zn = 1.08883.
const LabCase kLabCases[] = {
    {0.95047, 1.0, 1.08883, 100, 0, 0, 0, 0},  // the white itself
    {0, 0, 0, 0, 0, 0, 0, 0},                  // black: linear branch
    {0.4124, 0.2126, 0.0193, 53.23288178584245, 80.10930952982204, 67.22006831026425,
     104.57551843993618, 0.6981344567854326},                       // sRGB red
    {0.001, 0.001, 0.001, 0.9032919999999969, NAN, NAN, NAN, NAN},  // linear branch for L*
};

}  // namespace

TEST(Lab, ForwardCases) {
  for (const LabCase& c : kLabCases) {
    colour out = sentinel();
    const colour before = out;
    ASSERT_EQ(Colour_XYZ2Lab(&out, xyz(c.X, c.Y, c.Z), D65()), COLOUR_OK);
    EXPECT_BITS(c.L, out.L) << c.X;
    if (!std::isnan(c.a)) {
      EXPECT_BITS(c.a, out.a);
      EXPECT_BITS(c.b, out.b);
      EXPECT_BITS(c.C, out.Cab);
      EXPECT_BITS(c.h, out.hab);
    }
    EXPECT_TRUE(
        same_except(before, out, &colour::L, &colour::a, &colour::b, &colour::Cab, &colour::hab))
        << "only L, a, b, Cab, hab may change";
  }
}

TEST(Lab, HueIsTheSingleArgumentArctangent) {
  colour out = zeroed();
  ASSERT_EQ(Colour_XYZ2Lab(&out, xyz(0.18, 0.19, 0.2), D65()), COLOUR_OK);
  EXPECT_BITS(-0.3130045911046708, out.a);
  EXPECT_BITS(1.2885432421497978, out.b);
  EXPECT_BITS(-1.3324983199935265, out.hab);  // not the four-quadrant 1.809

  // a* = 0 exactly leaves the hue at 0 whatever b* is.
  double L, a, b, C, h = 5;
  const double X = 0.95047 * 0.5, Y = 0.5, Z = 0.01;
  ASSERT_EQ(COLOUR_XYZ2Lab(&L, &a, &b, &C, &h, X, Y, Z, 0.95047, 1.0, 1.08883),
            COLOUR_CORE_SUCCESS);
  ASSERT_EQ(a, 0.0);
  EXPECT_GT(b, 0.0);
  EXPECT_BITS(0.0, h);
}

// The threshold 0.008856 itself belongs to the linear segment; a ratio just
// above it, and one strictly between 0.008856 and 0.008857, to the cube root.
TEST(Lab, ThresholdBelongsToTheLinearBranch) {
  const tw_ref::XYZ white = {1, 1, 1};
  // X = Y = Z = v against the white (1, 1, 1).
  for (double v :
       {0.008856, std::nextafter(0.008856, 0.0), std::nextafter(0.008856, 1.0), 0.0088565}) {
    double L, a, b, C, h;
    ASSERT_EQ(COLOUR_XYZ2Lab(&L, &a, &b, &C, &h, v, v, v, 1, 1, 1), COLOUR_CORE_SUCCESS);
    EXPECT_BITS(tw_ref::xyz2lab({v, v, v}, white).value.L, L) << v;
  }
  double L, a, b, C, h;
  ASSERT_EQ(COLOUR_XYZ2Lab(&L, &a, &b, &C, &h, 0.0088565, 0.0088565, 0.0088565, 1, 1, 1),
            COLOUR_CORE_SUCCESS);
  EXPECT_BITS(8.0000436480687682, L);  // the linear segment would give 8.0000055979999978
}

TEST(Lab, Inverse) {
  struct Case {
    double L, a, b;
    double X, Y, Z;
  } cases[] = {
      {100, 0, 0, 0.95047, 1.0, 1.08883},
      {53.23288178584245, 80.10930952982204, 67.22006831026425, 0.41240000000000004,
       0.21260000000000004, 0.01930000000000001},
  };
  for (const Case& c : cases) {
    colour in = zeroed();
    in.L = c.L;
    in.a = c.a;
    in.b = c.b;
    colour out = sentinel();
    const colour before = out;
    ASSERT_EQ(Colour_Lab2XYZ(&out, in, D65()), COLOUR_OK);
    EXPECT_BITS(c.X, out.X);
    EXPECT_BITS(c.Y, out.Y);
    EXPECT_BITS(c.Z, out.Z);
    EXPECT_TRUE(same_except(before, out, &colour::X, &colour::Y, &colour::Z));
  }
}

// Y is tested on L* itself (7.999553951999999 is 903.292 * 0.008856 and
// takes the linear segment), X and Z on the cube of f. At L* = 8 all three
// cubes, 0.008856451679035631, lie just above the threshold.
TEST(Lab, InverseThresholds) {
  const tw_ref::XYZ white = {1, 1, 1};
  struct Case {
    double L, a, b;
  } cases[] = {{8, 0, 0}, {7.999553951999999, 0, 0}, {50, -200, 0}, {50, 0, 200}, {8, 1e-3, -1e-3}};
  for (const Case& c : cases) {
    double X, Y, Z;
    ASSERT_EQ(COLOUR_Lab2XYZ(&X, &Y, &Z, c.L, c.a, c.b, 1, 1, 1), COLOUR_CORE_SUCCESS);
    const tw_ref::XYZ e = tw_ref::lab2xyz(c.L, c.a, c.b, white).value;
    EXPECT_BITS(e.X, X) << c.L << " " << c.a;
    EXPECT_BITS(e.Y, Y) << c.L << " " << c.a;
    EXPECT_BITS(e.Z, Z) << c.L << " " << c.a;
  }
  double X, Y, Z;
  ASSERT_EQ(COLOUR_Lab2XYZ(&X, &Y, &Z, 8, 0, 0, 1, 1, 1), COLOUR_CORE_SUCCESS);
  for (double v : {X, Y, Z}) EXPECT_BITS(0.008856451679035631, v);  // cube branch
  ASSERT_EQ(COLOUR_Lab2XYZ(&X, &Y, &Z, 7.999553951999999, 0, 0, 1, 1, 1), COLOUR_CORE_SUCCESS);
  EXPECT_BITS(0.008856000000000001, Y);  // the threshold itself: linear branch
}

TEST(Lab, RoundTripOverAGrid) {
  for (double X = 0.0; X <= 1.0; X += 0.125)
    for (double Y = 0.0; Y <= 1.0; Y += 0.125)
      for (double Z = 0.0; Z <= 1.0; Z += 0.125) {
        colour lab = zeroed(), back = zeroed();
        ASSERT_EQ(Colour_XYZ2Lab(&lab, xyz(X, Y, Z), D65()), COLOUR_OK);
        ASSERT_EQ(Colour_Lab2XYZ(&back, lab, D65()), COLOUR_OK);
        // The inverse uses 903.292 where the forward's linear segment implies
        // 116 * 7.787: the same value, so the round trip is exact up to rounding.
        EXPECT_NEAR(back.X, X, 1e-12);
        EXPECT_NEAR(back.Y, Y, 1e-12);
        EXPECT_NEAR(back.Z, Z, 1e-12);
      }
}
