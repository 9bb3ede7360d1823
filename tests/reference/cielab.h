// Reference model: CIELAB (CIE 15:2004) with the historical constants
// 0.008856 and 7.787, L* from 116 f(Y/Yn) - 16, and the hue as the
// single-argument arctangent of b*/a* in radians.
#ifndef TINTWELL_TESTS_REFERENCE_CIELAB_H
#define TINTWELL_TESTS_REFERENCE_CIELAB_H

#include <cmath>

#include "reference/results.h"

namespace tw_ref {

inline constexpr double kLabEpsilon = 0.008856;
inline constexpr double kLabSlope = 7.787;
inline constexpr double kLabOffset = 0.13793103448275862;  // 16/116
inline constexpr double kLabKappa = 903.292;               // 116 * 7.787
// The inverse tests L* against 903.292 * 0.008856 in double arithmetic.
inline constexpr double kLabLstarThreshold = 7.999553951999999;

struct Lab {
  double L, a, b, C, h;
};

// The companding function: the cube root above the threshold, the linear
// segment at and below it, 0 for a ratio that is not a number.
inline double lab_f(double t) {
  if (t > kLabEpsilon) return std::pow(t, 0.3333333333333333);
  if (t <= kLabEpsilon) return t * kLabSlope + kLabOffset;
  return 0.0;
}

// Undefined, with every output 0, for a white component of exactly 0. L*
// stays 0 when Y/Yn is not a number; the hue stays 0 when a* is 0.
inline Result<Lab> xyz2lab(XYZ c, XYZ white) {
  if (white.X == 0.0 || white.Y == 0.0 || white.Z == 0.0) return undefined<Lab>();
  const double fx = lab_f(c.X / white.X);
  const double yr = c.Y / white.Y;
  const double fy = lab_f(yr);
  const double fz = lab_f(c.Z / white.Z);
  Lab o{};
  if (!std::isnan(yr)) o.L = 116 * fy - 16;
  o.a = (fx - fy) * 500;
  o.b = (fy - fz) * 200;
  o.C = std::sqrt(o.a * o.a + o.b * o.b);
  if (o.a != 0.0) o.h = std::atan(o.b / o.a);
  return success(o);
}

// X and Z from f: the cube tested against the threshold.
inline double lab_inverse_xz(double f, double white) {
  const double r = std::pow(f, 3);
  if (r > kLabEpsilon) return r * white;
  if (r <= kLabEpsilon) return (116 * f - 16) * white / kLabKappa;
  return 0.0;
}

// Y from L* itself.
inline double lab_inverse_y(double L, double fy, double white) {
  if (L > kLabLstarThreshold) return std::pow(fy, 3) * white;
  if (L <= kLabLstarThreshold) return (fy - kLabOffset) * white / kLabSlope;
  return 0.0;
}

inline Result<XYZ> lab2xyz(double L, double a, double b, XYZ white) {
  const double fy = (16 + L) / 116;
  const double fx = a / 500 + fy;
  const double fz = fy - b / 200;
  return success(
      XYZ{lab_inverse_xz(fx, white.X), lab_inverse_y(L, fy, white.Y), lab_inverse_xz(fz, white.Z)});
}

}  // namespace tw_ref

#endif  // TINTWELL_TESTS_REFERENCE_CIELAB_H
