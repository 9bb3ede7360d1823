// Steps of CIEDE2000 (namespace dE2k) and the two CIELUV transforms.
#include <cmath>
#include <random>

#include "reference/differences.h"
#include "support/colours.h"
#include "support/csv.h"
#include "support/expect.h"
#include "tintwell/tintwell.h"

using namespace tw_test;

TEST(DE2k, AngleConversionsUseTheTenDecimalPi) {
  const double pi = 3.14159265358979323846;
  EXPECT_BITS(pi * 180 / 3.1415926535, dE2k::Degree(pi));
  EXPECT_GT(dE2k::Degree(pi) - 180, 5e-9);  // the full pi would give 180
  EXPECT_BITS(180 * 3.1415926535 / 180, dE2k::Radian(180));
  EXPECT_BITS(-90 * 3.1415926535 / 180, dE2k::Radian(-90));
}

TEST(DE2k, ChromaAndScaledA) {
  EXPECT_BITS(5.0, dE2k::Chroma(3, 4));
  double a1p, a2p, C1p, C2p;
  // Mean chroma 0: G = 0.5, so a' = 1.5 a; b is never scaled.
  dE2k::culcC(0, 0, 0, 0, &a1p, &a2p, &C1p, &C2p);
  EXPECT_BITS(0.0, C1p);
  dE2k::culcC(2, 0, -2, 0, &a1p, &a2p, &C1p, &C2p);  // mean chroma 2: G just below 0.5
  const double g = tw_ref::a_scale(2, 0, -2, 0);
  ASSERT_LT(g, 1.5);
  EXPECT_BITS(2 * g, a1p);
  EXPECT_BITS(-2 * g, a2p);
  EXPECT_BITS(2 * g, C2p);
  dE2k::culcC(0, 3, 0, -4, &a1p, &a2p, &C1p, &C2p);
  EXPECT_BITS(3.0, C1p);
  EXPECT_BITS(4.0, C2p);
}

TEST(DE2k, HueAngles) {
  double h1, h2;
  dE2k::culch(0, -1, 0, 0, &h1, &h2);  // neutral: 0; (a' < 0, b = 0): half a turn
  EXPECT_BITS(0.0, h1);
  EXPECT_BITS(dE2k::Degree(std::atan2(0.0, -1.0)), h2);
  dE2k::culch(1, 1, -1, 1, &h1, &h2);  // b < 0 is turned into [180, 360)
  EXPECT_BITS(dE2k::Degree(std::atan2(-1.0, 1.0)) + 360, h1);
  EXPECT_BITS(dE2k::Degree(std::atan2(1.0, 1.0)), h2);
}

TEST(DE2k, HueDifferenceAndMeanHue) {
  struct Case {
    double h1, h2, C1, C2;
    double dh, mean;
  } cases[] = {
      {350, 10, 1, 1, 20, 0},     // sum 360, |d| 340: mean - 180
      {10, 350, 1, 1, -20, 0},    // the same the other way round
      {40, 306, 1, 1, -94, 353},  // sum below 360, |d| 266: mean + 180
      {100, 200, 1, 1, 100, 150},
      {0, 180, 1, 1, 180, 90},  // |d| = 180 exactly is not wrapped
      {0, 180.5, 1, 1, -179.5, 270.25},
      {300, 0, 5, 0, 60, 300},  // a zero chroma: the plain sum, the other colour's hue
      {0, 250, 0, 7, -110, 250},
  };
  for (const Case& c : cases) {
    double dh = 0;
    dE2k::culcDeltah(c.h1, c.h2, c.C1, c.C2, &dh);
    EXPECT_BITS(c.dh, dh) << c.h1 << " " << c.h2;
    EXPECT_BITS(c.mean, dE2k::culcMeanh(c.h1, c.h2, c.C1, c.C2)) << c.h1 << " " << c.h2;
  }
}

// The steps and the whole formula against the reference model, bit for bit,
// on pairs of every hue and chroma (neutral and near-neutral ones included).
TEST(DE2k, StepsAndFormulaMatchTheReferenceModel) {
  std::mt19937 rng(2005);
  std::uniform_real_distribution<double> L(0, 100), ab(-120, 120), small(-0.5, 0.5);
  for (int i = 0; i < 2000; ++i) {
    const bool neutral = i % 10 == 0;
    const tw_ref::Lab c1 = {L(rng), neutral ? 0.0 : ab(rng), neutral ? 0.0 : ab(rng), 0, 0};
    const tw_ref::Lab c2 = {L(rng), i % 3 ? ab(rng) : small(rng), i % 3 ? ab(rng) : small(rng), 0,
                            0};
    double a1p, a2p, C1p, C2p, h1p, h2p, dhp;
    dE2k::culcC(c1.a, c1.b, c2.a, c2.b, &a1p, &a2p, &C1p, &C2p);
    const double g = tw_ref::a_scale(c1.a, c1.b, c2.a, c2.b);
    EXPECT_BITS(c1.a * g, a1p);
    EXPECT_BITS(c2.a * g, a2p);
    dE2k::culch(a1p, a2p, c1.b, c2.b, &h1p, &h2p);
    EXPECT_BITS(tw_ref::hue_prime(a1p, c1.b), h1p);
    EXPECT_BITS(tw_ref::hue_prime(a2p, c2.b), h2p);
    dE2k::culcDeltah(h1p, h2p, C1p, C2p, &dhp);
    EXPECT_BITS(tw_ref::hue_difference(h1p, h2p), dhp);
    EXPECT_BITS(tw_ref::mean_hue(h1p, h2p, C1p, C2p), dE2k::culcMeanh(h1p, h2p, C1p, C2p));
    EXPECT_BITS(tw_ref::ciede2000(c1, c2), dE2k::DeltaE00(c1.L, c1.a, c1.b, c2.L, c2.a, c2.b));
  }
}

// G. Sharma, W. Wu, E. N. Dalal, "The CIEDE2000 color-difference formula:
// implementation notes, supplementary test data, and mathematical observations",
// Color Res. Appl. 30 (2005), table 1. The published values have four decimals, so
// they agree to 5e-5; the ten-decimal pi moves the result by less than 1e-8.
// Pairs 7-16 probe the zero-chroma hue, the mean-hue and the hue-difference rules.
TEST(DE2k, SharmaWuDalalTestData) {
  int pair = 0;
  for (const auto& r : read_csv(TINTWELL_DATA_DIR "/ciede2000_sharma2005.csv")) {
    ++pair;
    EXPECT_NEAR(dE2k::DeltaE00(r[0], r[1], r[2], r[3], r[4], r[5]), r[6], 5e-5) << "pair " << pair;
    EXPECT_NEAR(dE2k::DeltaE00(r[3], r[4], r[5], r[0], r[1], r[2]), r[6], 5e-5) << "pair " << pair;
  }
  EXPECT_EQ(pair, 34);
}

TEST(LuvTransforms, OrderOfTestsAndNothingWritten) {
  CIELUVColour out{1, 2, 3};
  const CIEUCSColour uv{0.2, 0.45};
  EXPECT_EQ(TransformColour2Luv(uv, 0.5, xyz(0, 0, 0), &out), COLOUR_E_ZERO_DIVIDE);
  EXPECT_EQ(TransformColour2Luv(uv, 0.5, xyz(1, 1e-17, 1), &out), COLOUR_E_INVALIDARG);
  EXPECT_BITS(1.0, out.L);
  EXPECT_BITS(3.0, out.v);
  ASSERT_EQ(TransformColour2Luv(uv, 1.0, D65(), &out), COLOUR_OK);
  EXPECT_BITS(100.0, out.L);

  double u = 7, v = 8, Y = 9;
  EXPECT_EQ(TransformLuv2uv(&u, &v, &Y, CIELUVColour{0, 0, 0}, xyz(0, 0, 0)), COLOUR_E_INVALIDARG);
  EXPECT_EQ(TransformLuv2uv(&u, &v, &Y, CIELUVColour{50, 0, 0}, xyz(0, 0, 0)),
            COLOUR_E_ZERO_DIVIDE);
  EXPECT_BITS(7.0, u);
  EXPECT_BITS(8.0, v);
  EXPECT_BITS(9.0, Y);
  // A neutral colour lies at the white's chromaticity.
  ASSERT_EQ(TransformLuv2uv(&u, &v, &Y, CIELUVColour{100, 0, 0}, D65()), COLOUR_OK);
  CIEUCSColour white_uv;
  ASSERT_EQ(Colour_XYZ2uv_CIE1976(&white_uv, D65()), COLOUR_OK);
  EXPECT_BITS(white_uv.u, u);
  EXPECT_BITS(white_uv.v, v);
  EXPECT_BITS(1.0, Y);
}
