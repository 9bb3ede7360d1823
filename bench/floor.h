// Floor kernels: the arithmetic of each operation exactly as its standard's
// steps give it (the same libm calls, the same operations in the same order),
// on local doubles, with no call into the library, no records and no checks
// of pointers. They set the yardstick "floor" of bench/RESULTS.md, and
// main.cpp checks that each gives the library's own bits before timing.
#ifndef TINTWELL_BENCH_FLOOR_H
#define TINTWELL_BENCH_FLOOR_H

#include <benchmark/benchmark.h>

#include <cfloat>
#include <cmath>

namespace tw_floor {

struct Out {
  double v[7];
  int rc;  // core result (1, -1, -2) or, for the direct-style functions, 0 = OK
};

// --- Chromaticity (CIE 15) -------------------------------------------------

inline Out xyz2xy(double X, double Y, double Z) {
  Out o{};
  const double S = (X + Y) + Z;
  if (S == 0.0) return o.rc = -1, o;
  o.v[0] = X / S;
  o.v[1] = Y / S;
  return o.rc = 1, o;
}

inline Out yxy2xz(double Y, double x, double y) {
  Out o{};
  if (y == 0.0) return o.rc = -1, o;
  o.v[0] = (Y * x) / y;
  o.v[1] = ((1 - x) - y) * Y / y;
  return o.rc = 1, o;
}

inline Out judd_vos(double x, double y) {
  Out o{};
  const double D = (0.01496 * y + 0.03845 * x) + 1;
  if (D == 0.0) return o.rc = -1, o;
  o.v[0] = ((-0.00008 * y + 1.0271 * x) - 0.00009) / D;
  o.v[1] = ((1.0072 * y + 0.00376 * x) + 0.00764) / D;
  return o.rc = 1, o;
}

// --- CIELAB (CIE 15, constants 0.008856 and 7.787) --------------------------

inline double lab_f(double t) {
  if (t > 0.008856) return std::pow(t, 0.3333333333333333);
  if (t <= 0.008856) return t * 7.787 + 0.13793103448275862;
  return 0.0;
}

// v: L, a, b, C, h.
inline Out xyz2lab(double X, double Y, double Z, double Xn, double Yn, double Zn) {
  Out o{};
  if (Xn == 0.0 || Yn == 0.0 || Zn == 0.0) return o.rc = -1, o;
  const double fx = lab_f(X / Xn);
  const double yr = Y / Yn;
  const double fy = lab_f(yr);
  const double fz = lab_f(Z / Zn);
  if (!std::isnan(yr)) o.v[0] = 116 * fy - 16;
  const double a = (fx - fy) * 500;
  const double b = (fy - fz) * 200;
  o.v[1] = a;
  o.v[2] = b;
  o.v[3] = std::sqrt(a * a + b * b);
  if (a != 0.0) o.v[4] = std::atan(b / a);
  return o.rc = 1, o;
}

inline double lab_inverse_xz(double f, double white) {
  const double r = std::pow(f, 3);
  if (r > 0.008856) return r * white;
  if (r <= 0.008856) return (116 * f - 16) * white / 903.292;
  return 0.0;
}

inline Out lab2xyz(double L, double a, double b, double Xn, double Yn, double Zn) {
  Out o{};
  const double fy = (16 + L) / 116;
  const double fx = a / 500 + fy;
  const double fz = fy - b / 200;
  if (L > 7.999553951999999) {
    o.v[1] = std::pow(fy, 3) * Yn;
  } else if (L <= 7.999553951999999) {
    o.v[1] = (fy - 0.13793103448275862) * Yn / 7.787;
  }
  o.v[0] = lab_inverse_xz(fx, Xn);
  o.v[2] = lab_inverse_xz(fz, Zn);
  return o.rc = 1, o;
}

// --- CIE 1976 UCS and CIELUV (CIE 15, constants 216/24389 and (29/3)^3) -----

inline bool near_zero(double d) {
  return DBL_EPSILON > std::fabs(d);
}

constexpr int kZeroDivide = -10;  // COLOUR_E_ZERO_DIVIDE, as a floor result
constexpr int kInvalidArg = -11;  // COLOUR_E_INVALIDARG

inline Out xy2uv(double x, double y) {
  Out o{};
  const double d = (12 * y - 2 * x) + 3;
  if (near_zero(d)) return o.rc = kZeroDivide, o;
  o.v[0] = 4 * x / d;
  o.v[1] = 9 * y / d;
  return o;
}

inline Out xyz2uv(double X, double Y, double Z) {
  Out o{};
  const double d = (X + 15 * Y) + 3 * Z;
  if (near_zero(d)) return o.rc = kZeroDivide, o;
  o.v[0] = 4 * X / d;
  o.v[1] = 9 * Y / d;
  return o;
}

inline Out uv2xy(double u, double v) {
  Out o{};
  const double d = (6 * u - 16 * v) + 12;
  if (near_zero(d)) return o.rc = kZeroDivide, o;
  o.v[0] = 9 * u / d;
  o.v[1] = 4 * v / d;
  return o;
}

inline double luv_lightness(double yr) {
  if (yr > 0.008856451679035631) return 116 * std::pow(yr, 0.3333333333333333) - 16;
  return yr * 903.2962962962961;
}

// L*, u*, v* from u', v' and Y of the sample.
inline Out uvY2luv(double u, double v, double Y, double Xn, double Yn, double Zn) {
  Out o{};
  const double dn = (Xn + 15 * Yn) + 3 * Zn;
  if (near_zero(dn)) return o.rc = kZeroDivide, o;
  if (near_zero(Yn)) return o.rc = kInvalidArg, o;
  const double un = 4 * Xn / dn;
  const double vn = 9 * Yn / dn;
  const double L = luv_lightness(Y / Yn);
  o.v[0] = L;
  o.v[1] = (13 * L) * (u - un);
  o.v[2] = (13 * L) * (v - vn);
  return o;
}

inline Out xyz2luv(double X, double Y, double Z, double Xn, double Yn, double Zn) {
  const double d = (X + 15 * Y) + 3 * Z;
  if (near_zero(d)) return Out{{}, kZeroDivide};
  return uvY2luv(4 * X / d, 9 * Y / d, Y, Xn, Yn, Zn);
}

inline Out yxy2luv(double Y, double x, double y, double Xn, double Yn, double Zn) {
  const double d = (12 * y - 2 * x) + 3;
  if (near_zero(d)) return Out{{}, kZeroDivide};
  return uvY2luv(4 * x / d, 9 * y / d, Y, Xn, Yn, Zn);
}

// v: u', v', Y.
inline Out luv2uvY(double L, double u, double v, double Xn, double Yn, double Zn) {
  Out o{};
  if (near_zero(L)) return o.rc = kInvalidArg, o;
  const double dn = (Xn + 15 * Yn) + 3 * Zn;
  if (near_zero(dn)) return o.rc = kZeroDivide, o;
  const double un = 4 * Xn / dn;
  const double vn = 9 * Yn / dn;
  o.v[0] = u / (13 * L) + un;
  o.v[1] = v / (13 * L) + vn;
  o.v[2] = L > 8 ? Yn * std::pow((L + 16) / 116, 3) : (L * Yn) * 0.0011070564598794539;
  return o;
}

// v: X, Y, Z.
inline Out luv2xyz(double L, double u, double v, double Xn, double Yn, double Zn) {
  const Out t = luv2uvY(L, u, v, Xn, Yn, Zn);
  if (t.rc != 0) return t;
  const double up = t.v[0], vp = t.v[1], Y = t.v[2];
  if (near_zero(vp)) return Out{{}, kZeroDivide};
  Out o{};
  o.v[0] = ((9 * up) * Y) / (4 * vp);
  o.v[1] = Y;
  o.v[2] = (((12 - 3 * up) - 20 * vp) * Y) / (4 * vp);
  return o;
}

// v: Y, x, y.
inline Out luv2yxy(double L, double u, double v, double Xn, double Yn, double Zn) {
  const Out t = luv2uvY(L, u, v, Xn, Yn, Zn);
  if (t.rc != 0) return t;
  const double up = t.v[0], vp = t.v[1];
  const double d = (6 * up - 16 * vp) + 12;
  if (near_zero(d)) return Out{{}, kZeroDivide};
  Out o{};
  o.v[0] = t.v[2];
  o.v[1] = 9 * up / d;
  o.v[2] = 4 * vp / d;
  return o;
}

// --- Colour differences -----------------------------------------------------

// The differences convert through the CIELAB conversion, which forms the hue
// angle too although they do not use it: the floor keeps that arctangent.
inline Out lab_of(double X, double Y, double Z, double Xn, double Yn, double Zn) {
  const Out o = xyz2lab(X, Y, Z, Xn, Yn, Zn);
  benchmark::DoNotOptimize(o.v[4]);
  return o;
}

// v: dE, dL, dC, dH (CIE 15).
inline Out delta_e76(double X1, double Y1, double Z1, double X2, double Y2, double Z2, double Xn,
                     double Yn, double Zn) {
  const Out c1 = lab_of(X1, Y1, Z1, Xn, Yn, Zn);
  if (c1.rc < 0) return c1;
  const Out c2 = lab_of(X2, Y2, Z2, Xn, Yn, Zn);
  if (c2.rc < 0) return c2;
  Out o{};
  const double dL = c1.v[0] - c2.v[0];
  const double da = c1.v[1] - c2.v[1];
  const double db = c1.v[2] - c2.v[2];
  const double dE = std::sqrt(dL * dL + da * da + db * db);
  const double dC = c1.v[3] - c2.v[3];
  const double r = dE * dE - dL * dL - dC * dC;
  o.v[0] = dE;
  o.v[1] = dL;
  o.v[2] = dC;
  o.v[3] = r >= 0 ? std::sqrt(r) : 0.0;
  return o.rc = 1, o;
}

// CIE 116-1995; the weights follow the first colour's chroma.
inline Out delta_e94(double X1, double Y1, double Z1, double X2, double Y2, double Z2, double Xn,
                     double Yn, double Zn, double kL, double kC, double kH) {
  const Out c1 = lab_of(X1, Y1, Z1, Xn, Yn, Zn);
  if (c1.rc < 0) return c1;
  const Out c2 = lab_of(X2, Y2, Z2, Xn, Yn, Zn);
  if (c2.rc < 0) return c2;
  const double dL = c1.v[0] - c2.v[0];
  const double da = c1.v[1] - c2.v[1];
  const double db = c1.v[2] - c2.v[2];
  const double dE = std::sqrt(dL * dL + da * da + db * db);
  const double dC = c1.v[3] - c2.v[3];
  const double r = dE * dE - dL * dL - dC * dC;
  const double dH = r > 0 ? std::sqrt(r) : 0.0;
  const double SC = 1 + 0.045 * c1.v[3];
  const double SH = 1 + 0.015 * c1.v[3];
  const double l = dL / kL;
  const double c = dC / (kC * SC);
  const double h = dH / (kH * SH);
  Out o{};
  o.v[0] = std::sqrt(l * l + c * c + h * h);
  return o.rc = 1, o;
}

inline double de2k_radian(double degree) {
  return degree * 3.1415926535 / 180;
}

inline double de2k_hue(double ap, double b) {
  if (ap == 0.0 && b == 0.0) return 0.0;
  double h = std::atan2(b, ap) * 180 / 3.1415926535;
  if (b < 0) h += 360;
  return h;
}

// CIEDE2000 (CIE 142-2001) with kL = kC = kH = 1 and pi to ten decimals.
inline double de2000_lab(double L1, double a1, double b1, double L2, double a2, double b2) {
  const double Cbar = (std::sqrt(a1 * a1 + b1 * b1) + std::sqrt(a2 * a2 + b2 * b2)) * 0.5;
  const double Cbar7 = std::pow(Cbar, 7.0);
  const double g = 1 + 0.5 * (1 - std::sqrt(Cbar7 / (Cbar7 + 6103515625.0)));
  const double a1p = a1 * g, a2p = a2 * g;
  const double C1p = std::sqrt(a1p * a1p + b1 * b1);
  const double C2p = std::sqrt(a2p * a2p + b2 * b2);
  const double h1p = de2k_hue(a1p, b1), h2p = de2k_hue(a2p, b2);
  double dhp = h2p - h1p;
  if (dhp > 180) dhp -= 360;
  if (dhp < -180) dhp += 360;
  const double dLp = L2 - L1;
  const double dCp = C2p - C1p;
  const double dHp = 2 * std::sqrt(C1p * C2p) * std::sin(de2k_radian(dhp * 0.5));
  const double Lbar = (L1 + L2) * 0.5;
  const double t = (Lbar - 50) * (Lbar - 50);
  const double SL = 1 + 0.015 * t / std::sqrt(20 + t);
  const double Cbarp = (C1p + C2p) * 0.5;
  const double SC = 1 + 0.045 * Cbarp;
  double hbar;
  if (C1p * C2p == 0.0) {
    hbar = h1p + h2p;
  } else {
    const double m = 0.5 * (h1p + h2p);
    const double d = std::fabs(h2p - h1p);
    if (h1p + h2p < 360 && d > 180) {
      hbar = m + 180;
    } else if (h1p + h2p >= 360 && d > 180) {
      hbar = m - 180;
    } else {
      hbar = m;
    }
  }
  const double T =
      1 - 0.17 * std::cos(de2k_radian(hbar - 30)) + 0.24 * std::cos(de2k_radian(2 * hbar)) +
      0.32 * std::cos(de2k_radian(3 * hbar + 6)) - 0.2 * std::cos(de2k_radian(4 * hbar - 63));
  const double SH = 1 + 0.015 * Cbarp * T;
  const double Cbarp7 = std::pow(Cbarp, 7.0);
  const double RC = 2 * std::sqrt(Cbarp7 / (Cbarp7 + 6103515625.0));
  const double x = (hbar - 275) / 25;
  const double dtheta = 30 * std::exp(-(x * x));
  const double RT = -std::sin(2 * de2k_radian(dtheta)) * RC;
  const double l = dLp / SL, c = dCp / SC, h = dHp / SH;
  return std::sqrt(l * l + c * c + h * h + RT * c * h);
}

inline Out delta_e2000(double X1, double Y1, double Z1, double X2, double Y2, double Z2, double Xn,
                       double Yn, double Zn) {
  const Out c1 = lab_of(X1, Y1, Z1, Xn, Yn, Zn);
  if (c1.rc < 0) return c1;
  const Out c2 = lab_of(X2, Y2, Z2, Xn, Yn, Zn);
  if (c2.rc < 0) return c2;
  Out o{};
  o.v[0] = de2000_lab(c1.v[0], c1.v[1], c1.v[2], c2.v[0], c2.v[1], c2.v[2]);
  return o.rc = 1, o;
}

// Delta E*uv (CIE 15): both colours by the forward CIELUV steps.
inline Out delta_euv(double X1, double Y1, double Z1, double X2, double Y2, double Z2, double Xn,
                     double Yn, double Zn) {
  const Out c1 = xyz2luv(X1, Y1, Z1, Xn, Yn, Zn);
  if (c1.rc != 0) return c1;
  const Out c2 = xyz2luv(X2, Y2, Z2, Xn, Yn, Zn);
  if (c2.rc != 0) return c2;
  const double dL = c1.v[0] - c2.v[0];
  const double du = c1.v[1] - c2.v[1];
  const double dv = c1.v[2] - c2.v[2];
  Out o{};
  o.v[0] = std::sqrt(dL * dL + du * du + dv * dv);
  return o;
}

// --- CIECAM02 (CIE 159:2004) ------------------------------------------------

struct Cam {
  double Xw, Yw, Zw, n, z, FL, Nbb, D, c, Nc, Aw;
  double Rw, Gw, Bw;  // CAT02 responses of the white
};

inline double cam_compress(double v, double FL) {
  const double p = std::pow(FL * v / 100, 0.42);
  return 400 * p / (p + 27.13) + 0.1;
}

inline void cat02(double X, double Y, double Z, double* R, double* G, double* B) {
  *R = 0.7328 * X + 0.4296 * Y + -0.1624 * Z;
  *G = -0.7036 * X + 1.6975 * Y + 0.0061 * Z;
  *B = 0.003 * X + 0.0136 * Y + 0.9834 * Z;
}

inline void hpe_from_cat02(double R, double G, double B, double* r, double* g, double* b) {
  *r = 0.7409792 * R + 0.218025 * G + 0.0410058 * B;
  *g = 0.2853532 * R + 0.6242014 * G + 0.0904454 * B;
  *b = -0.009628 * R + -0.005698 * G + 1.015326 * B;
}

// The set-up of the viewing conditions; false where it fails.
inline bool cam_setup(Cam* m, double Xw, double Yw, double Zw, double Yb, double La, double F,
                      double c, double Nc) {
  m->Xw = Xw, m->Yw = Yw, m->Zw = Zw, m->c = c, m->Nc = Nc;
  if (Yw == 0.0) return false;
  m->n = Yb / Yw;
  m->z = 1.48 + std::pow(m->n, 0.5);
  if (La == 0.0) return false;
  const double k = 1 / (5 * La + 1);
  const double k4 = std::pow(k, 4.0);
  const double q = 1 - k4;
  m->FL = 0.2 * k4 * (5 * La) + 0.1 * (q * q) * std::pow(5 * La, 0.3333333333333333);
  if (m->n == 0.0) return false;
  m->Nbb = 0.725 * std::pow(1 / m->n, 0.2);
  m->D = F * (1 + std::exp((-42 - La) / 92) * -0.2777777777777778);
  cat02(Xw, Yw, Zw, &m->Rw, &m->Gw, &m->Bw);
  if (m->Bw == 0.0 || m->Rw == 0.0 || m->Gw == 0.0) return false;
  double r, g, b;
  hpe_from_cat02((Yw * m->D / m->Rw + (1 - m->D)) * m->Rw, (Yw * m->D / m->Gw + (1 - m->D)) * m->Gw,
                 (Yw * m->D / m->Bw + (1 - m->D)) * m->Bw, &r, &g, &b);
  const double ra = cam_compress(r, m->FL), ga = cam_compress(g, m->FL),
               ba = cam_compress(b, m->FL);
  m->Aw = (2 * ra + ga + 0.05 * ba - 0.305) * m->Nbb;
  return true;
}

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

// Forward model; v: J, C, h, Q, M, s, H. cart receives ac, bc, as, bs, am, bm.
inline Out cam_forward(const Cam& m, double X, double Y, double Z, double cart[6]) {
  Out o{};
  double R, G, B, Rw, Gw, Bw;
  cat02(X, Y, Z, &R, &G, &B);
  cat02(m.Xw, m.Yw, m.Zw, &Rw, &Gw, &Bw);
  const double Rc = (m.Yw * m.D / Rw + (1 - m.D)) * R;
  const double Gc = (m.Yw * m.D / Gw + (1 - m.D)) * G;
  const double Bc = (m.Yw * m.D / Bw + (1 - m.D)) * B;
  double r, g, b;
  hpe_from_cat02(Rc, Gc, Bc, &r, &g, &b);
  const double ra = cam_compress(r, m.FL), ga = cam_compress(g, m.FL), ba = cam_compress(b, m.FL);
  const double a = ra - 12 * ga / 11 + ba / 11;
  const double bb = (ra + ga - 2 * ba) * 0.1111111111111111;
  double h = std::atan2(bb, a) * 57.29577951308232;
  if (h < 0) h = h + 360;
  const double H = hue_quadrature(h);
  const double A = (2 * ra + ga + 0.05 * ba - 0.305) * m.Nbb;
  const double J = 100 * std::pow(A / m.Aw, m.c * m.z);
  const double hr = h * 3.141592653589793 / 180;
  const double et = 0.25 * (std::cos(hr + 2) + 3.8);
  const double t =
      (3846.153846153846 * m.Nc * m.Nbb * et * std::sqrt(a * a + bb * bb)) / (ra + ga + 1.05 * ba);
  const double C =
      std::pow(t, 0.9) * std::sqrt(J / 100) * std::pow(1.64 - std::pow(0.29, m.n), 0.73);
  const double Q = (4 / m.c) * std::sqrt(J / 100) * (m.Aw + 4) * std::pow(m.FL, 0.25);
  const double M = C * std::pow(m.FL, 0.25);
  const double s = 100 * std::sqrt(M / Q);
  cart[0] = C * std::cos(hr), cart[1] = C * std::sin(hr);
  cart[2] = s * std::cos(hr), cart[3] = s * std::sin(hr);
  cart[4] = M * std::cos(hr), cart[5] = M * std::sin(hr);
  o.v[0] = J, o.v[1] = C, o.v[2] = h, o.v[3] = Q, o.v[4] = M, o.v[5] = s, o.v[6] = H;
  return o.rc = 1, o;
}

inline double cam_decompress(double va, double FL) {
  const double d = std::fabs(va - 0.1);
  return (100 / FL) * std::pow(27.13 * d / (400 - d), 2.380952380952381);
}

// Inverse model; v: X, Y, Z.
inline Out cam_inverse(const Cam& m, double J, double C, double h) {
  double Rw, Gw, Bw;
  cat02(m.Xw, m.Yw, m.Zw, &Rw, &Gw, &Bw);
  const double t = std::pow(C / (std::sqrt(J / 100) * std::pow(1.64 - std::pow(0.29, m.n), 0.73)),
                            1.1111111111111112);
  const double hr = h * 3.141592653589793 / 180;
  const double et = 0.25 * (std::cos(hr + 2) + 3.8);
  const double A = m.Aw * std::pow(J / 100, 1 / (m.c * m.z));
  const double p1 = (3846.153846153846 * m.Nc * m.Nbb * et) / t;
  const double p2 = A / m.Nbb + 0.305;
  const double sh = std::sin(hr), ch = std::cos(hr);
  double a, b;
  if (std::fabs(sh) >= std::fabs(ch)) {
    const double p4 = p1 / sh;
    b = (p2 * 3.05 * 0.32786885245901637) /
        (p4 + 0.47826086956521735 * (ch / sh) - 0.01924447612259444 + 4.714896650035638);
    a = b * (ch / sh);
  } else {
    const double p5 = p1 / ch;
    a = (p2 * 3.05 * 0.32786885245901637) /
        (p5 + 0.47826086956521735 + 4.695652173913044 * (sh / ch));
    b = a * (sh / ch);
  }
  const double ra = 0.32787 * p2 + 0.32145 * a + 0.20527 * b;
  const double ga = 0.32787 * p2 - 0.63507 * a - 0.18603 * b;
  const double ba = 0.32787 * p2 - 0.15681 * a - 4.49038 * b;
  const double r = cam_decompress(ra, m.FL), g = cam_decompress(ga, m.FL),
               bp = cam_decompress(ba, m.FL);
  const double X2 = 1.910197 * r + -1.112124 * g + 0.201908 * bp;
  const double Y2 = 0.37095 * r + 0.629054 * g + -8e-06 * bp;
  const double Z2 = 0 * r + 0 * g + 1 * bp;
  double Rc, Gc, Bc;
  cat02(X2, Y2, Z2, &Rc, &Gc, &Bc);
  const double R = Rc / (m.Yw * m.D / Rw + (1 - m.D));
  const double G = Gc / (m.Yw * m.D / Gw + (1 - m.D));
  const double B = Bc / (m.Yw * m.D / Bw + (1 - m.D));
  Out o{};
  o.v[0] = 1.096124 * R + -0.278869 * G + 0.182745 * B;
  o.v[1] = 0.454369 * R + 0.473533 * G + 0.072098 * B;
  o.v[2] = -0.009628 * R + -0.005698 * G + 1.015326 * B;
  return o.rc = 1, o;
}

// Surround factors F, c, Nc (CIE 159:2004, table 1).
constexpr double kSurround[3][3] = {{1.0, 0.69, 1.0}, {0.9, 0.59, 0.9}, {0.8, 0.525, 0.8}};

// --- Colour temperature -----------------------------------------------------

inline double daylight_x(double T) {
  if (T <= 7000) return ((-4607000000.0 / T + 2967800.0) / T + 99.11) / T + 0.244063;
  return ((-2006400000.0000002 / T + 1901800.0) / T + 247.48000000000002) / T + 0.23704;
}

inline Out tmp2xy_daylight(double T) {
  Out o{};
  if (T < 2000 || T < 4000 || T > 25000) return o.rc = -2, o;
  const double x = daylight_x(T);
  o.v[0] = x;
  o.v[1] = (-3.0 * x + 2.87) * x - 0.275;
  return o.rc = 1, o;
}

// McCamy (1992).
inline Out xy2tmp(double x, double y) {
  Out o{};
  const double d = y - 0.1858;
  if (d == 0.0) return o.rc = -1, o;
  const double n = (x - 0.332) / d;
  o.v[0] = ((-437.0 * n + 3601.0) * n - 6861.0) * n + 5514.31;
  return o.rc = 1, o;
}

}  // namespace tw_floor

#endif  // TINTWELL_BENCH_FLOOR_H
