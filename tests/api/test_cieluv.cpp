// CIE 1976 UCS (u', v') and CIELUV in both directions.
#include <cmath>

#include "reference/cieluv.h"
#include "support/colours.h"
#include "support/expect.h"
#include "tintwell/tintwell2.h"

using namespace tw_test;

namespace {

// X and Z hold sentinel bytes: they must not be read.
colour Yxy(double Y, double x, double y) {
  return yxy(Y, x, y, sentinel());
}

CIELUVColour luv(double L, double u, double v) {
  return CIELUVColour{L, u, v};
}

}  // namespace

TEST(UCS, ForwardAndBack) {
  CIEUCSColour uv{9, 9};
  ASSERT_EQ(Colour_XYZ2uv_CIE1976(&uv, D65()), COLOUR_OK);
  EXPECT_BITS(0.19783982482140777, uv.u);
  EXPECT_BITS(0.4683363029324097, uv.v);

  ASSERT_EQ(Colour_xy2uv_CIE1976(&uv, Yxy(kNaN, 0.3127, 0.329)), COLOUR_OK);
  EXPECT_BITS(0.1978300066428368, uv.u);
  EXPECT_BITS(0.468319994938791, uv.v);

  colour out = sentinel();
  const colour before = out;
  ASSERT_EQ(Colour_uv2xy_CIE1976(&out, uv), COLOUR_OK);
  EXPECT_BITS(0.3126999999999999, out.x);
  EXPECT_BITS(0.329, out.y);
  EXPECT_TRUE(same_except(before, out, &colour::x, &colour::y))
      << "only x and y may change (Y in particular)";
}

// The denominator is (X + 15 Y) + 3 Z in that order: for the D50 white the
// grouping X + (15 Y + 3 Z) would round u' to 0.2091664904088639.
TEST(UCS, DenominatorInTheOrderWritten) {
  CIEUCSColour uv{9, 9};
  ASSERT_EQ(Colour_XYZ2uv_CIE1976(&uv, xyz(0.9642, 1, 0.8249)), COLOUR_OK);
  EXPECT_BITS(0.20916649040886384, uv.u);
  const colour samples[] = {xyz(0.9642, 1, 0.8249),      D65(),
                            xyz(0.4124, 0.2126, 0.0193), xyz(0.3576, 0.7152, 0.1192),
                            xyz(0.1805, 0.0722, 0.9505), xyz(1e-3, 2e-3, 5e-4)};
  for (const colour& c : samples) {
    const tw_ref::UV e = tw_ref::xyz2uv({c.X, c.Y, c.Z}).value;
    ASSERT_EQ(Colour_XYZ2uv_CIE1976(&uv, c), COLOUR_OK);
    EXPECT_BITS(e.u, uv.u) << c.X;
    EXPECT_BITS(e.v, uv.v) << c.X;
    // The white's denominator too: every sample against every sample as white.
    for (const colour& w : samples) {
      CIELUVColour luv;
      ASSERT_EQ(Colour_XYZ2Luv(&luv, c, w), COLOUR_OK);
      const tw_ref::Luv l = tw_ref::xyz2luv({c.X, c.Y, c.Z}, {w.X, w.Y, w.Z}).value;
      EXPECT_BITS(l.L, luv.L);
      EXPECT_BITS(l.u, luv.u);
      EXPECT_BITS(l.v, luv.v);
    }
  }
}

TEST(CIELUV, ForwardCases) {
  struct Case {
    colour in;
    bool fromYxy;
    double L, u, v;
  } cases[] = {
      {D65(), false, 100, 0, 0},
      {xyz(0.4124, 0.2126, 0.0193), false, 53.23288178584245, 175.05303573649485,
       37.75050503266512},
      // Y/Yn exactly 216/24389 belongs to the linear segment.
      {xyz(0.5, 0.008856451679035631, 0.5), false, 7.999999999999998, NAN, NAN},
      // The sample's X and Z (sentinel bytes here) are not read.
      {Yxy(0.5, 0.3127, 0.329), true, 76.06926101415557, -0.0097092006491991,
       -0.016126981301555692},
  };
  for (const Case& c : cases) {
    CIELUVColour out{9, 9, 9};
    const uint32_t r =
        c.fromYxy ? Colour_Yxy2Luv(&out, c.in, D65()) : Colour_XYZ2Luv(&out, c.in, D65());
    ASSERT_EQ(r, COLOUR_OK) << c.L;
    EXPECT_BITS(c.L, out.L);
    if (!std::isnan(c.u)) {
      EXPECT_BITS(c.u, out.u);
      EXPECT_BITS(c.v, out.v);
    }
  }
}

TEST(CIELUV, InverseCases) {
  struct Case {
    CIELUVColour in;
    double X, Y, Z;  // Colour_Luv2XYZ
    double x, y;     // Colour_Luv2Yxy (same Y)
  } cases[] = {
      {luv(100, 0, 0), 0.95047, 1.0, 1.0888300000000002, 0.3127266146810121, 0.3290231303260619},
      {luv(53.23288178584245, 175.05303573649485, 37.75050503266512), 0.4124000000000001,
       0.21260000000000004, 0.019300000000000008, 0.6400744994567749, 0.3299705106316934},
      {luv(50, 0, 0), 0.1750637602505228, 0.18418651851244416, 0.20054780695190463, NAN, NAN},
      // L* = 8 itself takes the linear segment.
      {luv(8, 0, 0), NAN, 0.008856451679035631, NAN, NAN, NAN},
  };
  for (const Case& c : cases) {
    colour out = sentinel();
    colour before = out;
    ASSERT_EQ(Colour_Luv2XYZ(&out, c.in, D65()), COLOUR_OK) << c.in.L;
    EXPECT_BITS(c.Y, out.Y);
    if (!std::isnan(c.X)) {
      EXPECT_BITS(c.X, out.X);
      EXPECT_BITS(c.Z, out.Z);
    }
    EXPECT_TRUE(same_except(before, out, &colour::X, &colour::Y, &colour::Z))
        << "only X, Y, Z may change";

    out = before;
    ASSERT_EQ(Colour_Luv2Yxy(&out, c.in, D65()), COLOUR_OK);
    EXPECT_BITS(c.Y, out.Y);
    if (!std::isnan(c.x)) {
      EXPECT_BITS(c.x, out.x);
      EXPECT_BITS(c.y, out.y);
    }
    EXPECT_TRUE(same_except(before, out, &colour::Y, &colour::x, &colour::y))
        << "only Y, x, y may change (X and Z in particular)";
  }
}

TEST(CIELUV, RoundTripOverAGrid) {
  for (double X = 0.0625; X <= 1.0; X += 0.125)
    for (double Y = 0.0625; Y <= 1.0; Y += 0.125)
      for (double Z = 0.0625; Z <= 1.0; Z += 0.125) {
        CIELUVColour c;
        colour back = sentinel();
        ASSERT_EQ(Colour_XYZ2Luv(&c, xyz(X, Y, Z), D65()), COLOUR_OK);
        ASSERT_EQ(Colour_Luv2XYZ(&back, c, D65()), COLOUR_OK);
        // Forward and inverse use the exact CIE constants 216/24389 and 24389/27
        // (to the last place), so the round trip holds up to rounding.
        EXPECT_NEAR(back.X, X, 1e-14);
        EXPECT_NEAR(back.Y, Y, 1e-14);
        EXPECT_NEAR(back.Z, Z, 1e-14);
      }
}
