// Reference model: the L* tone curve. Entry i of n is the luminance at equal
// steps of CIE L* from the black's lightness to the white's, normalised to 0
// at the black and 1 at the white. Lightness is CIELAB's (of D50 greys, X =
// 0.9642 Y and Z = 0.8249 Y); the inverse uses the rounded 903.3 and
// 903.3 * 0.008856 (CIE 15).
#ifndef TINTWELL_TESTS_REFERENCE_LSTAR_H
#define TINTWELL_TESTS_REFERENCE_LSTAR_H

#include <cfloat>
#include <cmath>

#include "reference/cielab.h"
#include "reference/results.h"

namespace tw_ref {

inline XYZ d50_grey(double Y) {
  return {0.9642 * Y, Y, 0.8249 * Y};
}

inline Result<double> lstar_of(double Y, double Yw) {
  const Result<Lab> lab = xyz2lab(d50_grey(Y), d50_grey(Yw));
  return {lab.core, lab.value.L};
}

inline double lstar_luminance(double L, double Yw) {
  if (L > 7.9996247999999985) return std::pow((L + 16) / 116, 3.0) * Yw;
  return L * Yw / 903.3;
}

// Exactly the black and the white at the ends.
inline double lstar_step(unsigned long i, double N, double Lw, double Lb, double Yw, double Yb) {
  const double di = static_cast<double>(i);
  if (i == 0) return Yb;
  if (di == N) return Yw;
  return lstar_luminance((di * Lw + (N - di) * Lb) / N, Yw);
}

// Fills lut[0..n-1]. The white's conversion is tested first, then
// |Yw - Yb| < DBL_EPSILON; a failure writes nothing.
inline uint32_t lstar_lut(double* lut, unsigned long n, double Yw, double Yb) {
  const Result<double> Lw = lstar_of(Yw, Yw);
  if (Lw.core != COLOUR_CORE_SUCCESS) return public_code(Lw.core);
  const double D = Yw - Yb;
  if (std::fabs(D) < DBL_EPSILON) return COLOUR_E_ZERO_DIVIDE;
  const double Lb = lstar_of(Yb, Yw).value;
  const double N = static_cast<double>(n - 1);
  for (unsigned long i = 0; i < n; ++i) lut[i] = (lstar_step(i, N, Lw.value, Lb, Yw, Yb) - Yb) / D;
  return COLOUR_OK;
}

}  // namespace tw_ref

#endif  // TINTWELL_TESTS_REFERENCE_LSTAR_H
