// Standard data: primaries and white points, the tone tables (a copy of
// constant data), and the L* tone curve (computed per table).
#include <lcms2.h>

#include <cstring>

#include "bench.h"
#include "families.h"
#include "tintwell/tintwell.h"

namespace tw_bench {
namespace {

colour g_rgbw[64][5];
double g_rgbw_table[8][8];  // the chromaticities, read once through the library
double g_white_table[10][2];
colour g_white[kN];
double g_lut[1024];
double g_copy[1024];
double g_ref256[8][256];  // the tables, read once through the library
double g_ref1024[8][1024];
cmsToneCurve* g_srgb_curve;

// The indices with a table of each size, in turn.
constexpr colour_standard k256[] = {StdADOBE_RGB, StdSRGB,    StdEBU,     StdREC709,
                                    StdREC1886,   StdREC2020, StdSMPTE_C, StdDCI};
constexpr colour_standard k1024[] = {StdSRGB,    StdEBU, StdREC709, StdREC1886,
                                     StdSMPTE_C, StdDCI, StdPQ,     StdHLG};

void primaries() {
  add("getStandardRGBWgamutValue", "tintwell", [](std::size_t i) {
    use(Colour_getStandardRGBWgamutValue(g_rgbw[i % 64], colour_standard(i % 8)));
  });
  // Five records zeroed in full, then eight chromaticities from a table.
  add("getStandardRGBWgamutValue", "floor", [](std::size_t i) {
    colour* out = g_rgbw[i % 64];
    std::memset(out, 0, 5 * sizeof(colour));
    const double* t = g_rgbw_table[i % 8];
    for (int k = 0; k < 4; ++k) out[k].x = t[2 * k], out[k].y = t[2 * k + 1];
    use(out);
  });
  add("getStandardWhitePointValue", "tintwell", [](std::size_t i) {
    use(Colour_getStandardWhitePointValue(&g_white[i], colour_standard(i % 10)));
  });
  add("getStandardWhitePointValue", "floor", [](std::size_t i) {
    std::memset(&g_white[i], 0, sizeof(colour));
    g_white[i].x = g_white_table[i % 10][0], g_white[i].y = g_white_table[i % 10][1];
    use(g_white[i]);
  });
}

void tone_tables() {
  add("getStandardLutValue", "tintwell",
      [](std::size_t i) { use(Colour_getStandardLutValue(g_lut, k256[i % 8])); });
  add("getStandardLut_256", "tintwell",
      [](std::size_t i) { use(Colour_getStandardLut(g_lut, 256, k256[i % 8])); });
  add("getStandardLut_1024", "tintwell",
      [](std::size_t i) { use(Colour_getStandardLut(g_lut, 1024, k1024[i % 8])); });
  // The bare copy of the same bytes.
  const auto copy256 = [](std::size_t i) {
    std::memcpy(g_lut, g_ref256[i % 8], sizeof g_ref256[0]);
    use(g_lut);
  };
  add("getStandardLutValue", "kernel", copy256);
  // The steps: one copy, or for 256 entries through a private zeroed buffer.
  add("getStandardLutValue", "floor", copy256);
  add("getStandardLut_256", "floor", [](std::size_t i) {
    double buffer[256] = {};
    use(buffer);
    std::memcpy(buffer, g_ref256[i % 8], sizeof buffer);
    use(buffer);
    std::memcpy(g_lut, buffer, sizeof buffer);
    use(g_lut);
  });
  add("getStandardLut_256", "kernel", copy256);
  const auto copy1024 = [](std::size_t i) {
    std::memcpy(g_lut, g_ref1024[i % 8], sizeof g_ref1024[0]);
    use(g_lut);
  };
  add("getStandardLut_1024", "kernel", copy1024);
  add("getStandardLut_1024", "floor", copy1024);
  // Equal work in Little CMS: the 256 entries of an sRGB curve as numbers.
  add("getStandardLutValue", "lcms", [](std::size_t) {
    for (int k = 0; k < 256; ++k) {
      g_copy[k] = cmsEvalToneCurveFloat(g_srgb_curve, static_cast<cmsFloat32Number>(k / 255.0));
    }
    use(g_copy);
  });
}

// The L* curve (CIE 15 lightness, equal steps from the black's L* to 100).
// L* of a D50 grey (X = 0.9642 Y, Z = 0.8249 Y) against the D50 white of Yw.
double lstar_of(double Y, double Yw) {
  return tw_floor::xyz2lab(0.9642 * Y, Y, 0.8249 * Y, 0.9642 * Yw, Yw, 0.8249 * Yw).v[0];
}

void lstar_floor(double* lut, unsigned long n, double Yw, double Yb) {
  const double Lw = lstar_of(Yw, Yw), Lb = lstar_of(Yb, Yw);
  const double N = static_cast<double>(n - 1), D = Yw - Yb;
  for (unsigned long i = 0; i < n; ++i) {
    double Y;
    const double di = static_cast<double>(i);
    if (i == 0) {
      Y = Yb;
    } else if (di == N) {
      Y = Yw;
    } else {
      const double L = (di * Lw + (N - di) * Lb) / N;
      Y = L > 7.9996247999999985 ? std::pow((L + 16) / 116, 3.0) * Yw : L * Yw / 903.3;
    }
    lut[i] = (Y - Yb) / D;
  }
}

// Displays from 80 to 500 cd/m2 with blacks from 0 to 0.5 cd/m2.
double white_of(std::size_t i) {
  return 80 + 30 * static_cast<double>(i % 15);
}
double black_of(std::size_t i) {
  return 0.05 * static_cast<double>(i % 11);
}

void lstar() {
  add("getLSTARLutValue", "tintwell",
      [](std::size_t i) { use(Colour_getLSTARLutValue(g_lut, white_of(i), black_of(i))); });
  add("getLSTARLut_1024", "tintwell",
      [](std::size_t i) { use(Colour_getLSTARLut(g_lut, 1024, white_of(i), black_of(i))); });
  add("getLSTARLutValue", "floor", [](std::size_t i) {
    lstar_floor(g_lut, 256, white_of(i), black_of(i));
    use(g_lut);
  });
  add("getLSTARLut_1024", "floor", [](std::size_t i) {
    lstar_floor(g_lut, 1024, white_of(i), black_of(i));
    use(g_lut);
  });
  add_check("getLSTARLut", [](std::string* why) {
    for (std::size_t i = 0; i < 64; ++i) {
      for (const unsigned n : {256u, 1024u}) {
        double lib[1024], flr[1024];
        if (Colour_getLSTARLut(lib, n, white_of(i), black_of(i)) != COLOUR_OK) {
          return *why = "not OK", false;
        }
        lstar_floor(flr, n, white_of(i), black_of(i));
        for (unsigned k = 0; k < n; ++k) {
          if (!same_bits(i, {lib[k]}, {flr[k]}, why)) return false;
        }
      }
    }
    return true;
  });
}

void setup() {
  for (int s = 0; s < 8; ++s) {
    colour rgbw[5];
    Colour_getStandardRGBWgamutValue(rgbw, colour_standard(s));
    for (int k = 0; k < 4; ++k)
      g_rgbw_table[s][2 * k] = rgbw[k].x, g_rgbw_table[s][2 * k + 1] = rgbw[k].y;
  }
  for (int s = 0; s < 10; ++s) {
    colour w;
    Colour_getStandardWhitePointValue(&w, colour_standard(s));
    g_white_table[s][0] = w.x, g_white_table[s][1] = w.y;
  }
  for (int s = 0; s < 8; ++s) {
    Colour_getStandardLut(g_ref256[s], 256, k256[s]);
    Colour_getStandardLut(g_ref1024[s], 1024, k1024[s]);
  }
  // IEC 61966-2-1 as a Little CMS parametric curve (type 4).
  const cmsFloat64Number srgb[5] = {2.4, 1 / 1.055, 0.055 / 1.055, 1 / 12.92, 0.04045};
  g_srgb_curve = cmsBuildParametricToneCurve(nullptr, 4, srgb);
}

}  // namespace

void register_standards() {
  setup();
  primaries();
  tone_tables();
  lstar();
}

}  // namespace tw_bench
