// Standard tone-response tables by standard index.
#include <lcms2.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "support/buffers.h"
#include "support/colours.h"
#include "support/expect.h"

using namespace tw_test;

namespace {

using Curve = long double (*)(long double);

// The curves again, evaluated in long double independently of the generator.
long double srgb(long double v) {  // IEC 61966-2-1
  return v <= 0.04045L ? v / 12.92L : std::pow((v + 0.055L) / 1.055L, 2.4L);
}
long double p235(long double v) {
  return std::pow(v, 2.35L);
}
long double p22(long double v) {
  return std::pow(v, 2.2L);
}
long double p24(long double v) {
  return std::pow(v, 2.4L);
}  // ITU-R BT.1886, zero black
long double p26(long double v) {
  return std::pow(v, 2.6L);
}
long double bt709(long double v) {  // inverse of the ITU-R BT.709 OETF
  const long double L = std::pow((v + 0.099L) / 1.099L, 1 / 0.45L);
  return L < 0.018L ? v / 4.5L : L;
}
long double hlg(long double v) {  // ITU-R BT.2100 HLG inverse OETF
  const long double a = 0.17883277L, b = 0.28466892L, c = 0.55991073L;
  return v <= 0.5L ? v * v / 3 : (std::exp((v - c) / a) + b) / 12;
}
long double pq(long double v) {  // SMPTE ST 2084 EOTF
  const long double m1 = 2610 / 16384.0L, m2 = 2523 / 4096.0L * 128;
  const long double c1 = 3424 / 4096.0L, c2 = 2413 / 4096.0L * 32, c3 = 2392 / 4096.0L * 32;
  const long double p = std::pow(v, 1 / m2);
  return std::pow(std::fmax(p - c1, 0.0L) / (c2 - c3 * p), 1 / m1);
}

long double quantum(unsigned size) {
  return size == 256 ? 255.0L * 256 : 1023.0L * 16384;
}

struct Selection {
  colour_standard std;
  uint32_t code;
  Curve curve;  // null when there is no table
};

const Selection kSelection256[] = {
    {StdADOBE_RGB, COLOUR_OK, p22},
    {StdSRGB, COLOUR_OK, srgb},
    {StdEBU, COLOUR_OK, p235},
    {StdREC709, COLOUR_OK, bt709},
    {StdREC1886, COLOUR_OK, p24},
    {StdREC2020, COLOUR_OK, bt709},
    {StdSMPTE_C, COLOUR_OK, p22},
    {StdDCI, COLOUR_OK, p26},
    {StdD50, COLOUR_E_FAIL, nullptr},
    {StdD65, COLOUR_E_FAIL, nullptr},
    {StdPQ, COLOUR_E_INVALIDARG, nullptr},
    {StdHLG, COLOUR_E_INVALIDARG, nullptr},
};

const Selection kSelection1024[] = {
    {StdADOBE_RGB, COLOUR_OK, p22},
    {StdSRGB, COLOUR_OK, srgb},
    {StdEBU, COLOUR_OK, p235},
    {StdREC709, COLOUR_OK, bt709},
    {StdREC1886, COLOUR_OK, p24},
    {StdREC2020, COLOUR_OK, bt709},
    {StdSMPTE_C, COLOUR_OK, p22},
    {StdDCI, COLOUR_OK, p26},
    {StdD50, COLOUR_E_INVALIDARG, nullptr},
    {StdD65, COLOUR_E_INVALIDARG, nullptr},
    {StdPQ, COLOUR_OK, pq},
    {StdHLG, COLOUR_OK, hlg},
};

std::vector<double> fetch(unsigned size, colour_standard std) {
  std::vector<double> lut = sentinel_buffer(size);
  EXPECT_EQ(Colour_getStandardLut(lut.data(), size, std), COLOUR_OK) << size << " " << std;
  lut.pop_back();
  return lut;
}

}  // namespace

// Each entry is k/Q, k the integer nearest to Q * f(V) / f(1). The long double
// evaluation is accurate to far better than the 1e-6 margin from a rounding
// tie that is required here, so k is not in doubt; k/Q in double is the
// correctly rounded quotient, which the tables store.
TEST(StandardLut, EveryEntryIsTheNearestCodeOverQ) {
  for (unsigned size : {256u, 1024u}) {
    for (const Selection& s : size == 256 ? kSelection256 : kSelection1024) {
      if (!s.curve) continue;
      const std::vector<double> lut = fetch(size, s.std);
      const long double Q = quantum(size), f1 = s.curve(1.0L);
      for (unsigned i = 0; i < size; ++i) {
        const long double x = Q * s.curve(static_cast<long double>(i) / (size - 1)) / f1;
        const long double k = std::floor(x + 0.5L);
        ASSERT_GT(std::fabs(std::fabs(x - k) - 0.5L), 1e-6L) << "near a tie at " << i;
        EXPECT_BITS(static_cast<double>(k) / static_cast<double>(Q), lut[i])
            << "size " << size << " std " << s.std << " [" << i << "]";
      }
      EXPECT_BITS(0.0, lut.front());
      EXPECT_BITS(1.0, lut.back());
      for (unsigned i = 1; i < size; ++i) ASSERT_LE(lut[i - 1], lut[i]) << s.std << " " << i;
    }
  }
}

// Entries that tell the curves' branch points and scaling apart (k of k/Q).
TEST(StandardLut, TellingEntries) {
  struct Case {
    unsigned size;
    colour_standard std;
    unsigned i;
    double k;
  } cases[] = {
      {256, StdSRGB, 1, 20},         {256, StdSRGB, 2, 40},
      {256, StdSRGB, 128, 14091},    {256, StdSRGB, 254, 64699},
      {1024, StdSRGB, 1, 1268},      {1024, StdSRGB, 41, 51993},  // below 0.04045: linear segment
      {1024, StdSRGB, 42, 53278},    {256, StdEBU, 1, 0},
      {256, StdEBU, 2, 1},           {256, StdEBU, 128, 12923},
      {256, StdREC709, 1, 57},       {256, StdREC709, 128, 17070},
      {1024, StdREC709, 1, 3641},    {1024, StdREC709, 83, 302194},  // linear although above 0.081
      {1024, StdREC709, 84, 304916}, {256, StdREC1886, 1, 0},
      {256, StdREC1886, 2, 1},       {256, StdREC1886, 128, 12485},
      {256, StdSMPTE_C, 2, 2},       {256, StdSMPTE_C, 128, 14330},
      {256, StdDCI, 2, 0},           {256, StdDCI, 3, 1},
      {256, StdDCI, 128, 10877},     {1024, StdHLG, 1, 5},
      {1024, StdHLG, 478, 1219772},  // 1219773 without the scaling by 1/f(1)
      {1024, StdHLG, 511, 1394007},  {1024, StdHLG, 512, 1399470},
      {1024, StdPQ, 1, 0},           {1024, StdPQ, 2, 0},
      {1024, StdPQ, 3, 0},           {1024, StdPQ, 4, 1},
      {1024, StdPQ, 512, 155370},    {1024, StdPQ, 1022, 16605054},
  };
  for (const Case& c : cases) {
    const std::vector<double> lut = fetch(c.size, c.std);
    EXPECT_BITS(c.k / static_cast<double>(quantum(c.size)), lut[c.i])
        << c.size << " " << c.std << " [" << c.i << "]";
  }
}

TEST(StandardLut, SelectionCodesAndNothingWrittenOnFailure) {
  for (unsigned size : {256u, 1024u}) {
    for (const Selection& s : size == 256 ? kSelection256 : kSelection1024) {
      std::vector<double> lut = sentinel_buffer(size);
      EXPECT_EQ(Colour_getStandardLut(lut.data(), size, s.std), s.code) << size << " " << s.std;
      EXPECT_TRUE(untouched(lut, s.code == COLOUR_OK ? size : 0)) << size << " " << s.std;
      if (size == 256) {
        std::vector<double> direct = sentinel_buffer(size);
        EXPECT_EQ(Colour_getStandardLutValue(direct.data(), s.std), s.code) << s.std;
        EXPECT_EQ(std::memcmp(direct.data(), lut.data(), lut.size() * sizeof(double)), 0)
            << "both entry points give the same table for " << s.std;
      }
    }
  }
}

TEST(StandardLut, StandardsSharingACurveGetTheSameTable) {
  for (unsigned size : {256u, 1024u}) {
    EXPECT_EQ(fetch(size, StdADOBE_RGB), fetch(size, StdSMPTE_C)) << size;
    EXPECT_EQ(fetch(size, StdREC709), fetch(size, StdREC2020)) << size;
    EXPECT_NE(fetch(size, StdEBU), fetch(size, StdSMPTE_C)) << size;
  }
}

// Little CMS evaluates the same parametric curves (type 1: a power; type 4:
// IEC 61966-2-1 form with a linear segment below d) through a float
// interface. The input i/(n-1) rounded to float moves f by at most
// gamma * 2^-24 relative, the float result adds 2^-24, and an entry is off
// f(V) by at most 0.5/Q: 2e-7 + 0.5/Q bounds the difference.
TEST(StandardLut, AgreesWithLittleCms) {
  const double bt709_switch = 1.099 * std::pow(0.018, 0.45) - 0.099;
  struct Case {
    colour_standard std;
    int type;
    double params[5];
  } cases[] = {
      {StdSRGB, 4, {2.4, 1 / 1.055, 0.055 / 1.055, 1 / 12.92, 0.04045}},
      {StdREC709, 4, {1 / 0.45, 1 / 1.099, 0.099 / 1.099, 1 / 4.5, bt709_switch}},
      {StdEBU, 1, {2.35}},
      {StdREC1886, 1, {2.4}},
      {StdSMPTE_C, 1, {2.2}},
      {StdDCI, 1, {2.6}},
  };
  for (const Case& c : cases) {
    cmsToneCurve* curve = cmsBuildParametricToneCurve(nullptr, c.type, c.params);
    ASSERT_NE(curve, nullptr);
    for (unsigned size : {256u, 1024u}) {
      const std::vector<double> lut = fetch(size, c.std);
      const double tol = 2e-7 + 0.5 / static_cast<double>(quantum(size));
      for (unsigned i = 0; i < size; ++i) {
        const float V = static_cast<float>(static_cast<double>(i) / (size - 1));
        ASSERT_NEAR(lut[i], cmsEvalToneCurveFloat(curve, V), tol)
            << c.std << " size " << size << " [" << i << "]";
      }
    }
    cmsFreeToneCurve(curve);
  }
}
