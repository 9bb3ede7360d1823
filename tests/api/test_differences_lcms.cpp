// Differential test of CIE76, CIE94 and CIEDE2000 against Little CMS 2.
//
// Little CMS converts XYZ to CIELAB with 216/24389 and 24389/27 where this library
// uses 0.008856 and 7.787, so both are handed the same L*, a*, b* (from
// Colour_XYZ2Lab, which the difference functions convert through): what is compared
// is the difference formulas alone.
#include <lcms2.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "support/colours.h"
#include "support/expect.h"

using namespace tw_test;

namespace {

struct Pair {
  colour p, q;
  cmsCIELab a, b;
};

cmsCIELab lab_of(const colour& c) {
  colour lab = zeroed();
  EXPECT_EQ(Colour_XYZ2Lab(&lab, c, D65()), COLOUR_OK);
  return cmsCIELab{lab.L, lab.a, lab.b};
}

// 4000 pairs: independent colours (large differences), close pairs (the small
// differences CIEDE2000 is made for), dark colours on the linear segment of CIELAB,
// and neutral colours.
std::vector<Pair> varied_pairs() {
  std::mt19937 rng(7);
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  auto any = [&] { return xyz(unit(rng) * 1.05, unit(rng), unit(rng) * 1.15); };
  std::vector<Pair> pairs;
  for (int i = 0; i < 4000; ++i) {
    colour p = any(), q;
    switch (i % 4) {
      case 0:
        q = any();
        break;
      case 1: {
        const double s = std::pow(10.0, -1 - 2 * unit(rng));  // relative steps 1e-3 to 1e-1
        q = xyz(p.X * (1 + s * (unit(rng) - 0.5)), p.Y * (1 + s * (unit(rng) - 0.5)),
                p.Z * (1 + s * (unit(rng) - 0.5)));
        break;
      }
      case 2:
        p = xyz(p.X * 0.01, p.Y * 0.01, p.Z * 0.01);
        q = xyz(p.X * (0.5 + unit(rng)), p.Y * (0.5 + unit(rng)), p.Z * (0.5 + unit(rng)));
        break;
      default: {
        const double t = unit(rng);
        p = xyz(0.95047 * t, 1.0 * t, 1.08883 * t);
        q = any();
        if (i % 8 == 7) std::swap(p, q);
        break;
      }
    }
    pairs.push_back({p, q, lab_of(p), lab_of(q)});
  }
  return pairs;
}

constexpr double kPi = 3.141592653589793;

// CIEDE2000 hue angle of a' = a (1 + G), in degrees with the full pi.
void hues(const cmsCIELab& a, const cmsCIELab& b, double* h1, double* h2) {
  const double C = (std::hypot(a.a, a.b) + std::hypot(b.a, b.b)) / 2;
  const double G = 0.5 * (1 - std::sqrt(std::pow(C, 7) / (std::pow(C, 7) + std::pow(25.0, 7))));
  auto h = [](double ap, double bb) {
    const double d = std::atan2(bb, ap) * 180 / kPi;
    return d < 0 ? d + 360 : d;
  };
  *h1 = h(a.a * (1 + G), a.b);
  *h2 = h(b.a * (1 + G), b.b);
}

}  // namespace

TEST(LittleCMS, CIE76AndItsComponents) {
  for (const Pair& s : varied_pairs()) {
    double dE, dL, dC, dH;
    ASSERT_EQ(Colour_cieDeltaE(&dE, &dL, &dC, &dH, s.p, s.q, D65()), COLOUR_OK);
    // The same three squares summed: at most a rounding or two (2 ulp <= 4.5e-16) apart.
    EXPECT_NEAR(dE, cmsDeltaE(&s.a, &s.b), 4.5e-16 * std::max(1.0, dE));
    EXPECT_BITS(s.a.L - s.b.L, dL);
    cmsCIELCh c1, c2;
    cmsLab2LCh(&c1, &s.a);
    cmsLab2LCh(&c2, &s.b);
    // Little CMS takes the chroma as pow(., 0.5), which may be an ulp from sqrt.
    EXPECT_NEAR(dC, c1.C - c2.C, 4.5e-16 * std::max(1.0, c1.C + c2.C));
    // dH here is what remains of dE^2 - dL^2 - dC^2: rounding of the squares, a few
    // ulp of dE^2, survives the cancellation as up to sqrt(5 * 2^-53) dE = 2.4e-8 dE.
    // The reference is the hue form 2 sqrt(C1 C2) |sin(dh / 2)| from Little CMS's
    // hue angles, good to a few ulp of C*.
    const double H = 2 * std::sqrt(c1.C * c2.C) * std::fabs(std::sin((c1.h - c2.h) * kPi / 360));
    EXPECT_NEAR(dH, H, 5e-8 * dE + 1e-12);
  }
}

// Little CMS's cmsCIE94DeltaE is the symmetric variant of CIE94: its weights come
// from the geometric mean chroma c12 = sqrt(C1 C2) with 0.048 and 0.014, where CIE
// 116-1995 takes the reference colour's chroma with 0.045 and 0.015. Re-expressed as
// parametric factors, kC (1 + 0.045 C1) = 1 + 0.048 c12 and kH (1 + 0.015 C1) =
// 1 + 0.014 c12, the two formulas coincide; a weight on the wrong term, or the
// chroma of the wrong colour, does not.
TEST(LittleCMS, CIE94WithItsWeightingReexpressed) {
  for (const Pair& s : varied_pairs()) {
    cmsCIELCh c1, c2;
    cmsLab2LCh(&c1, &s.a);
    cmsLab2LCh(&c2, &s.b);
    const double c12 = std::sqrt(c1.C * c2.C);
    const double kC = (1 + 0.048 * c12) / (1 + 0.045 * c1.C);
    const double kH = (1 + 0.014 * c12) / (1 + 0.015 * c1.C);
    double d94;
    ASSERT_EQ(Colour_cieDeltaE94(&d94, s.p, s.q, D65(), 1, kC, kH), COLOUR_OK);
    // The weights agree to a few ulp. dH again comes out of dE^2 - dL^2 - dC^2, where
    // an ulp of C* in Little CMS's chroma moves dE94 by a few ulp of C* (< 1e-13 for
    // C* < 300): 1e-12 leaves a margin of ten.
    EXPECT_NEAR(d94, cmsCIE94DeltaE(&s.a, &s.b), 1e-12 * std::max(1.0, d94));
  }
}

// Little CMS takes pi in full; this library uses 3.1415926535 (relative error
// delta = 2.9e-11) in every degree/radian conversion. The hue angles are thus scaled
// by 1 + delta while the 360 added for b < 0 is exact, so dh' may be off by up to
// 360 delta = 1.03e-8 degrees. That moves dH'/S_H by at most
// 2 C' (pi/360) 1.03e-8 / (1 + 0.015 C' T) < 1.2e-8 / (0.015 min T) = 3.3e-8
// (min T = 0.362), and dE00 by at most 1.9 times that (the rotation term can amplify
// by 1 / (1 - |R_T| / 2), |R_T| <= sqrt(3)): 6.3e-8. The mean hue, off by up to
// 1.03e-8 degrees, moves R_T by less than 7.4e-10 and dE00 by less than 1.4e-9 of
// itself. Hence 1e-7 + 1e-8 dE00. A wrong mean hue or weight moves dE00 by a
// percent or more.
TEST(LittleCMS, CIEDE2000) {
  int compared = 0;
  for (const Pair& s : varied_pairs()) {
    // Skip pairs within 1e-5 degrees of |h2' - h1'| = 180 or h1' + h2' = 360: there the
    // two pis, and Little CMS's own 180.000001, may choose different branches.
    double h1, h2;
    hues(s.a, s.b, &h1, &h2);
    if (std::fabs(std::fabs(h1 - h2) - 180) < 1e-5 || std::fabs(h1 + h2 - 360) < 1e-5) continue;
    ++compared;
    double d00;
    ASSERT_EQ(Colour_cieDeltaE2000(&d00, s.p, s.q, D65()), COLOUR_OK);
    EXPECT_NEAR(d00, cmsCIE2000DeltaE(&s.a, &s.b, 1, 1, 1), 1e-7 + 1e-8 * d00);
  }
  EXPECT_GT(compared, 3990);
}
