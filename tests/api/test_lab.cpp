// CIELAB in both directions, both layers.
#include <cmath>

#include "support.h"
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
    out.L = before.L;
    out.a = before.a;
    out.b = before.b;
    out.Cab = before.Cab;
    out.hab = before.hab;
    EXPECT_TRUE(same_bytes(before, out)) << "only L, a, b, Cab, hab may change";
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

TEST(Lab, ZeroWhiteComponentFailsWithAllOutputsZero) {
  const double whites[][3] = {{0, 1, 1.08883}, {0.95047, 0, 1.08883}, {0.95047, 1, 0}};
  for (const auto& w : whites) {
    colour out = sentinel();
    const colour before = out;
    EXPECT_EQ(Colour_XYZ2Lab(&out, xyz(0.4, 0.2, 0.1), xyz(w[0], w[1], w[2])), COLOUR_E_FAIL);
    EXPECT_BITS(0.0, out.L);
    EXPECT_BITS(0.0, out.a);
    EXPECT_BITS(0.0, out.b);
    EXPECT_BITS(0.0, out.Cab);
    EXPECT_BITS(0.0, out.hab);
    EXPECT_BITS(before.X, out.X);
    EXPECT_EQ(before.tmp, out.tmp);
  }
  // A negative or tiny white component is divided by.
  colour out = zeroed();
  EXPECT_EQ(Colour_XYZ2Lab(&out, xyz(0.4, 0.2, 0.1), xyz(-1, 1e-300, 1)), COLOUR_OK);
}

TEST(Lab, NonFiniteInputs) {
  double L = 9, a = 9, b = 9, C = 9, h = 9;
  // Y/Yn not a number: f gives 0, L* stays 0, a* and b* are formed from f = 0.
  ASSERT_EQ(COLOUR_XYZ2Lab(&L, &a, &b, &C, &h, 0.5, kNaN, 0.5, 1, 1, 1), COLOUR_CORE_SUCCESS);
  EXPECT_BITS(0.0, L);
  const double f = std::pow(0.5, 0.3333333333333333);
  EXPECT_BITS((f - 0.0) * 500, a);
  EXPECT_BITS((0.0 - f) * 200, b);
  // Infinite X: the cube-root branch gives +inf for a*.
  ASSERT_EQ(COLOUR_XYZ2Lab(&L, &a, &b, &C, &h, kInf, 1, 1, 1, 1, 1), COLOUR_CORE_SUCCESS);
  EXPECT_EQ(a, kInf);
  EXPECT_BITS(100.0, L);
  // Negative ratios take the linear branch (no NaN from pow).
  ASSERT_EQ(COLOUR_XYZ2Lab(&L, &a, &b, &C, &h, -0.5, -0.5, -0.5, 1, 1, 1), COLOUR_CORE_SUCCESS);
  EXPECT_BITS(116 * (-0.5 * 7.787 + 0.13793103448275862) - 16, L);
}

TEST(Lab, ThresholdBelongsToTheLinearBranch) {
  double L, a, b, C, h;
  ASSERT_EQ(COLOUR_XYZ2Lab(&L, &a, &b, &C, &h, 0.008856, 0.008856, 0.008856, 1, 1, 1),
            COLOUR_CORE_SUCCESS);
  EXPECT_BITS(116 * (0.008856 * 7.787 + 0.13793103448275862) - 16, L);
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
    out.X = before.X;
    out.Y = before.Y;
    out.Z = before.Z;
    EXPECT_TRUE(same_bytes(before, out));
  }
}

TEST(Lab, InverseThresholds) {
  double X, Y, Z;
  ASSERT_EQ(COLOUR_Lab2XYZ(&X, &Y, &Z, 8, 0, 0, 1, 1, 1), COLOUR_CORE_SUCCESS);
  EXPECT_BITS(0.008856451679035631, Y);  // cube branch
  ASSERT_EQ(COLOUR_Lab2XYZ(&X, &Y, &Z, 7.999553951999999, 0, 0, 1, 1, 1), COLOUR_CORE_SUCCESS);
  EXPECT_BITS(0.008856000000000001, Y);  // the threshold itself: linear branch
  // X and Z are tested on the cube: a* pushes fx below the threshold.
  ASSERT_EQ(COLOUR_Lab2XYZ(&X, &Y, &Z, 50, -200, 0, 1, 1, 1), COLOUR_CORE_SUCCESS);
  const double fx = -200.0 / 500 + (16 + 50.0) / 116;
  ASSERT_LE(std::pow(fx, 3), 0.008856);
  EXPECT_BITS((116 * fx - 16) * 1.0 / 903.292, X);
}

TEST(Lab, InverseNaNLeavesOutputsZero) {
  double X = 9, Y = 9, Z = 9;
  ASSERT_EQ(COLOUR_Lab2XYZ(&X, &Y, &Z, kNaN, 0, 0, 1, 1, 1), COLOUR_CORE_SUCCESS);
  EXPECT_BITS(0.0, X);
  EXPECT_BITS(0.0, Y);
  EXPECT_BITS(0.0, Z);
  ASSERT_EQ(COLOUR_Lab2XYZ(&X, &Y, &Z, 50, kNaN, 0, 1, 1, 1), COLOUR_CORE_SUCCESS);
  EXPECT_BITS(0.0, X);
  EXPECT_NE(Y, 0.0);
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

TEST(LabDeathTest, NullOutputsNameTheParameter) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const colour c = xyz(1, 1, 1);
  EXPECT_DEATH(Colour_XYZ2Lab(nullptr, c, c), "tintwell2\\.cpp.*Colour_XYZ2Lab.*`outLab'");
  EXPECT_DEATH(Colour_Lab2XYZ(nullptr, c, c), "Colour_Lab2XYZ.*`outXYZ'");
  double d;
  const char* names[] = {"`L'", "`a'", "`b'", "`C'", "`h'"};
  for (int k = 0; k < 5; ++k) {
    double* p[5] = {&d, &d, &d, &d, &d};
    p[k] = nullptr;
    EXPECT_DEATH(COLOUR_XYZ2Lab(p[0], p[1], p[2], p[3], p[4], 1, 1, 1, 1, 1, 1),
                 std::string("tintwell\\.cpp.*COLOUR_XYZ2Lab.*") + names[k]);
  }
  for (int k = 0; k < 3; ++k) {
    double* p[3] = {&d, &d, &d};
    p[k] = nullptr;
    EXPECT_DEATH(COLOUR_Lab2XYZ(p[0], p[1], p[2], 50, 0, 0, 1, 1, 1),
                 std::string("COLOUR_Lab2XYZ.*`") + "XYZ"[k] + "'");
  }
}
