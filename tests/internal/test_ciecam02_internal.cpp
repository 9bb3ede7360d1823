// CIECAM02 internals: viewing-conditions set-up, forward and inverse model,
// hue quadrature and the surround lookup.
#include <cmath>
#include <cstdint>
#include <cstring>

#include "support/ciecam02.h"
#include "support/colours.h"
#include "support/expect.h"
#include "tintwell/ciecam02.h"
#include "tintwell/tintwell.h"

using namespace tw_test;

namespace {

// The model of CIE 159:2004 written out flat, each formula in the order the
// standard writes it. The library splits it into one function per stage; the
// two must agree to the bit, so any regrouped or reordered operation there
// shows up here.
struct Reference {
  double n, z, FL, Nbb, D, Aw;
  double Rw, Gw, Bw;
  double F, c, Nc, Yw;
};

double gain(const Reference& r, double w) {
  return r.Yw * r.D / w + (1 - r.D);
}

double compress(double FL, double v) {
  const double p = std::pow(FL * v / 100, 0.42);
  return 400 * p / (p + 27.13) + 0.1;
}

Reference reference_conditions(double Xw, double Yw, double Zw, double Yb, double La, double F,
                               double c, double Nc) {
  Reference r{};
  r.F = F, r.c = c, r.Nc = Nc, r.Yw = Yw;
  r.n = Yb / Yw;
  r.z = 1.48 + std::pow(r.n, 0.5);
  const double k = 1 / (5 * La + 1), k4 = std::pow(k, 4.0);
  r.FL = 0.2 * k4 * (5 * La) + 0.1 * ((1 - k4) * (1 - k4)) * std::pow(5 * La, 0.3333333333333333);
  r.Nbb = 0.725 * std::pow(1 / r.n, 0.2);
  r.D = F * (1 + std::exp((-42 - La) / 92) * -0.2777777777777778);
  r.Rw = 0.7328 * Xw + 0.4296 * Yw + -0.1624 * Zw;
  r.Gw = -0.7036 * Xw + 1.6975 * Yw + 0.0061 * Zw;
  r.Bw = 0.003 * Xw + 0.0136 * Yw + 0.9834 * Zw;
  const double Rc = gain(r, r.Rw) * r.Rw, Gc = gain(r, r.Gw) * r.Gw, Bc = gain(r, r.Bw) * r.Bw;
  const double Ra = compress(r.FL, 0.7409792 * Rc + 0.218025 * Gc + 0.0410058 * Bc);
  const double Ga = compress(r.FL, 0.2853532 * Rc + 0.6242014 * Gc + 0.0904454 * Bc);
  const double Ba = compress(r.FL, -0.009628 * Rc + -0.005698 * Gc + 1.015326 * Bc);
  r.Aw = (2 * Ra + Ga + 0.05 * Ba - 0.305) * r.Nbb;
  return r;
}

CIECAM02color reference_forward(const Reference& r, double X, double Y, double Z) {
  CIECAM02color o{};
  const double R = 0.7328 * X + 0.4296 * Y + -0.1624 * Z;
  const double G = -0.7036 * X + 1.6975 * Y + 0.0061 * Z;
  const double B = 0.003 * X + 0.0136 * Y + 0.9834 * Z;
  const double Rc = gain(r, r.Rw) * R, Gc = gain(r, r.Gw) * G, Bc = gain(r, r.Bw) * B;
  const double Ra = compress(r.FL, 0.7409792 * Rc + 0.218025 * Gc + 0.0410058 * Bc);
  const double Ga = compress(r.FL, 0.2853532 * Rc + 0.6242014 * Gc + 0.0904454 * Bc);
  const double Ba = compress(r.FL, -0.009628 * Rc + -0.005698 * Gc + 1.015326 * Bc);
  const double a = Ra - 12 * Ga / 11 + Ba / 11;
  const double b = (Ra + Ga - 2 * Ba) * 0.1111111111111111;
  double h = std::atan2(b, a) * 57.29577951308232;
  if (h < 0) h = h + 360;
  o.h = h;
  o.H = hue_quadrature(h);  // checked on its own below
  const double A = (2 * Ra + Ga + 0.05 * Ba - 0.305) * r.Nbb;
  o.J = 100 * std::pow(A / r.Aw, r.c * r.z);
  const double hr = h * 3.141592653589793 / 180;
  const double et = 0.25 * (std::cos(hr + 2) + 3.8);
  const double t =
      (3846.153846153846 * r.Nc * r.Nbb * et * std::sqrt(a * a + b * b)) / (Ra + Ga + 1.05 * Ba);
  o.C = std::pow(t, 0.9) * std::sqrt(o.J / 100) * std::pow(1.64 - std::pow(0.29, r.n), 0.73);
  o.Q = (4 / r.c) * std::sqrt(o.J / 100) * (r.Aw + 4) * std::pow(r.FL, 0.25);
  o.M = o.C * std::pow(r.FL, 0.25);
  o.s = 100 * std::sqrt(o.M / o.Q);
  o.ac = o.C * std::cos(hr), o.bc = o.C * std::sin(hr);
  o.as = o.s * std::cos(hr), o.bs = o.s * std::sin(hr);
  o.am = o.M * std::cos(hr), o.bm = o.M * std::sin(hr);
  return o;
}

double decompress(double FL, double va) {
  const double d = std::fabs(va - 0.1);
  return (100 / FL) * std::pow(27.13 * d / (400 - d), 2.380952380952381);
}

void reference_inverse(const Reference& r, double J, double C, double h, double* X, double* Y,
                       double* Z) {
  const double t = std::pow(C / (std::sqrt(J / 100) * std::pow(1.64 - std::pow(0.29, r.n), 0.73)),
                            1.1111111111111112);
  const double hr = h * 3.141592653589793 / 180;
  const double et = 0.25 * (std::cos(hr + 2) + 3.8);
  const double A = r.Aw * std::pow(J / 100, 1 / (r.c * r.z));
  const double p1 = (3846.153846153846 * r.Nc * r.Nbb * et) / t;
  const double p2 = A / r.Nbb + 0.305;
  double a, b;
  if (std::fabs(std::sin(hr)) >= std::fabs(std::cos(hr))) {
    const double p4 = p1 / std::sin(hr);
    b = (p2 * 3.05 * 0.32786885245901637) /
        (p4 + 0.47826086956521735 * (std::cos(hr) / std::sin(hr)) - 0.01924447612259444 +
         4.714896650035638);
    a = b * (std::cos(hr) / std::sin(hr));
  } else {
    const double p5 = p1 / std::cos(hr);
    a = (p2 * 3.05 * 0.32786885245901637) /
        (p5 + 0.47826086956521735 + 4.695652173913044 * (std::sin(hr) / std::cos(hr)));
    b = a * (std::sin(hr) / std::cos(hr));
  }
  const double Rp = decompress(r.FL, 0.32787 * p2 + 0.32145 * a + 0.20527 * b);
  const double Gp = decompress(r.FL, 0.32787 * p2 - 0.63507 * a - 0.18603 * b);
  const double Bp = decompress(r.FL, 0.32787 * p2 - 0.15681 * a - 4.49038 * b);
  const double X2 = 1.910197 * Rp + -1.112124 * Gp + 0.201908 * Bp;
  const double Y2 = 0.37095 * Rp + 0.629054 * Gp + -8e-06 * Bp;
  const double Z2 = 0 * Rp + 0 * Gp + 1 * Bp;
  const double Rc = 0.7328 * X2 + 0.4296 * Y2 + -0.1624 * Z2;
  const double Gc = -0.7036 * X2 + 1.6975 * Y2 + 0.0061 * Z2;
  const double Bc = 0.003 * X2 + 0.0136 * Y2 + 0.9834 * Z2;
  const double R = Rc / gain(r, r.Rw), G = Gc / gain(r, r.Gw), B = Bc / gain(r, r.Bw);
  *X = 1.096124 * R + -0.278869 * G + 0.182745 * B;
  *Y = 0.454369 * R + 0.473533 * G + 0.072098 * B;
  *Z = -0.009628 * R + -0.005698 * G + 1.015326 * B;
}

struct Conditions {
  double Xw, Yw, Zw, Yb, La, F, c, Nc;
};

// Ordinary and extreme viewing conditions, all of which set up.
const Conditions kConditions[] = {
    {98.88, 90.0, 32.03, 18, 200, 1.0, 0.69, 1.0},           // CIE 159:2004 example
    {95.047, 100, 108.883, 20, 64, 0.9, 0.59, 0.9},          // D65, dim
    {96.42, 100, 82.49, 20, 1e-4, 0.8, 0.525, 0.8},          // D50, nearly dark adapted
    {0.95047, 1, 1.08883, 0.2, 1e7, 1.0, 0.69, 1.0},         // unit scale, very bright field
    {109.85, 100, 35.585, 150, 318.31, 1.0, 0.69, 1.0},      // illuminant A, background above white
    {95.047, 100, 108.883, 20, -50, 1.0, 0.69, 1.0},         // negative La: NaN FL, D > F
    {95.047, 100, 108.883, -20, 64, 1.0, 0.69, 1.0},         // negative background: NaN z
    {95.047, 100, 108.883, 1e-300, 1e-300, 1.0, 0.69, 1.0},  // near the zero guards
};

const double kSamples[][3] = {
    {19.31, 23.93, 10.14},
    {41.24, 21.26, 1.93},
    {35.76, 71.52, 11.92},
    {18.05, 7.22, 95.05},
    {95.047, 100, 108.883},
    {1e-6, 1e-6, 1e-6},
    {1e6, 2e6, 3e5},
    {-1, 0, 0},
    {5, -3, 2},
    {0, 0, 0},
    {kNaN, 1, 1},
    {kInf, 1, 1},
};

// Bit for bit, except that any NaN matches any NaN: IEEE 754 leaves the sign
// and payload of a propagated NaN open, and compilers may swap the operands
// of a commutative operation.
void expect_same_color(const CIECAM02color& e, const CIECAM02color& a) {
  const double* ep = &e.X;
  const double* ap = &a.X;
  for (int i = 0; i < 16; ++i) {
    if (std::isnan(ep[i])) {
      EXPECT_TRUE(std::isnan(ap[i])) << "field " << i;
    } else {
      EXPECT_BITS(ep[i], ap[i]) << "field " << i;
    }
  }
}

}  // namespace

TEST(CIECAM02Setup, MatchesTheStandardsFormulasToTheBit) {
  for (const Conditions& k : kConditions) {
    CIECAM02vc vc;
    ASSERT_EQ(setup_viewing_conditions(&vc, k.Xw, k.Yw, k.Zw, k.Yb, k.La, k.F, k.c, k.Nc), 0)
        << k.La;
    const Reference r = reference_conditions(k.Xw, k.Yw, k.Zw, k.Yb, k.La, k.F, k.c, k.Nc);
    const double stored[] = {k.Xw, k.Yw, k.Zw, k.La, k.Yb, k.F, k.c, k.Nc};
    const double got[] = {vc.Xw, vc.Yw, vc.Zw, vc.La, vc.Yb, vc.F, vc.c, vc.Nc};
    for (int i = 0; i < 8; ++i) EXPECT_BITS(stored[i], got[i]);
    EXPECT_BITS(r.n, vc.n);
    EXPECT_BITS(r.z, vc.z);
    EXPECT_BITS(r.FL, vc.FL);
    EXPECT_BITS(r.Nbb, vc.Nbb);
    EXPECT_BITS(r.Nbb, vc.Ncb);
    EXPECT_BITS(r.D, vc.D);
    EXPECT_BITS(r.Aw, vc.Aw);
  }
}

TEST(CIECAM02Model, ForwardAndInverseMatchTheStandardsFormulasToTheBit) {
  for (const Conditions& k : kConditions) {
    CIECAM02vc vc;
    ASSERT_EQ(setup_viewing_conditions(&vc, k.Xw, k.Yw, k.Zw, k.Yb, k.La, k.F, k.c, k.Nc), 0);
    const Reference r = reference_conditions(k.Xw, k.Yw, k.Zw, k.Yb, k.La, k.F, k.c, k.Nc);
    for (const auto& s : kSamples) {
      CIECAM02color in{};
      in.X = s[0], in.Y = s[1], in.Z = s[2];
      CIECAM02color expected = reference_forward(r, s[0], s[1], s[2]);
      expected.X = s[0], expected.Y = s[1], expected.Z = s[2];
      const CIECAM02color out = forwardCIECAM02(in, vc);
      expect_same_color(expected, out);

      CIECAM02color back = out;
      reference_inverse(r, out.J, out.C, out.h, &back.X, &back.Y, &back.Z);
      expect_same_color(back, inverseCIECAM02(out, vc));
    }
    // Both branches of the opponent solution, the tie |sin h| = |cos h| at
    // h = 225 degrees, and hues outside 0..360.
    for (double h : {0.0, 30.0, 44.9, 45.0, 45.1, 90.0, 135.0, 180.0, 225.0, 300.0, -30.0, 725.0}) {
      CIECAM02color in{};
      in.J = 40, in.C = 25, in.h = h;
      CIECAM02color expected = in;
      reference_inverse(r, in.J, in.C, in.h, &expected.X, &expected.Y, &expected.Z);
      expect_same_color(expected, inverseCIECAM02(in, vc));
    }
  }
}

TEST(CIECAM02Model, RecordFieldsPassThrough) {
  CIECAM02vc vc;
  ASSERT_EQ(setup_viewing_conditions(&vc, 95.047, 100, 108.883, 20, 64, 1, 0.69, 1), 0);
  CIECAM02color in;
  std::memset(&in, 0x5a, sizeof in);
  in.X = 20, in.Y = 30, in.Z = 40;
  const CIECAM02color f = forwardCIECAM02(in, vc);
  EXPECT_BITS(in.X, f.X);
  EXPECT_BITS(in.Y, f.Y);
  EXPECT_BITS(in.Z, f.Z);
  CIECAM02color jch = in;
  jch.J = 40, jch.C = 30, jch.h = 200;
  const CIECAM02color i = inverseCIECAM02(jch, vc);
  const double* ep = &jch.J;
  const double* ap = &i.J;
  for (int k = 0; k < 13; ++k) EXPECT_BITS(ep[k], ap[k]) << "field " << k + 3;
}

TEST(CIECAM02Setup, FailsOnExactZerosOnly) {
  CIECAM02vc vc;
  EXPECT_EQ(setup_viewing_conditions(&vc, 95, 0.0, 108, 20, 64, 1, 0.69, 1), -1);
  EXPECT_EQ(setup_viewing_conditions(&vc, 95, 100, 108, 20, 0.0, 1, 0.69, 1), -1);
  EXPECT_EQ(setup_viewing_conditions(&vc, 95, 100, 108, 20, -0.0, 1, 0.69, 1), -1);
  EXPECT_EQ(setup_viewing_conditions(&vc, 95, 100, 108, 0.0, 64, 1, 0.69, 1), -1);
  EXPECT_EQ(setup_viewing_conditions(&vc, 95, 100, 108, 1e-320, 64, 1, 0.69, 1), 0);
  EXPECT_EQ(setup_viewing_conditions(&vc, 95, kNaN, 108, 20, 64, 1, 0.69, 1), 0);
  EXPECT_EQ(setup_viewing_conditions(&vc, 95, 100, 108, kNaN, kNaN, 1, 0.69, 1), 0);

  // A white that cannot be adapted leaves Aw = 0.
  const double rows[][3] = {
      {0.003, 0.0136, 0.9834}, {0.7328, 0.4296, -0.1624}, {-0.7036, 1.6975, 0.0061}};
  for (const auto& m : rows) {
    colour w;
    ASSERT_TRUE(white_with_zero_response(m[0], m[1], m[2], &w));
    std::memset(&vc, 0x5a, sizeof vc);
    EXPECT_EQ(setup_viewing_conditions(&vc, w.X, w.Y, w.Z, 20, 64, 1, 0.69, 1), -1) << m[0];
    EXPECT_BITS(0.0, vc.Aw);
  }
}

// D = F (1 - e^((-La - 42)/92) / 3.6), never clamped.
TEST(CIECAM02Setup, DegreeOfAdaptation) {
  CIECAM02vc vc;
  ASSERT_EQ(setup_viewing_conditions(&vc, 95.047, 100, 108.883, 20, 200, 1, 0.69, 1), 0);
  EXPECT_LT(vc.D, 0.98);
  EXPECT_GT(vc.D, 0.97);
  ASSERT_EQ(setup_viewing_conditions(&vc, 95.047, 100, 108.883, 20, 1e6, 0.8, 0.525, 0.8), 0);
  EXPECT_BITS(0.8, vc.D);  // e^(-large) underflows to 0
  ASSERT_EQ(setup_viewing_conditions(&vc, 95.047, 100, 108.883, 20, -1000, 1, 0.69, 1), 0);
  EXPECT_LT(vc.D, -1000) << "not clamped to [0, 1]";
}

// A sample equal to the white goes through the steps that gave Aw.
TEST(CIECAM02Model, TheWhiteItself) {
  for (const Conditions& k : kConditions) {
    if (!(k.La > 0 && k.Yb > 0)) continue;  // NaN correlates there
    CIECAM02vc vc;
    ASSERT_EQ(setup_viewing_conditions(&vc, k.Xw, k.Yw, k.Zw, k.Yb, k.La, k.F, k.c, k.Nc), 0);
    CIECAM02color white{};
    white.X = k.Xw, white.Y = k.Yw, white.Z = k.Zw;
    const CIECAM02color o = forwardCIECAM02(white, vc);
    EXPECT_BITS(100.0, o.J);
    EXPECT_BITS((4 / k.c) * (vc.Aw + 4) * std::pow(vc.FL, 0.25), o.Q);
    if (vc.D < 1) {
      EXPECT_GT(o.C, 0.0) << "incomplete adaptation leaves the white coloured";
    }
  }
}

TEST(CIECAM02HueQuadrature, UniqueHuesAndContinuity) {
  EXPECT_BITS(0.0, hue_quadrature(20.14));
  EXPECT_BITS(100.0, hue_quadrature(90));
  EXPECT_BITS(200.0, hue_quadrature(164.25));
  EXPECT_BITS(300.0, hue_quadrature(237.53));
  // Across 0/360 (the blue-to-red interval wraps), and towards 400 below 20.14.
  EXPECT_NEAR(hue_quadrature(0.0), hue_quadrature(std::nextafter(360.0, 0.0)), 1e-9);
  EXPECT_NEAR(hue_quadrature(0.0), 380.0, 2.0);
  EXPECT_NEAR(hue_quadrature(std::nextafter(20.14, 0.0)), 400.0, 1e-9);
  EXPECT_LT(hue_quadrature(20.13), 400.0);  // the ulp below 20.14 rounds to 400 itself
  // Continuous at each unique hue and rising between them.
  for (double hi : {90.0, 164.25, 237.53}) {
    EXPECT_NEAR(hue_quadrature(std::nextafter(hi, 0.0)), hue_quadrature(hi), 1e-9) << hi;
  }
  double previous = hue_quadrature(20.14);
  for (double h = 20.5; h < 360; h += 0.5) {
    const double H = hue_quadrature(h);
    EXPECT_GT(H, previous) << h;
    previous = H;
  }
  EXPECT_TRUE(std::isnan(hue_quadrature(kNaN)));
}

TEST(CIECAM02Surround, FactorsAndUnrecognisedValues) {
  struct Case {
    int32_t surround;
    double F, c, Nc;
  } cases[] = {{0, 1.0, 0.69, 1.0}, {1, 0.9, 0.59, 0.9}, {2, 0.8, 0.525, 0.8}};
  for (const Case& k : cases) {
    double F = 7, c = 7, Nc = 7;
    EXPECT_EQ(XYZ2JCh_Surround(&F, &c, &Nc, static_cast<ciecam02_surround>(k.surround)), 1);
    EXPECT_BITS(k.F, F);
    EXPECT_BITS(k.c, c);
    EXPECT_BITS(k.Nc, Nc);
  }
  for (int32_t v : {3, -1, INT32_MIN, INT32_MAX}) {
    double F = 7, c = 7, Nc = 7;
    EXPECT_EQ(XYZ2JCh_Surround(&F, &c, &Nc, static_cast<ciecam02_surround>(v)), 1);
    EXPECT_TRUE(F == 7 && c == 7 && Nc == 7) << v;
  }
}

// The entry routines write nothing when the set-up fails.
TEST(CIECAM02Entry, FailureWritesNothing) {
  double o[7] = {1, 2, 3, 4, 5, 6, 7};
  EXPECT_EQ(xyz2jch_ciecam02(&o[0], &o[1], &o[2], 20, 20, 20, 95, 100, 108, 20, 0, 1, 0.69, 1), -1);
  EXPECT_EQ(xyz2jchqmsh_ciecam02(&o[0], &o[1], &o[2], &o[3], &o[4], &o[5], &o[6], 20, 20, 20, 95,
                                 100, 108, 0, 64, 1, 0.69, 1),
            -1);
  EXPECT_EQ(jch2xyz_ciecam02(&o[0], &o[1], &o[2], 50, 20, 120, 95, 0, 108, 20, 64, 1, 0.69, 1), -1);
  for (int i = 0; i < 7; ++i) EXPECT_EQ(o[i], i + 1);
  EXPECT_EQ(xyz2jchqmsh_ciecam02(&o[0], &o[1], &o[2], &o[3], &o[4], &o[5], &o[6], 20, 20, 20, 95,
                                 100, 108, 20, 64, 1, 0.69, 1),
            0);
  double J, C, h;
  EXPECT_EQ(xyz2jch_ciecam02(&J, &C, &h, 20, 20, 20, 95, 100, 108, 20, 64, 1, 0.69, 1), 0);
  EXPECT_BITS(o[0], J);
  EXPECT_BITS(o[1], C);
  EXPECT_BITS(o[2], h);
}
