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

namespace {

// CIELAB of one colour as the differences use it; the hue angle is not needed.
struct LabC {
  double L, a, b, C;
};

// Converts through COLOUR_XYZ2Lab; false when the white has a zero component.
bool to_lab(LabC* lab, double X, double Y, double Z, const double& Xn, const double& Yn,
            const double& Zn) {
  double h;
  return COLOUR_XYZ2Lab(&lab->L, &lab->a, &lab->b, &lab->C, &h, X, Y, Z, Xn, Yn, Zn) >= 0;
}

// CIE76 differences, first minus second (CIE 15:2004).
struct Difference76 {
  double dL, dE, dC;
};

Difference76 cie76(LabC c1, LabC c2) {
  Difference76 d;
  d.dL = c1.L - c2.L;
  const double da = c1.a - c2.a;
  const double db = c1.b - c2.b;
  d.dE = std::sqrt(d.dL * d.dL + da * da + db * db);
  d.dC = c1.C - c2.C;
  return d;
}

// dH*ab squared, as what is left of dE*ab squared; rounding can make it negative.
double hue_difference_squared(Difference76 d) {
  return d.dE * d.dE - d.dL * d.dL - d.dC * d.dC;
}

// CIE 116-1995: the weighting functions follow the chroma of the first
// (reference) colour alone; S_L = 1.
double cie94(Difference76 d, double dH, double C1, double kL, double kC, double kH) {
  const double SC = 1 + 0.045 * C1;
  const double SH = 1 + 0.015 * C1;
  const double l = d.dL / kL;
  const double c = d.dC / (kC * SC);
  const double h = dH / (kH * SH);
  return std::sqrt(l * l + c * c + h * h);
}

}  // namespace

int COLOUR_cieDeltaE(double* dE, double* dL, double* dC, double* dH, double X1, double Y1,
                     double Z1, double X2, double Y2, double Z2, const double& Xn, const double& Yn,
                     const double& Zn) {
  assert(dE);
  assert(dL);
  assert(dC);
  assert(dH);
  LabC c1, c2;
  if (!to_lab(&c1, X1, Y1, Z1, Xn, Yn, Zn)) return COLOUR_CORE_UNDEFINED;
  if (!to_lab(&c2, X2, Y2, Z2, Xn, Yn, Zn)) return COLOUR_CORE_UNDEFINED;
  const Difference76 d = cie76(c1, c2);
  *dL = d.dL;
  *dE = d.dE;
  *dC = d.dC;
  const double r = hue_difference_squared(d);
  *dH = r >= 0 ? std::sqrt(r) : 0.0;  // a magnitude, never NaN
  return COLOUR_CORE_SUCCESS;
}

int COLOUR_cieDeltaE94(double* dE94, double X1, double Y1, double Z1, double X2, double Y2,
                       double Z2, const double& Xn, const double& Yn, const double& Zn,
                       const double& kL, const double& kC, const double& kH) {
  assert(dE94);
  LabC c1, c2;
  if (!to_lab(&c1, X1, Y1, Z1, Xn, Yn, Zn)) return COLOUR_CORE_UNDEFINED;
  if (!to_lab(&c2, X2, Y2, Z2, Xn, Yn, Zn)) return COLOUR_CORE_UNDEFINED;
  const Difference76 d = cie76(c1, c2);
  const double r = hue_difference_squared(d);
  const double dH = r > 0 ? std::sqrt(r) : 0.0;
  *dE94 = cie94(d, dH, c1.C, kL, kC, kH);
  return COLOUR_CORE_SUCCESS;
}

// ---------------------------------------------------------------------------
// CIEDE2000 colour difference

// CIE 142-2001 with kL = kC = kH = 1, in the steps of Sharma, Wu and Dalal,
// "The CIEDE2000 color-difference formula" (2005). Hue angles are in degrees.
namespace dE2k {

namespace {
constexpr double kPi = 3.1415926535;      // ten decimals, in every degree/radian conversion
constexpr double k25pow7 = 6103515625.0;  // 25^7
}  // namespace

double Chroma(double a, double b) {
  return std::sqrt(a * a + b * b);
}

// a' = a (1 + G): only a* is scaled, by the mean chroma of the pair.
void culcC(double a1, double b1, double a2, double b2, double* a1p, double* a2p, double* C1p,
           double* C2p) {
  const double Cbar = (Chroma(a1, b1) + Chroma(a2, b2)) * 0.5;
  const double Cbar7 = std::pow(Cbar, 7.0);
  const double g = 1 + 0.5 * (1 - std::sqrt(Cbar7 / (Cbar7 + k25pow7)));
  const double a1g = a1 * g;
  const double a2g = a2 * g;
  *a1p = a1g;
  *a2p = a2g;
  *C1p = std::sqrt(a1g * a1g + b1 * b1);
  *C2p = std::sqrt(a2g * a2g + b2 * b2);
}

double Degree(double radian) {
  return radian * 180 / kPi;
}

double Radian(double degree) {
  return degree * kPi / 180;
}

namespace {
// h' in [0, 360]; 0 for a neutral colour.
double hue_angle(double ap, double b) {
  if (ap == 0.0 && b == 0.0) return 0.0;
  double h = Degree(std::atan2(b, ap));
  if (b < 0) h += 360;
  return h;
}
}  // namespace

void culch(double a1p, double a2p, double b1, double b2, double* h1p, double* h2p) {
  const double h1 = hue_angle(a1p, b1);
  const double h2 = hue_angle(a2p, b2);
  *h1p = h1;
  *h2p = h2;
}

// No case for a zero chroma: the hue term carries sqrt(C1' C2') and vanishes then.
void culcDeltah(double h1p, double h2p, double /*C1p*/, double /*C2p*/, double* dhp) {
  double dh = h2p - h1p;
  if (dh > 180) dh -= 360;
  if (dh < -180) dh += 360;
  *dhp = dh;
}

// With one chroma zero its hue is 0, and the sum is the other colour's hue.
double culcMeanh(double h1p, double h2p, double C1p, double C2p) {
  if (C1p * C2p == 0.0) return h1p + h2p;
  const double m = 0.5 * (h1p + h2p);
  const double d = std::fabs(h2p - h1p);
  if (h1p + h2p < 360 && d > 180) return m + 180;
  if (h1p + h2p >= 360 && d > 180) return m - 180;
  return m;
}

namespace {

double lightness_weight(double L1, double L2) {
  const double Lbar = (L1 + L2) * 0.5;
  const double t = (Lbar - 50) * (Lbar - 50);
  return 1 + 0.015 * t / std::sqrt(20 + t);
}

double chroma_weight(double Cbarp) {
  return 1 + 0.045 * Cbarp;
}

// T, summed from 1 in the order of the terms.
double hue_weighting(double hbar) {
  return 1 - 0.17 * std::cos(Radian(hbar - 30)) + 0.24 * std::cos(Radian(2 * hbar)) +
         0.32 * std::cos(Radian(3 * hbar + 6)) - 0.2 * std::cos(Radian(4 * hbar - 63));
}

double hue_weight(double Cbarp, double hbar) {
  return 1 + 0.015 * Cbarp * hue_weighting(hbar);
}

// R_T, the interaction of chroma and hue differences in the blue region.
double rotation(double Cbarp, double hbar) {
  const double Cbar7 = std::pow(Cbarp, 7.0);
  const double RC = 2 * std::sqrt(Cbar7 / (Cbar7 + k25pow7));
  const double x = (hbar - 275) / 25;
  const double dtheta = 30 * std::exp(-(x * x));
  return -std::sin(2 * Radian(dtheta)) * RC;
}

}  // namespace

double DeltaE00(double L1, double a1, double b1, double L2, double a2, double b2) {
  double a1p, a2p, C1p, C2p, h1p, h2p, dhp;
  culcC(a1, b1, a2, b2, &a1p, &a2p, &C1p, &C2p);
  culch(a1p, a2p, b1, b2, &h1p, &h2p);
  culcDeltah(h1p, h2p, C1p, C2p, &dhp);
  const double dLp = L2 - L1;
  const double dCp = C2p - C1p;
  const double dHp = 2 * std::sqrt(C1p * C2p) * std::sin(Radian(dhp * 0.5));
  const double SL = lightness_weight(L1, L2);
  const double Cbarp = (C1p + C2p) * 0.5;
  const double SC = chroma_weight(Cbarp);
  const double hbar = culcMeanh(h1p, h2p, C1p, C2p);
  const double SH = hue_weight(Cbarp, hbar);
  const double RT = rotation(Cbarp, hbar);
  const double l = dLp / SL;
  const double c = dCp / SC;
  const double h = dHp / SH;
  return std::sqrt(l * l + c * c + h * h + RT * c * h);
}

}  // namespace dE2k

int COLOUR_cieDeltaE2000(double* dE2000, double X1, double Y1, double Z1, double X2, double Y2,
                         double Z2, const double& Xn, const double& Yn, const double& Zn) {
  assert(dE2000);
  LabC c1, c2;
  if (!to_lab(&c1, X1, Y1, Z1, Xn, Yn, Zn)) return COLOUR_CORE_UNDEFINED;
  if (!to_lab(&c2, X2, Y2, Z2, Xn, Yn, Zn)) return COLOUR_CORE_UNDEFINED;
  *dE2000 = dE2k::DeltaE00(c1.L, c1.a, c1.b, c2.L, c2.a, c2.b);
  return COLOUR_CORE_SUCCESS;
}

// ---------------------------------------------------------------------------
// Colour temperature

// ---------------------------------------------------------------------------
// RGB/XYZ matrix handles
