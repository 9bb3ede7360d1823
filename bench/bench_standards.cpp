// Standard data: primaries and white points, the tone tables (a copy of
// constant data), and the L* tone curve (computed per table).
#include <lcms2.h>

#include <cstring>

#include "bench.h"
#include "families.h"
#include "reference/lstar.h"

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

// Five records zeroed in full, then eight chromaticities from a table.
void floor_primaries(colour* out, std::size_t s) {
  std::memset(out, 0, 5 * sizeof(colour));
  const double* t = g_rgbw_table[s];
  for (int k = 0; k < 4; ++k) out[k].x = t[2 * k], out[k].y = t[2 * k + 1];
}

void floor_white(colour* out, std::size_t s) {
  std::memset(out, 0, sizeof(colour));
  out->x = g_white_table[s][0], out->y = g_white_table[s][1];
}

void primaries() {
  add_operation(
      "getStandardRGBWgamutValue",
      [](std::size_t i) {
        use(Colour_getStandardRGBWgamutValue(g_rgbw[i % 64], colour_standard(i % 8)));
      },
      [](std::size_t i) {
        floor_primaries(g_rgbw[i % 64], i % 8);
        use(g_rgbw[i % 64]);
      },
      [](std::string* why) {
        for (std::size_t s = 0; s < 8; ++s) {
          colour lib[5], flr[5];
          Colour_getStandardRGBWgamutValue(lib, colour_standard(s));
          floor_primaries(flr, s);
          if (std::memcmp(lib, flr, sizeof lib) != 0) return *why = "records differ", false;
        }
        return true;
      });
  add_operation(
      "getStandardWhitePointValue",
      [](std::size_t i) {
        use(Colour_getStandardWhitePointValue(&g_white[i], colour_standard(i % 10)));
      },
      [](std::size_t i) {
        floor_white(&g_white[i], i % 10);
        use(g_white[i]);
      },
      [](std::string* why) {
        for (std::size_t s = 0; s < 10; ++s) {
          colour lib, flr;
          Colour_getStandardWhitePointValue(&lib, colour_standard(s));
          floor_white(&flr, s);
          if (std::memcmp(&lib, &flr, sizeof lib) != 0) return *why = "records differ", false;
        }
        return true;
      });
}

void copy256(std::size_t i) {
  std::memcpy(g_lut, g_ref256[i % 8], sizeof g_ref256[0]);
  use(g_lut);
}

void copy1024(std::size_t i) {
  std::memcpy(g_lut, g_ref1024[i % 8], sizeof g_ref1024[0]);
  use(g_lut);
}

// The tables are a copy of constant data: the floor is the bare copy, and the
// check compares the library's table with the one it gave at set-up.
template <unsigned Size>
bool same_tables(std::string* why) {
  for (std::size_t s = 0; s < 8; ++s) {
    double lut[1024];
    const uint32_t r = Size == 256 ? Colour_getStandardLutValue(lut, k256[s])
                                   : Colour_getStandardLut(lut, 1024, k1024[s]);
    const double* ref = Size == 256 ? g_ref256[s] : g_ref1024[s];
    if (r != COLOUR_OK || std::memcmp(lut, ref, Size * sizeof(double)) != 0) {
      return *why = "tables differ", false;
    }
  }
  return true;
}

void tone_tables() {
  add_operation(
      "getStandardLutValue",
      [](std::size_t i) { use(Colour_getStandardLutValue(g_lut, k256[i % 8])); }, copy256,
      same_tables<256>);
  add_operation(
      "getStandardLut_256",
      [](std::size_t i) { use(Colour_getStandardLut(g_lut, 256, k256[i % 8])); }, copy256,
      same_tables<256>);
  add_operation(
      "getStandardLut_1024",
      [](std::size_t i) { use(Colour_getStandardLut(g_lut, 1024, k1024[i % 8])); }, copy1024,
      same_tables<1024>);
  add_reference("getStandardLutValue", "kernel", "memcpy", copy256);
  add_reference("getStandardLut_256", "kernel", "memcpy", copy256);
  add_reference("getStandardLut_1024", "kernel", "memcpy", copy1024);
  // Equal work in Little CMS: the 256 entries of an sRGB curve as numbers.
  add_reference("getStandardLutValue", "lcms", "256 x cmsEvalToneCurveFloat", [](std::size_t) {
    for (int k = 0; k < 256; ++k) {
      g_copy[k] = cmsEvalToneCurveFloat(g_srgb_curve, static_cast<cmsFloat32Number>(k / 255.0));
    }
    use(g_copy);
  });
}

// Displays from 80 to 500 cd/m2 with blacks from 0 to 0.5 cd/m2.
double white_of(std::size_t i) {
  return 80 + 30 * static_cast<double>(i % 15);
}
double black_of(std::size_t i) {
  return 0.05 * static_cast<double>(i % 11);
}

template <unsigned Size>
void floor_lstar(std::size_t i) {
  use(tw_ref::lstar_lut(g_lut, Size, white_of(i), black_of(i)));
  use(g_lut);
}

bool same_lstar(std::string* why) {
  for (std::size_t i = 0; i < 64; ++i) {
    for (const unsigned n : {256u, 1024u}) {
      double lib[1024], flr[1024];
      const uint32_t r = Colour_getLSTARLut(lib, n, white_of(i), black_of(i));
      if (!same_code(i, r, tw_ref::lstar_lut(flr, n, white_of(i), black_of(i)), why)) return false;
      for (unsigned k = 0; k < n; ++k) {
        if (!same_bits(i, {lib[k]}, {flr[k]}, why)) return false;
      }
    }
  }
  return true;
}

void lstar() {
  add_operation(
      "getLSTARLutValue",
      [](std::size_t i) { use(Colour_getLSTARLutValue(g_lut, white_of(i), black_of(i))); },
      floor_lstar<256>, same_lstar);
  add_operation(
      "getLSTARLut_1024",
      [](std::size_t i) { use(Colour_getLSTARLut(g_lut, 1024, white_of(i), black_of(i))); },
      floor_lstar<1024>, same_lstar);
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
