// What each kind of bad input gets, across the whole public interface: the
// rows of the README's "Bad input" table, one test each.
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "support.h"
#include "tintwell/tintwell.h"

using namespace tw_test;

namespace {

colour xy(double x, double y) {
  colour c = zeroed();
  c.x = x;
  c.y = y;
  return c;
}

colour yxy(double Y, double x, double y) {
  colour c = xy(x, y);
  c.Y = Y;
  return c;
}

// Every entry still holds the 7.0 the buffer was filled with.
bool untouched(const std::vector<double>& lut) {
  for (double v : lut) {
    if (!SameBits(7.0, v)) return false;
  }
  return true;
}

// A valid sRGB RGB -> XYZ handle; the caller releases it.
void* srgb_handle() {
  void* h = nullptr;
  EXPECT_EQ(Colour_GetMatrix(&h, RGB2XYZ, xy(0.64, 0.33), xy(0.30, 0.60), xy(0.15, 0.06),
                             xy(0.3127, 0.329)),
            COLOUR_OK);
  return h;
}

}  // namespace

using BadInputDeathTest = ::testing::Test;

// Row "null output pointer, assertion style": every function that calls a
// core function (and the normalisation by Y) stops the process with an
// assertion naming the parameter, in every build type.
TEST(BadInputDeathTest, NullOutputOfAssertionStyleFunctionsStops) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const colour c = D65();
  double d = 0;
  void* h = nullptr;
  const struct {
    const char* name;
    std::function<void()> call;
  } cases[] = {
      {"Colour_XYZ2xy.*`outxy'", [&] { Colour_XYZ2xy(nullptr, c); }},
      {"Colour_XYZ2Yxy_UsingOneStruct.*`c'", [&] { Colour_XYZ2Yxy_UsingOneStruct(nullptr); }},
      {"Colour_Yxy2XZ.*`outXZ'", [&] { Colour_Yxy2XZ(nullptr, c); }},
      {"Colour_Yxy2XYZ.*`outXYZ'", [&] { Colour_Yxy2XYZ(nullptr, c); }},
      {"Colour_Yxy2XYZ_UsingOneStruct.*`c'", [&] { Colour_Yxy2XYZ_UsingOneStruct(nullptr); }},
      {"Colour_JuddVosCorrection.*`c2'", [&] { Colour_JuddVosCorrection(nullptr, c); }},
      {"Colour_XYZ2Lab.*`outLab'", [&] { Colour_XYZ2Lab(nullptr, c, c); }},
      {"Colour_Lab2XYZ.*`outXYZ'", [&] { Colour_Lab2XYZ(nullptr, c, c); }},
      {"Colour_XYZ2JCh.*`J'",
       [&] { Colour_XYZ2JCh(nullptr, &d, &d, c, c, 18, 200, ciecam02_average); }},
      {"Colour_JCh2XYZ.*`outXYZ'",
       [&] { Colour_JCh2XYZ(nullptr, 50, 20, 90, c, 18, 200, ciecam02_average); }},
      {"Colour_XYZ2JChQMsH.*`H'",
       [&] {
         Colour_XYZ2JChQMsH(&d, &d, &d, &d, &d, &d, nullptr, c, c, 18, 200, ciecam02_average);
       }},
      {"Colour_cieDeltaE.*`dH'", [&] { Colour_cieDeltaE(&d, &d, &d, nullptr, c, c, c); }},
      {"Colour_cieDeltaE94.*`dE94'", [&] { Colour_cieDeltaE94(nullptr, c, c, c, 1, 1, 1); }},
      {"Colour_cieDeltaE2000.*`dE2000'", [&] { Colour_cieDeltaE2000(nullptr, c, c, c); }},
      {"Colour_tmp2xy.*`outxy'", [&] { Colour_tmp2xy(nullptr, c); }},
      {"Colour_xy2tmp.*`outtmp'", [&] { Colour_xy2tmp(nullptr, c); }},
      {"Colour_GetMatrix.*`h'", [&] { Colour_GetMatrix(nullptr, RGB2XYZ, c, c, c, c); }},
      {"Colour_GetMultiMatrix.*`h'", [&] { Colour_GetMultiMatrix(nullptr, h, h); }},
      {"Colour_GetMatrixValue.*`d'", [&] { Colour_GetMatrixValue(nullptr, h, 0, 0); }},
      {"Colour_NormalizeMatrix_byAllRow.*`h'", [&] { Colour_NormalizeMatrix_byAllRow(nullptr); }},
      {"Colour_NormalizeMatrix_byY.*`h'", [&] { Colour_NormalizeMatrix_byY(nullptr); }},
      {"Colour_ReleaseMatrix.*`h'", [&] { Colour_ReleaseMatrix(nullptr); }},
      {"Colour_ConvUsingMatrix.*`vo2'",
       [&] { Colour_ConvUsingMatrix(&d, nullptr, &d, h, 1, 1, 1); }},
  };
  for (const auto& c2 : cases) {
    EXPECT_DEATH(c2.call(), std::string("tintwell2\\.cpp.*") + c2.name) << c2.name;
  }
}

// Row "null output pointer, code style": COLOUR_E_INVALIDARG before anything
// is read or written.
TEST(BadInput, NullOutputOfDirectStyleFunctionsIsInvalidArg) {
  const colour c = D65();
  const CIEUCSColour uv = {0.2, 0.46};
  const CIELUVColour luv = {50, 10, 10};
  const uint32_t codes[] = {
      Colour_xy2uv_CIE1976(nullptr, c),
      Colour_XYZ2uv_CIE1976(nullptr, c),
      Colour_uv2xy_CIE1976(nullptr, uv),
      Colour_XYZ2Luv(nullptr, c, c),
      Colour_Yxy2Luv(nullptr, c, c),
      Colour_Luv2XYZ(nullptr, luv, c),
      Colour_Luv2Yxy(nullptr, luv, c),
      Colour_CIEDeltaEuv(nullptr, c, c, c),
      Colour_getStandardRGBWgamutValue(nullptr, StdSRGB),
      Colour_getStandardWhitePointValue(nullptr, StdSRGB),
      Colour_getStandardLutValue(nullptr, StdSRGB),
      Colour_getStandardLut(nullptr, 256, StdSRGB),
      Colour_getStandardLut(nullptr, 1024, StdSRGB),
      Colour_getLSTARLutValue(nullptr, 100, 0),
      Colour_getLSTARLut(nullptr, 1024, 100, 0),
  };
  for (size_t i = 0; i < sizeof codes / sizeof codes[0]; ++i) {
    EXPECT_EQ(codes[i], COLOUR_E_INVALIDARG) << "case " << i;
  }
}

// Row "zero denominator or zero reference value" in the functions that call a
// core function: the test is for exact zero, the code COLOUR_E_FAIL, and the
// output keeps what the function does not write on failure.
TEST(BadInput, ExactZeroDenominatorsFail) {
  const colour zero_z = xyz(0.95, 1.0, 0.0), zero_y = xyz(0.95, 0.0, 1.09);
  const colour s = xyz(0.4, 0.2, 0.02);
  struct Case {
    const char* what;
    std::function<uint32_t(colour*)> call;
  };
  const Case cases[] = {
      {"X + Y + Z = 0", [](colour* o) { return Colour_XYZ2xy(o, xyz(1, -1, 0)); }},
      {"-0 sum", [](colour* o) { return Colour_XYZ2xy(o, xyz(-0.0, -0.0, -0.0)); }},
      {"y = 0", [](colour* o) { return Colour_Yxy2XZ(o, yxy(1, 0.3, 0.0)); }},
      {"y = 0.1858", [](colour* o) { return Colour_xy2tmp(o, xy(0.3, 0.1858)); }},
      {"Lab white Z = 0", [&](colour* o) { return Colour_XYZ2Lab(o, s, zero_z); }},
      {"CIECAM02 Yw = 0",
       [&](colour* o) { return Colour_JCh2XYZ(o, 50, 20, 90, zero_y, 18, 200, ciecam02_dim); }},
      {"CIECAM02 La = 0",
       [&](colour* o) { return Colour_JCh2XYZ(o, 50, 20, 90, D65(), 18, 0, ciecam02_dim); }},
  };
  for (const Case& c : cases) {
    colour out = sentinel();
    const colour before = out;
    EXPECT_EQ(c.call(&out), COLOUR_E_FAIL) << c.what;
    // Only these members may change on failure, as their functions specify.
    out.tmp = before.tmp;                                  // xy2tmp stores 0
    out.L = before.L, out.a = before.a, out.b = before.b;  // XYZ2Lab zeroes its five
    out.Cab = before.Cab, out.hab = before.hab;
    EXPECT_TRUE(same_bytes(before, out)) << c.what;
  }
  double d[4] = {7, 7, 7, 7};
  EXPECT_EQ(Colour_cieDeltaE(&d[0], &d[1], &d[2], &d[3], s, s, zero_y), COLOUR_E_FAIL);
  EXPECT_EQ(Colour_cieDeltaE94(&d[0], s, s, zero_z, 1, 1, 1), COLOUR_E_FAIL);
  EXPECT_EQ(Colour_cieDeltaE2000(&d[0], s, s, xyz(0, 1, 1)), COLOUR_E_FAIL);
  EXPECT_EQ(Colour_XYZ2JCh(&d[0], &d[1], &d[2], s, zero_y, 18, 200, ciecam02_average),
            COLOUR_E_FAIL);
  for (double v : d) EXPECT_BITS(7.0, v);
  // A tiny but non-zero denominator divides.
  colour out = sentinel();
  EXPECT_EQ(Colour_XYZ2xy(&out, xyz(1e-300, 0, 0)), COLOUR_OK);
  EXPECT_BITS(1.0, out.x);
}

// Row "near-zero denominator" in the direct-style functions: |d| below
// DBL_EPSILON gives COLOUR_E_ZERO_DIVIDE (a white Y or an L* near zero
// COLOUR_E_INVALIDARG), and nothing is written; DBL_EPSILON itself passes.
TEST(BadInput, NearZeroDenominatorsInDirectStyleFunctions) {
  const colour w = D65(), s = xyz(0.4, 0.2, 0.02);
  const double tiny = DBL_EPSILON / 2;
  CIEUCSColour uv = {7, 7};
  EXPECT_EQ(Colour_xy2uv_CIE1976(&uv, xy(1.5, 0)), COLOUR_E_ZERO_DIVIDE);
  EXPECT_EQ(Colour_XYZ2uv_CIE1976(&uv, xyz(tiny, 0, 0)), COLOUR_E_ZERO_DIVIDE);
  EXPECT_BITS(7.0, uv.u);
  EXPECT_BITS(7.0, uv.v);
  EXPECT_EQ(Colour_XYZ2uv_CIE1976(&uv, xyz(DBL_EPSILON, 0, 0)), COLOUR_OK);

  colour out = sentinel();
  const colour before = out;
  EXPECT_EQ(Colour_uv2xy_CIE1976(&out, CIEUCSColour{0, 0.75}), COLOUR_E_ZERO_DIVIDE);
  EXPECT_EQ(Colour_Luv2XYZ(&out, CIELUVColour{tiny, 1, 1}, w), COLOUR_E_INVALIDARG);
  EXPECT_EQ(Colour_Luv2Yxy(&out, CIELUVColour{50, 0, 0}, xyz(0, 0, 0)), COLOUR_E_ZERO_DIVIDE);
  EXPECT_TRUE(same_bytes(before, out));

  CIELUVColour luv = {7, 7, 7};
  EXPECT_EQ(Colour_XYZ2Luv(&luv, xyz(0, 0, 0), w), COLOUR_E_ZERO_DIVIDE);
  EXPECT_EQ(Colour_XYZ2Luv(&luv, s, xyz(0.95, tiny, 1.09)), COLOUR_E_INVALIDARG);
  EXPECT_EQ(Colour_Yxy2Luv(&luv, yxy(0.5, 1.5, 0), w), COLOUR_E_ZERO_DIVIDE);
  EXPECT_BITS(7.0, luv.L);

  double d = 7;
  EXPECT_EQ(Colour_CIEDeltaEuv(&d, s, xyz(0, 0, 0), w), COLOUR_E_ZERO_DIVIDE);
  EXPECT_BITS(7.0, d);

  // The L* curve between equal luminances would divide by zero.
  std::vector<double> lut(256, 7.0);
  EXPECT_EQ(Colour_getLSTARLutValue(lut.data(), 0.5, std::nextafter(0.5, 1.0)),
            COLOUR_E_ZERO_DIVIDE);
  EXPECT_EQ(Colour_getLSTARLut(lut.data(), 256, 0, 0), COLOUR_E_FAIL);  // Ywhite = 0 first
  for (double v : lut) EXPECT_BITS(7.0, v);
}

// Row "NaN and infinities": not refused; they flow through the arithmetic and
// come back with COLOUR_OK. Refused only where no meaningful result exists: a
// temperature that is no integer, a matrix with non-finite elements.
TEST(BadInput, NaNAndInfinitiesFlowThrough) {
  const colour w = D65();
  colour out = sentinel();
  EXPECT_EQ(Colour_XYZ2xy(&out, xyz(kNaN, 0.2, 0.1)), COLOUR_OK);
  EXPECT_TRUE(std::isnan(out.x));
  EXPECT_EQ(Colour_XYZ2xy(&out, xyz(kInf, 1, 1)), COLOUR_OK);
  EXPECT_TRUE(std::isnan(out.x));  // inf / inf
  EXPECT_EQ(Colour_XYZ2Lab(&out, xyz(0.2, kInf, 0.2), w), COLOUR_OK);
  EXPECT_TRUE(std::isinf(out.L));
  EXPECT_EQ(Colour_Lab2XYZ(
                &out,
                [] {
                  colour c = zeroed();
                  c.L = kNaN;
                  return c;
                }(),
                w),
            COLOUR_OK);
  EXPECT_BITS(0.0, out.Y);  // no branch holds for a NaN L*: Y stays 0

  double J = 7, C = 7, h = 7, dE = 7;
  EXPECT_EQ(Colour_XYZ2JCh(&J, &C, &h, xyz(19.31, 23.93, 10.14), xyz(kNaN, 90, 32), 18, 200,
                           ciecam02_average),
            COLOUR_OK);
  EXPECT_TRUE(std::isnan(J));
  // The CIELAB companding function maps a ratio that is not a number to 0, so
  // the differences come back finite.
  EXPECT_EQ(Colour_cieDeltaE2000(&dE, xyz(kNaN, 0.2, 0.2), xyz(0.2, 0.2, 0.2), w), COLOUR_OK);
  EXPECT_TRUE(std::isfinite(dE));
  CIELUVColour luv;
  EXPECT_EQ(Colour_XYZ2Luv(&luv, xyz(kNaN, 0.2, 0.2), w), COLOUR_OK);  // NaN passes |d| < eps
  EXPECT_TRUE(std::isnan(luv.u));

  // No whole number of kelvins: tmp = 0 and COLOUR_E_FAIL.
  out = sentinel();
  EXPECT_EQ(Colour_xy2tmp(&out, xy(kNaN, 0.3)), COLOUR_E_FAIL);
  EXPECT_EQ(out.tmp, 0ul);
  // A white with y = NaN or 0 would give a matrix of NaN or infinite elements.
  void* h0 = reinterpret_cast<void*>(0x1);
  void* hm = h0;
  EXPECT_EQ(Colour_GetMatrix(&hm, RGB2XYZ, xy(0.64, 0.33), xy(0.3, 0.6), xy(0.15, 0.06),
                             xy(0.3127, kNaN)),
            COLOUR_E_FAIL);
  EXPECT_EQ(
      Colour_GetMatrix(&hm, XYZ2RGB, xy(0.64, 0.33), xy(0.3, 0.6), xy(0.15, 0.06), xy(0.3127, 0.0)),
      COLOUR_E_FAIL);
  EXPECT_EQ(hm, h0) << "the handle variable is untouched";

  void* m = srgb_handle();
  double v[3];
  EXPECT_EQ(Colour_ConvUsingMatrix(&v[0], &v[1], &v[2], m, kInf, 0, 0), COLOUR_OK);
  EXPECT_TRUE(std::isinf(v[0]));
  EXPECT_EQ(Colour_ReleaseMatrix(&m), COLOUR_OK);
}

// Row "out-of-range indices, sizes and temperatures".
TEST(BadInput, OutOfRangeIndicesSizesAndTemperatures) {
  for (int32_t s : {-1, 12, 100, INT32_MAX, INT32_MIN}) {
    const auto std_index = static_cast<colour_standard>(s);
    colour rgbw[5];
    std::memset(rgbw, 0x5a, sizeof rgbw);
    EXPECT_EQ(Colour_getStandardRGBWgamutValue(rgbw, std_index), COLOUR_E_FAIL) << s;
    for (const colour& c : rgbw) EXPECT_TRUE(same_bytes(zeroed(), c)) << "written as zeros";
    EXPECT_EQ(Colour_getStandardWhitePointValue(rgbw, std_index), COLOUR_E_FAIL) << s;
    std::vector<double> lut(1024, 7.0);
    EXPECT_EQ(Colour_getStandardLutValue(lut.data(), std_index), COLOUR_E_FAIL) << s;
    EXPECT_EQ(Colour_getStandardLut(lut.data(), 1024, std_index), COLOUR_E_INVALIDARG) << s;
    EXPECT_TRUE(untouched(lut)) << s;
  }
  // Primaries exist for 0..7, white points for 0..9.
  colour rgbw[5];
  EXPECT_EQ(Colour_getStandardRGBWgamutValue(rgbw, StdD50), COLOUR_E_FAIL);
  EXPECT_EQ(Colour_getStandardWhitePointValue(rgbw, StdPQ), COLOUR_E_FAIL);

  for (unsigned int size : {0u, 1u, 255u, 257u, 512u, 1023u, 1025u, UINT_MAX}) {
    std::vector<double> lut(2048, 7.0);
    EXPECT_EQ(Colour_getStandardLut(lut.data(), size, StdSRGB), COLOUR_E_SIZE) << size;
    EXPECT_EQ(Colour_getLSTARLut(lut.data(), size, 100, 0), COLOUR_E_SIZE) << size;
    EXPECT_TRUE(untouched(lut)) << size;
  }

  void* m = srgb_handle();
  const struct {
    int row, col;
  } outside[] = {{-1, 0}, {0, -1}, {3, 0}, {0, 3}, {INT_MIN, 1}, {1, INT_MAX}};
  for (const auto& rc : outside) {
    double d = 7;
    EXPECT_EQ(Colour_GetMatrixValue(&d, m, rc.row, rc.col), COLOUR_E_FAIL);
    EXPECT_BITS(7.0, d);
  }
  EXPECT_EQ(Colour_ReleaseMatrix(&m), COLOUR_OK);

  for (unsigned long t : {0ul, 1999ul, 3500ul, 3999ul, 25001ul, ULONG_MAX}) {
    colour in = zeroed(), out = sentinel();
    in.tmp = t;
    EXPECT_EQ(Colour_tmp2xy(&out, in), COLOUR_E_RANGE) << t;
    EXPECT_BITS(0.0, out.x);
    EXPECT_BITS(0.0, out.y);
  }
}

// The correlated colour temperature is stored in tmp, as wide as long: a
// value that fits 64 bits but not 32 is stored by a 64-bit build and refused
// by a 32-bit one; a negative one is kept as its two's-complement pattern.
TEST(BadInput, TemperatureBeyondTheWidthOfTmp) {
  for (double x : {-1.668, 2.332}) {  // n = (x - 0.332) / 0.001 = -2000 or 2000
    const colour in = xy(x, 0.1868);
    double t = 0;
    ASSERT_EQ(COLOUR_xy2tmp(&t, in.x, in.y), COLOUR_CORE_SUCCESS);
    ASSERT_GT(std::fabs(t), 3e12);
    ASSERT_LT(std::fabs(t), 4e12);
    colour out = sentinel();
    const uint32_t r = Colour_xy2tmp(&out, in);
    if (sizeof(long) == 8) {
      EXPECT_EQ(r, COLOUR_OK);
      EXPECT_EQ(out.tmp, static_cast<unsigned long>(static_cast<long long>(std::trunc(t))));
    } else {
      EXPECT_EQ(r, COLOUR_E_FAIL);
      EXPECT_EQ(out.tmp, 0ul);
    }
  }
  colour out = sentinel();  // beyond any long
  EXPECT_EQ(Colour_xy2tmp(&out, xy(0.3127, std::nextafter(0.1858, 1.0))), COLOUR_E_FAIL);
  EXPECT_EQ(out.tmp, 0ul);
}

// Row "unknown enumeration values": a surround other than 0, 1, 2 fails and
// writes nothing; a direction other than 1 builds the RGB -> XYZ matrix.
TEST(BadInput, UnknownEnumerations) {
  const colour s = xyz(19.31, 23.93, 10.14), w = xyz(98.88, 90.0, 32.03);
  for (int32_t v : {3, -1, INT32_MAX, INT32_MIN}) {
    const auto sur = static_cast<ciecam02_surround>(v);
    double o[7] = {7, 7, 7, 7, 7, 7, 7};
    EXPECT_EQ(Colour_XYZ2JCh(&o[0], &o[1], &o[2], s, w, 18, 200, sur), COLOUR_E_FAIL) << v;
    EXPECT_EQ(
        Colour_XYZ2JChQMsH(&o[0], &o[1], &o[2], &o[3], &o[4], &o[5], &o[6], s, w, 18, 200, sur),
        COLOUR_E_FAIL);
    for (double d : o) EXPECT_BITS(7.0, d);
    colour out = sentinel();
    const colour before = out;
    EXPECT_EQ(Colour_JCh2XYZ(&out, 48, 38, 191, w, 18, 200, sur), COLOUR_E_FAIL);
    EXPECT_TRUE(same_bytes(before, out));
  }
  void* reference = srgb_handle();
  for (int32_t v : {2, -1, INT32_MAX}) {
    void* h = nullptr;
    ASSERT_EQ(Colour_GetMatrix(&h, static_cast<direction>(v), xy(0.64, 0.33), xy(0.30, 0.60),
                               xy(0.15, 0.06), xy(0.3127, 0.329)),
              COLOUR_OK);
    for (int e = 0; e < 9; ++e) {
      double a = 0, b = 1;
      Colour_GetMatrixValue(&a, h, e / 3, e % 3);
      Colour_GetMatrixValue(&b, reference, e / 3, e % 3);
      EXPECT_BITS(b, a);
    }
    Colour_ReleaseMatrix(&h);
  }
  Colour_ReleaseMatrix(&reference);
}

// Row "null handle": every operation that reads or normalises it fails and
// writes nothing; releasing it succeeds.
TEST(BadInput, NullHandles) {
  void* null = nullptr;
  void* m = srgb_handle();
  double d[3] = {7, 7, 7};
  EXPECT_EQ(Colour_GetMatrixValue(&d[0], null, 0, 0), COLOUR_E_FAIL);
  EXPECT_EQ(Colour_ConvUsingMatrix(&d[0], &d[1], &d[2], null, 1, 1, 1), COLOUR_E_FAIL);
  for (double v : d) EXPECT_BITS(7.0, v);
  void* product = reinterpret_cast<void*>(0x1);
  EXPECT_EQ(Colour_GetMultiMatrix(&product, null, m), COLOUR_E_FAIL);
  EXPECT_EQ(Colour_GetMultiMatrix(&product, m, null), COLOUR_E_FAIL);
  EXPECT_EQ(product, reinterpret_cast<void*>(0x1));
  EXPECT_EQ(Colour_NormalizeMatrix_byAllRow(&null), COLOUR_E_FAIL);
  EXPECT_EQ(Colour_NormalizeMatrix_byY(&null), COLOUR_E_FAIL);
  EXPECT_EQ(null, nullptr);
  EXPECT_EQ(Colour_ReleaseMatrix(&null), COLOUR_OK);
  EXPECT_EQ(Colour_ReleaseMatrix(&m), COLOUR_OK);
}
