// RGB/XYZ matrix handles: building, combining, reading, normalising and
// applying (the call a host makes per pixel).
#include <lcms2.h>
#include <lcms2_plugin.h>

#include <cmath>

#include "bench.h"
#include "families.h"
#include "reference/matrices.h"

namespace tw_bench {
namespace {

double g_d[kN][3];
colour g_rgbw[8][5];         // the primaries and white of the eight standards that have them
void* g_srgb = nullptr;      // RGB -> XYZ of sRGB, built once
void* g_srgb_inv = nullptr;  // XYZ -> RGB of sRGB
void* g_scratch = nullptr;   // normalised in place, over and over
tw_ref::Matrix3 g_m;         // the sRGB matrix as plain doubles
tw_ref::Matrix3 g_m_inv;     // and its inverse
cmsMAT3 g_lcms_m;
cmsVEC3 g_lcms_out[kN];

const Inputs& in() {
  return inputs();
}

// --- Floors: the reference model ------------------------------------------

// The elements where a handle keeps them: a table of row pointers, one array
// of element pointers per row, one object per element.
struct Levels {
  double*** p;
  double& operator()(int r, int c) { return *p[r][c]; }
  double operator()(int r, int c) const { return *p[r][c]; }
};
Levels g_levels;

tw_ref::Primaries primaries_of(const colour* rgbw) {
  return {xy_of(rgbw[0]), xy_of(rgbw[1]), xy_of(rgbw[2]), xy_of(rgbw[3])};
}

tw_ref::Result<tw_ref::Matrix3> floor_build(const colour* rgbw, direction dir) {
  const tw_ref::Primaries p = primaries_of(rgbw);
  return dir == XYZ2RGB ? tw_ref::xyz_to_rgb(p) : tw_ref::rgb_to_xyz(p);
}

tw_ref::Matrix3 g_floor_m[kN];

// --- Registration ----------------------------------------------------------

// Building from each standard's primaries in turn, and releasing.
template <direction Dir>
void building(const char* op) {
  add_operation(
      op,
      [](std::size_t i) {
        const colour* s = g_rgbw[i % 8];
        void* h = nullptr;
        use(Colour_GetMatrix(&h, Dir, s[0], s[1], s[2], s[3]));
        use(Colour_ReleaseMatrix(&h));
      },
      [](std::size_t i) {
        const auto r = floor_build(g_rgbw[i % 8], Dir);
        g_floor_m[i] = r.value;
        use(r.core);
      },
      [](std::string* why) {
        for (std::size_t s = 0; s < 8; ++s) {
          void* h = nullptr;
          const colour* p = g_rgbw[s];
          const auto f = floor_build(p, Dir);
          if (!same_code(s, Colour_GetMatrix(&h, Dir, p[0], p[1], p[2], p[3]), f, why)) {
            return false;
          }
          for (int e = 0; e < 9 && f.core == COLOUR_CORE_SUCCESS; ++e) {
            double v = 0;
            Colour_GetMatrixValue(&v, h, e / 3, e % 3);
            if (!same_bits(s, {v}, {f.value(e / 3, e % 3)}, why)) return false;
          }
          Colour_ReleaseMatrix(&h);
        }
        return true;
      });
}

void combining() {
  add_operation(
      "GetMultiMatrix+ReleaseMatrix",
      [](std::size_t) {
        void* h = nullptr;
        use(Colour_GetMultiMatrix(&h, g_srgb, g_srgb_inv));
        use(Colour_ReleaseMatrix(&h));
      },
      [](std::size_t i) {
        // The operands as the library reads them from the handles on every
        // call: not a product the compiler may hoist out of the loop.
        tw_ref::Matrix3 a = g_m_inv, b = g_m;
        use(a);
        use(b);
        g_floor_m[i] = tw_ref::product(a, b);
      },
      [](std::string* why) {
        void* h = nullptr;
        const tw_ref::Matrix3 f = tw_ref::product(g_m_inv, g_m);
        if (!same_code(0, Colour_GetMultiMatrix(&h, g_srgb, g_srgb_inv), COLOUR_OK, why)) {
          return false;
        }
        for (int e = 0; e < 9; ++e) {
          double v = 0;
          Colour_GetMatrixValue(&v, h, e / 3, e % 3);
          if (!same_bits(0, {v}, {f(e / 3, e % 3)}, why)) return false;
        }
        return Colour_ReleaseMatrix(&h) == COLOUR_OK;
      });
}

void reading() {
  add_operation(
      "GetMatrixValue",
      [](std::size_t i) {
        use(Colour_GetMatrixValue(&g_d[i][0], g_srgb, static_cast<int>(i % 3),
                                  static_cast<int>(i / 3 % 3)));
      },
      [](std::size_t i) {
        const unsigned r = static_cast<unsigned>(i % 3), c = static_cast<unsigned>(i / 3 % 3);
        if (r <= 2u && c <= 2u) g_d[i][0] = g_levels(r, c);
        use(g_d[i][0]);
      },
      [](std::string* why) {
        for (std::size_t i = 0; i < 9; ++i) {
          double v = 0;
          const int r = static_cast<int>(i % 3), c = static_cast<int>(i / 3 % 3);
          if (!same_code(i, Colour_GetMatrixValue(&v, g_srgb, r, c), COLOUR_OK, why) ||
              !same_bits(i, {v}, {g_m(r, c)}, why)) {
            return false;
          }
        }
        return true;
      });
}

// Normalising the same matrix over and over: after the first call its
// divisor is 1, and each call redoes the same work.
bool same_normalisation(uint32_t (*normalise)(void**), double (*divisor)(const tw_ref::Matrix3&),
                        std::string* why) {
  void* h = nullptr;
  const colour* p = g_rgbw[StdSRGB];
  Colour_GetMatrix(&h, RGB2XYZ, p[0], p[1], p[2], p[3]);
  tw_ref::Matrix3 f = g_m;
  const int core = tw_ref::divide_elements(f, divisor(f));
  const bool ok = same_code(0, normalise(&h), tw_ref::public_code(core), why);
  for (int e = 0; e < 9 && ok; ++e) {
    double v = 0;
    Colour_GetMatrixValue(&v, h, e / 3, e % 3);
    if (!same_bits(0, {v}, {f(e / 3, e % 3)}, why)) return Colour_ReleaseMatrix(&h), false;
  }
  Colour_ReleaseMatrix(&h);
  return ok;
}

double y_row_sum(const tw_ref::Matrix3& m) {
  return tw_ref::row_sum(m, 1);
}

double largest_row_sum(const tw_ref::Matrix3& m) {
  return tw_ref::largest_row_sum(m);
}

void normalising() {
  add_operation(
      "NormalizeMatrix_byAllRow",
      [](std::size_t) { use(Colour_NormalizeMatrix_byAllRow(&g_scratch)); },
      [](std::size_t) {
        use(tw_ref::divide_elements(g_levels, tw_ref::largest_row_sum(g_levels)));
      },
      [](std::string* why) {
        return same_normalisation(Colour_NormalizeMatrix_byAllRow, largest_row_sum, why);
      });
  add_operation(
      "NormalizeMatrix_byY", [](std::size_t) { use(Colour_NormalizeMatrix_byY(&g_scratch)); },
      [](std::size_t) { use(tw_ref::divide_elements(g_levels, tw_ref::row_sum(g_levels, 1))); },
      [](std::string* why) {
        return same_normalisation(Colour_NormalizeMatrix_byY, y_row_sum, why);
      });
}

tw_ref::Vector3 rgb(std::size_t i) {
  const double* v = in().rgb[i];
  return {{v[0], v[1], v[2]}};
}

void applying() {
  // The floor reads the elements where a handle keeps them (three levels).
  add_operation(
      "ConvUsingMatrix",
      [](std::size_t i) {
        const double* v = in().rgb[i];
        double* o = g_d[i];
        use(Colour_ConvUsingMatrix(&o[0], &o[1], &o[2], g_srgb, v[0], v[1], v[2]));
      },
      [](std::size_t i) {
        const tw_ref::Vector3 r = tw_ref::apply(g_levels, rgb(i));
        keep(i, {r.v[0], r.v[1], r.v[2]});
      },
      [](std::string* why) {
        for (std::size_t i = 0; i < kN; ++i) {
          const double* v = in().rgb[i];
          double o[3];
          const uint32_t r = Colour_ConvUsingMatrix(&o[0], &o[1], &o[2], g_srgb, v[0], v[1], v[2]);
          const tw_ref::Vector3 f = tw_ref::apply(g_m, rgb(i));
          if (!same_code(i, r, COLOUR_OK, why) ||
              !same_bits(i, {o[0], o[1], o[2]}, {f.v[0], f.v[1], f.v[2]}, why)) {
            return false;
          }
        }
        return true;
      });
  add_reference("ConvUsingMatrix", "kernel", "inline 3x3 multiply", [](std::size_t i) {
    const double* v = in().rgb[i];
    for (int r = 0; r < 3; ++r) g_d[i][r] = g_m(r, 0) * v[0] + g_m(r, 1) * v[1] + g_m(r, 2) * v[2];
  });
  add_reference("ConvUsingMatrix", "lcms", "_cmsMAT3eval", [](std::size_t i) {
    const double* v = in().rgb[i];
    const cmsVEC3 in_v = {{v[0], v[1], v[2]}};
    _cmsMAT3eval(&g_lcms_out[i], &g_lcms_m, &in_v);
  });
}

void setup() {
  for (int s = 0; s < 8; ++s) Colour_getStandardRGBWgamutValue(g_rgbw[s], colour_standard(s));
  const colour* p = g_rgbw[StdSRGB];
  Colour_GetMatrix(&g_srgb, RGB2XYZ, p[0], p[1], p[2], p[3]);
  Colour_GetMatrix(&g_srgb_inv, XYZ2RGB, p[0], p[1], p[2], p[3]);
  Colour_GetMatrix(&g_scratch, RGB2XYZ, p[0], p[1], p[2], p[3]);
  g_levels.p = new double**[3];
  for (int r = 0; r < 3; ++r) {
    g_levels.p[r] = new double*[3];
    for (int c = 0; c < 3; ++c) {
      Colour_GetMatrixValue(&g_m(r, c), g_srgb, r, c);
      Colour_GetMatrixValue(&g_m_inv(r, c), g_srgb_inv, r, c);
      g_levels.p[r][c] = new double(g_m(r, c));
      g_lcms_m.v[r].n[c] = g_m(r, c);
    }
  }
}

}  // namespace

void register_matrices() {
  setup();
  building<RGB2XYZ>("GetMatrix+ReleaseMatrix");
  building<XYZ2RGB>("GetMatrix_XYZ2RGB+ReleaseMatrix");
  combining();
  reading();
  normalising();
  applying();
}

}  // namespace tw_bench
