// Reference model: the CIECAM02 colour appearance model of CIE 159:2004,
// each formula in the order the standard writes it, with the constants as
// the library stores them (M_HPE M_CAT02^-1 to seven places, the inverse's
// coefficients rounded to five) and without sign handling of negative cone
// responses or clamping of D.
#ifndef TINTWELL_TESTS_REFERENCE_CIECAM02_H
#define TINTWELL_TESTS_REFERENCE_CIECAM02_H

#include <cmath>

#include "reference/results.h"

namespace tw_ref {

// Sharpened (CAT02) or cone (Hunt-Pointer-Estevez) responses.
struct RGB {
  double R, G, B;
};

// Surround factors F, c, Nc (CIE 159:2004, table 1), by ciecam02_surround.
struct Surround {
  double F, c, Nc;
};
inline constexpr Surround kSurrounds[3] = {{1.0, 0.69, 1.0}, {0.9, 0.59, 0.9}, {0.8, 0.525, 0.8}};

inline RGB cat02(XYZ t) {
  return {0.7328 * t.X + 0.4296 * t.Y + -0.1624 * t.Z, -0.7036 * t.X + 1.6975 * t.Y + 0.0061 * t.Z,
          0.003 * t.X + 0.0136 * t.Y + 0.9834 * t.Z};
}

inline XYZ inverse_cat02(RGB r) {
  return {1.096124 * r.R + -0.278869 * r.G + 0.182745 * r.B,
          0.454369 * r.R + 0.473533 * r.G + 0.072098 * r.B,
          -0.009628 * r.R + -0.005698 * r.G + 1.015326 * r.B};
}

inline RGB hpe_from_cat02(RGB r) {
  return {0.7409792 * r.R + 0.218025 * r.G + 0.0410058 * r.B,
          0.2853532 * r.R + 0.6242014 * r.G + 0.0904454 * r.B,
          -0.009628 * r.R + -0.005698 * r.G + 1.015326 * r.B};
}

inline XYZ inverse_hpe(RGB r) {
  return {1.910197 * r.R + -1.112124 * r.G + 0.201908 * r.B,
          0.37095 * r.R + 0.629054 * r.G + -8e-06 * r.B, 0 * r.R + 0 * r.G + 1 * r.B};
}

inline double compress(double v, double FL) {
  const double p = std::pow(FL * v / 100, 0.42);
  return 400 * p / (p + 27.13) + 0.1;
}

inline double decompress(double va, double FL) {
  const double d = std::fabs(va - 0.1);
  return (100 / FL) * std::pow(27.13 * d / (400 - d), 2.380952380952381);  // 1/0.42
}

struct ViewingConditions {
  XYZ white;
  double c, Nc;
  double n, z, FL, Nbb, D, Aw;
  RGB white_cat02;  // CAT02 responses of the white
};

// Von Kries gain of one channel under incomplete adaptation.
inline double gain(const ViewingConditions& vc, double white) {
  return vc.white.Y * vc.D / white + (1 - vc.D);
}

inline RGB adapt(const ViewingConditions& vc, RGB r) {
  const RGB& w = vc.white_cat02;
  return {gain(vc, w.R) * r.R, gain(vc, w.G) * r.G, gain(vc, w.B) * r.B};
}

// Post-adaptation cone responses R'a, G'a, B'a of a sample.
inline RGB post_adaptation(const ViewingConditions& vc, XYZ sample) {
  const RGB r = hpe_from_cat02(adapt(vc, cat02(sample)));
  return {compress(r.R, vc.FL), compress(r.G, vc.FL), compress(r.B, vc.FL)};
}

inline double achromatic_response(RGB ra, double Nbb) {
  return (2 * ra.R + ra.G + 0.05 * ra.B - 0.305) * Nbb;
}

// FL from La, with k = 1 / (5 La + 1).
inline double luminance_adaptation(double La) {
  const double k = 1 / (5 * La + 1);
  const double k4 = std::pow(k, 4.0);
  return 0.2 * k4 * (5 * La) + 0.1 * ((1 - k4) * (1 - k4)) * std::pow(5 * La, 0.3333333333333333);
}

// Undefined when Yw, La or Yb/Yw is exactly 0 (tested in that order), or a
// CAT02 response of the white is exactly 0 (B, R, G).
inline Result<ViewingConditions> viewing_conditions(XYZ white, double Yb, double La, Surround s) {
  ViewingConditions vc{};
  vc.white = white;
  vc.c = s.c;
  vc.Nc = s.Nc;
  if (white.Y == 0.0 || La == 0.0) return undefined<ViewingConditions>();
  vc.n = Yb / white.Y;
  if (vc.n == 0.0) return undefined<ViewingConditions>();
  vc.z = 1.48 + std::pow(vc.n, 0.5);
  vc.FL = luminance_adaptation(La);
  vc.Nbb = 0.725 * std::pow(1 / vc.n, 0.2);
  vc.D = s.F * (1 + std::exp((-42 - La) / 92) * -0.2777777777777778);  // -1/3.6
  vc.white_cat02 = cat02(white);
  const RGB& w = vc.white_cat02;
  if (w.B == 0.0 || w.R == 0.0 || w.G == 0.0) return undefined<ViewingConditions>();
  vc.Aw = achromatic_response(post_adaptation(vc, white), vc.Nbb);
  return success(vc);
}

struct Opponent {
  double a, b;
};

inline Opponent opponent(RGB ra) {
  return {ra.R - 12 * ra.G / 11 + ra.B / 11, (ra.R + ra.G - 2 * ra.B) * 0.1111111111111111};
}

// Hue angle in degrees, 0 <= h < 360.
inline double hue_angle(Opponent o) {
  const double h = std::atan2(o.b, o.a) * 57.29577951308232;
  return h < 0 ? h + 360 : h;
}

// Hue quadrature H from the unique hues red 20.14, yellow 90, green 164.25,
// blue 237.53 (eccentricities 0.8, 0.7, 1.0, 1.2); each interval includes its
// lower boundary, and below 20.14 the hue is taken as h + 360.
inline double hue_quadrature(double h) {
  if (h < 20.14) {
    const double x = (h + 122.47) / 1.2;
    return 300 + 100 * x / (x + (20.14 - h) / 0.8);
  }
  if (h < 90) {
    const double x = (h - 20.14) / 0.8;
    return 100 * x / (x + (90 - h) / 0.7);
  }
  if (h < 164.25) {
    const double x = (h - 90) / 0.7;
    return 100 + 100 * x / (x + (164.25 - h));
  }
  if (h < 237.53) {
    const double x = h - 164.25;
    return 200 + 100 * x / (x + (237.53 - h) / 1.2);
  }
  const double x = (h - 237.53) / 1.2;
  return 300 + 100 * x / (x + (360 - h + 20.14) / 0.8);
}

inline double hue_radians(double h) {
  return h * 3.141592653589793 / 180;
}

inline double eccentricity(double hr) {
  return 0.25 * (std::cos(hr + 2) + 3.8);
}

inline double background_chroma_factor(const ViewingConditions& vc) {
  return std::pow(1.64 - std::pow(0.29, vc.n), 0.73);
}

struct Appearance {
  double J, C, h, Q, M, s, H;
  double ac, bc, as, bs, am, bm;  // C, s and M times cos h and sin h
};

inline Appearance forward(const ViewingConditions& vc, XYZ sample) {
  const RGB ra = post_adaptation(vc, sample);
  const Opponent ab = opponent(ra);
  Appearance o{};
  o.h = hue_angle(ab);
  o.H = hue_quadrature(o.h);
  o.J = 100 * std::pow(achromatic_response(ra, vc.Nbb) / vc.Aw, vc.c * vc.z);
  const double hr = hue_radians(o.h);
  const double t = (3846.153846153846 * vc.Nc * vc.Nbb * eccentricity(hr) *  // 50000/13
                    std::sqrt(ab.a * ab.a + ab.b * ab.b)) /
                   (ra.R + ra.G + 1.05 * ra.B);
  o.C = std::pow(t, 0.9) * std::sqrt(o.J / 100) * background_chroma_factor(vc);
  o.Q = (4 / vc.c) * std::sqrt(o.J / 100) * (vc.Aw + 4) * std::pow(vc.FL, 0.25);
  o.M = o.C * std::pow(vc.FL, 0.25);
  o.s = 100 * std::sqrt(o.M / o.Q);
  o.ac = o.C * std::cos(hr), o.bc = o.C * std::sin(hr);
  o.as = o.s * std::cos(hr), o.bs = o.s * std::sin(hr);
  o.am = o.M * std::cos(hr), o.bm = o.M * std::sin(hr);
  return o;
}

// a and b from p1, p2 and the hue, dividing by the larger of sin h and cos h;
// p3 = 21/20 is folded into the constants (0.32786885245901637 is 20/61).
inline Opponent opponent_from_hue(double p1, double p2, double hr) {
  const double sh = std::sin(hr), ch = std::cos(hr);
  if (std::fabs(sh) >= std::fabs(ch)) {
    const double p4 = p1 / sh;
    const double b = (p2 * 3.05 * 0.32786885245901637) / (p4 + 0.47826086956521735 * (ch / sh) -
                                                          0.01924447612259444 + 4.714896650035638);
    return {b * (ch / sh), b};
  }
  const double p5 = p1 / ch;
  const double a = (p2 * 3.05 * 0.32786885245901637) /
                   (p5 + 0.47826086956521735 + 4.695652173913044 * (sh / ch));
  return {a, a * (sh / ch)};
}

inline XYZ inverse(const ViewingConditions& vc, double J, double C, double h) {
  const double t = std::pow(C / (std::sqrt(J / 100) * background_chroma_factor(vc)),
                            1.1111111111111112);  // 1/0.9
  const double hr = hue_radians(h);
  const double A = vc.Aw * std::pow(J / 100, 1 / (vc.c * vc.z));
  const double p1 = (3846.153846153846 * vc.Nc * vc.Nbb * eccentricity(hr)) / t;
  const double p2 = A / vc.Nbb + 0.305;
  const Opponent ab = opponent_from_hue(p1, p2, hr);
  const RGB ra = {0.32787 * p2 + 0.32145 * ab.a + 0.20527 * ab.b,
                  0.32787 * p2 - 0.63507 * ab.a - 0.18603 * ab.b,
                  0.32787 * p2 - 0.15681 * ab.a - 4.49038 * ab.b};
  const RGB rp = {decompress(ra.R, vc.FL), decompress(ra.G, vc.FL), decompress(ra.B, vc.FL)};
  const RGB rc = cat02(inverse_hpe(rp));
  const RGB& w = vc.white_cat02;
  return inverse_cat02({rc.R / gain(vc, w.R), rc.G / gain(vc, w.G), rc.B / gain(vc, w.B)});
}

}  // namespace tw_ref

#endif  // TINTWELL_TESTS_REFERENCE_CIECAM02_H
