// Reference model: colour temperature. The Planckian radiator in air (CIE
// 15:2004) summed against the CIE 1931 2-degree observer for 2000 K <= T <
// 3500 K, the CIE daylight locus for 4000 K to 25000 K, McCamy's correlated
// colour temperature (Color Res. Appl. 17(2), 1992), and its storing into the
// record's tmp.
#ifndef TINTWELL_TESTS_REFERENCE_TEMPERATURE_H
#define TINTWELL_TESTS_REFERENCE_TEMPERATURE_H

#include <cmath>
#include <limits>

#include "reference/results.h"

namespace tw_ref {

namespace observer {
// The table the library compiles, generated from data/cie1931_2deg_1nm.csv.
#include "tintwell/cmf02.inc"
}  // namespace observer

// Planck's law in air, SI units: M = c1 / (n^2 lambda^5 (exp(hc / (n lambda k T)) - 1)).
inline double planck_exitance(double lambda, double T) {
  const double e = 1.9864458571489286e-25 / (((1.00028 * lambda) * 1.38064903e-23) * T);
  double p = 1.0005600784000002;  // 1.00028^2
  for (int k = 0; k < 5; ++k) p = p * lambda;
  return 3.741771852192758e-16 / ((std::exp(e) - 1) * p);
}

// Tristimulus sums without interval factor or normalisation: both cancel.
inline Chromaticity planck_xy(double T) {
  using observer::cmf02;
  constexpr int kRows = sizeof cmf02 / sizeof cmf02[0];
  double S[kRows];
  for (int i = 0; i < kRows; ++i) S[i] = planck_exitance(cmf02[i][0] * 1e-09, T);
  double X = 0, Y = 0, Z = 0;
  for (int i = 0; i < kRows; ++i) {
    X = X + S[i] * cmf02[i][1];
    Y = Y + S[i] * cmf02[i][2];
    Z = Z + S[i] * cmf02[i][3];
  }
  return {X / ((X + Y) + Z), Y / ((X + Y) + Z)};
}

// x as a cubic in 1/T, nested; two coefficients are one unit in the last
// place from the nearest doubles of -2.0064e9 and 247.48, as the library
// stores them.
inline double daylight_x(double T) {
  if (T <= 7000) return ((-4607000000.0 / T + 2967800.0) / T + 99.11) / T + 0.244063;
  return ((-2006400000.0000002 / T + 1901800.0) / T + 247.48000000000002) / T + 0.23704;
}

inline double daylight_y(double x) {
  return (-3.0 * x + 2.87) * x - 0.275;
}

// Out of range (x = y = 0) below 2000 K, from 3500 K to below 4000 K, above
// 25000 K, and for a NaN.
inline Result<Chromaticity> tmp2xy(double T) {
  if (!(T >= 2000) || (T >= 3500 && T < 4000) || T > 25000) return {COLOUR_CORE_RANGE, {}};
  if (T < 3500) return success(planck_xy(T));
  const double x = daylight_x(T);
  return success(Chromaticity{x, daylight_y(x)});
}

// The cubic in n = (x - 0.332) / (y - 0.1858); undefined (t = 0) for y - 0.1858 = 0.
inline Result<double> xy2tmp(Chromaticity c) {
  const double d = c.y - 0.1858;
  if (d == 0.0) return undefined<double>();
  const double n = (c.x - 0.332) / d;
  return success(((-437.0 * n + 3601.0) * n - 6861.0) * n + 5514.31);
}

// tmp of a temperature: truncated toward zero to a signed long, kept as its
// bit pattern; undefined (tmp = 0) for a NaN or a value beyond long.
inline Result<unsigned long> tmp_of(double t) {
  const double bound = std::ldexp(1.0, std::numeric_limits<long>::digits);
  const double whole = std::trunc(t);
  if (!(whole >= -bound && whole < bound)) return undefined<unsigned long>();
  return success(static_cast<unsigned long>(static_cast<long>(whole)));
}

}  // namespace tw_ref

#endif  // TINTWELL_TESTS_REFERENCE_TEMPERATURE_H
