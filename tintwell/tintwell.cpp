// tintwell: core interface.
//
// Null output pointers are broken preconditions checked with assert(), and
// those checks must survive Release builds: without them the function would
// dereference the null pointer. Hence NDEBUG is cleared for this unit.
#undef NDEBUG
#include "tintwell/tintwell.h"

#include <cassert>
#include <cmath>

uint32_t COLOUR_GetVersion() {
  return (uint32_t{TINTWELL_VERSION_MAJOR} << 24) | (uint32_t{TINTWELL_VERSION_MINOR} << 16);
}

// ---------------------------------------------------------------------------
// Chromaticity, Yxy and the Judd-Vos correction (CIE 15)

int COLOUR_XYZ2xy(double* x, double* y, double X, double Y, double Z) {
  assert(x);
  assert(y);
  const double S = (X + Y) + Z;
  if (S == 0.0) return COLOUR_CORE_UNDEFINED;
  *x = X / S;
  *y = Y / S;
  return COLOUR_CORE_SUCCESS;
}

int COLOUR_Yxy2XZ(double* X, double* Z, double Y, double x, double y) {
  assert(X);
  assert(Z);
  if (y == 0.0) return COLOUR_CORE_UNDEFINED;
  *X = (Y * x) / y;
  *Z = ((1 - x) - y) * Y / y;
  return COLOUR_CORE_SUCCESS;
}

// Judd (1951) as modified by Vos (1978). The outputs may alias the inputs: y'
// is formed from x and y read again after x' has been written.
int COLOUR_JuddVosCorrection(double* xc, double* yc, const double& x, const double& y) {
  const double D = (0.01496 * y + 0.03845 * x) + 1;
  if (D == 0.0) return COLOUR_CORE_UNDEFINED;
  *xc = ((-0.00008 * y + 1.0271 * x) - 0.00009) / D;
  *yc = ((1.0072 * y + 0.00376 * x) + 0.00764) / D;
  return COLOUR_CORE_SUCCESS;
}

// ---------------------------------------------------------------------------
// CIELAB (CIE 15:2004, with the historical constants 0.008856 and 7.787)

namespace {

constexpr double kLabEpsilon = 0.008856;
constexpr double kLabSlope = 7.787;
constexpr double kLabOffset = 0.13793103448275862;  // 16/116
constexpr double kOneThird = 0.3333333333333333;
constexpr double kLabKappa = 903.292;                     // 116 * 7.787
constexpr double kLabLstarThreshold = 7.999553951999999;  // 903.292 * 0.008856

// Companding function; a ratio that is not a number gives 0. Negative ratios
// take the linear branch, so no power of a negative number is taken.
double lab_f(double t) {
  if (t > kLabEpsilon) return std::pow(t, kOneThird);
  if (t <= kLabEpsilon) return t * kLabSlope + kLabOffset;
  return 0.0;
}

// Inverse of the companding for X and Z, tested on the cube.
double lab_inverse_xz(double f, double white) {
  const double r = std::pow(f, 3);
  if (r > kLabEpsilon) return r * white;
  if (r <= kLabEpsilon) return (116 * f - 16) * white / kLabKappa;
  return 0.0;
}

// Inverse for Y, tested on L* itself.
double lab_inverse_y(double L, double fy, double white) {
  if (L > kLabLstarThreshold) return std::pow(fy, 3) * white;
  if (L <= kLabLstarThreshold) return (fy - kLabOffset) * white / kLabSlope;
  return 0.0;
}

}  // namespace

int XYZ2Lab_f(double* d, const double& v, const double& vn) {
  assert(d);
  if (vn == 0.0) {
    *d = 0.0;
    return COLOUR_CORE_UNDEFINED;
  }
  *d = lab_f(v / vn);
  return COLOUR_CORE_SUCCESS;
}

int COLOUR_XYZ2Lab(double* L, double* a, double* b, double* C, double* h, const double& X,
                   const double& Y, const double& Z, const double& Xn, const double& Yn,
                   const double& Zn) {
  assert(L);
  assert(a);
  assert(b);
  assert(C);
  assert(h);
  *L = *a = *b = *C = *h = 0.0;
  double fx, fy, fz;
  if (XYZ2Lab_f(&fx, X, Xn) != COLOUR_CORE_SUCCESS) return COLOUR_CORE_UNDEFINED;
  if (Yn == 0.0) return COLOUR_CORE_UNDEFINED;
  const double yr = Y / Yn;
  fy = lab_f(yr);
  if (XYZ2Lab_f(&fz, Z, Zn) != COLOUR_CORE_SUCCESS) return COLOUR_CORE_UNDEFINED;
  if (!std::isnan(yr)) *L = 116 * fy - 16;  // L* stays 0 when Y/Yn is not a number
  const double as = (fx - fy) * 500;
  const double bs = (fy - fz) * 200;
  *a = as;
  *b = bs;
  *C = std::sqrt(as * as + bs * bs);
  // Single-argument arctangent: the hue lies in (-pi/2, pi/2); none for a* = 0.
  if (as != 0.0) *h = std::atan(bs / as);
  return COLOUR_CORE_SUCCESS;
}

int COLOUR_Lab2XYZ(double* X, double* Y, double* Z, const double& L, const double& a,
                   const double& b, const double& Xn, const double& Yn, const double& Zn) {
  assert(X);
  assert(Y);
  assert(Z);
  *X = *Y = *Z = 0.0;
  const double fy = (16 + L) / 116;
  const double fx = a / 500 + fy;
  const double fz = fy - b / 200;
  *Y = lab_inverse_y(L, fy, Yn);
  *X = lab_inverse_xz(fx, Xn);
  *Z = lab_inverse_xz(fz, Zn);
  return COLOUR_CORE_SUCCESS;
}

// ---------------------------------------------------------------------------
// CIECAM02 appearance operations

// ---------------------------------------------------------------------------
// CIE76 and CIE94 colour differences

// ---------------------------------------------------------------------------
// CIEDE2000 colour difference

// ---------------------------------------------------------------------------
// Colour temperature

// ---------------------------------------------------------------------------
// RGB/XYZ matrix handles
