// RGB/XYZ matrix handles: building, combining, reading, normalising and
// applying (the call a host makes per pixel).
#include <lcms2.h>
#include <lcms2_plugin.h>

#include <cmath>

#include "bench.h"
#include "families.h"
#include "tintwell/tintwell.h"

namespace tw_bench {
namespace {

double g_d[kN][3];
colour g_rgbw[8][5];         // the primaries and white of the eight standards that have them
void* g_srgb = nullptr;      // RGB -> XYZ of sRGB, built once
void* g_srgb_inv = nullptr;  // XYZ -> RGB of sRGB
void* g_scratch = nullptr;   // normalised in place, over and over
double g_m[3][3];            // the sRGB matrix as plain doubles
double g_m_inv[3][3];        // and its inverse
double*** g_levels;          // and in the three-level storage of a matrix handle
cmsMAT3 g_lcms_m;
cmsVEC3 g_lcms_out[kN];

const Inputs& in() {
  return inputs();
}

// --- Floors: the same arithmetic on local doubles --------------------------

// Gauss-Jordan elimination on [a | I] without row exchanges, skipping a pivot
// that is exactly zero (which then counts as a failure, as for the library).
bool inverse3(const double a[3][3], double r[3][3]) {
  double w[3][6];
  for (int i = 0; i < 3; ++i) {
    for (int c = 0; c < 3; ++c) w[i][c] = a[i][c], w[i][3 + c] = c == i ? 1 : 0;
  }
  bool ok = true;
  for (int i = 0; i < 3; ++i) {
    const double p = w[i][i];
    if (p == 0.0) {
      ok = false;
      continue;
    }
    for (int c = i; c < 6; ++c) w[i][c] = w[i][c] / p;
    for (int j = 0; j < 3; ++j) {
      if (j == i) continue;
      const double f = w[j][i];
      for (int c = i; c < 6; ++c) w[j][c] = w[j][c] - w[i][c] * f;
    }
  }
  for (int i = 0; i < 3; ++i) {
    for (int c = 0; c < 3; ++c) r[i][c] = w[i][3 + c];
  }
  return ok;
}

bool finite3(const double m[3][3]) {
  for (int r = 0; r < 3; ++r) {
    for (int c = 0; c < 3; ++c) {
      if (!std::isfinite(m[r][c])) return false;
    }
  }
  return true;
}

// SMPTE RP 177: columns of chromaticities scaled so that RGB (1, 1, 1) is the white.
bool build(const colour* rgbw, bool inverse, double out[3][3]) {
  double P[3][3], Pi[3][3], M[3][3];
  for (int i = 0; i < 3; ++i) {
    P[0][i] = rgbw[i].x, P[1][i] = rgbw[i].y, P[2][i] = (1 - rgbw[i].x) - rgbw[i].y;
  }
  const double xw = rgbw[3].x, yw = rgbw[3].y;
  const double W[3] = {xw / yw, 1, ((1 - xw) - yw) / yw};
  if (!inverse3(P, Pi)) return false;
  for (int i = 0; i < 3; ++i) {
    double s = 0;
    for (int k = 0; k < 3; ++k) s = s + Pi[i][k] * W[k];
    for (int j = 0; j < 3; ++j) M[j][i] = s * P[j][i];
  }
  if (!finite3(M)) return false;
  if (!inverse) {
    for (int r = 0; r < 3; ++r) {
      for (int c = 0; c < 3; ++c) out[r][c] = M[r][c];
    }
    return true;
  }
  return inverse3(M, out) && finite3(out);
}

void product(const double a[3][3], const double b[3][3], double r[3][3]) {
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) {
      double s = 0;
      for (int k = 0; k < 3; ++k) s = s + a[i][k] * b[k][j];
      r[i][j] = s;
    }
  }
}

double g_floor_m[kN][3][3];

// --- Registration ----------------------------------------------------------

void building() {
  add("GetMatrix+ReleaseMatrix", "tintwell", [](std::size_t i) {
    const colour* s = g_rgbw[i % 8];
    void* h = nullptr;
    use(Colour_GetMatrix(&h, RGB2XYZ, s[0], s[1], s[2], s[3]));
    use(Colour_ReleaseMatrix(&h));
  });
  add("GetMatrix_XYZ2RGB+ReleaseMatrix", "tintwell", [](std::size_t i) {
    const colour* s = g_rgbw[i % 8];
    void* h = nullptr;
    use(Colour_GetMatrix(&h, XYZ2RGB, s[0], s[1], s[2], s[3]));
    use(Colour_ReleaseMatrix(&h));
  });
  add("COLOUR_Get_hMatrix+Release_hMatrix", "tintwell", [](std::size_t i) {
    const colour* s = g_rgbw[i % 8];
    void* h = nullptr;
    const direction d = RGB2XYZ;
    use(COLOUR_Get_hMatrix(&h, d, s[0].x, s[0].y, s[1].x, s[1].y, s[2].x, s[2].y, s[3].x, s[3].y));
    use(COLOUR_Release_hMatrix(&h));
  });
  const auto flr = [](std::size_t i) { use(build(g_rgbw[i % 8], false, g_floor_m[i])); };
  add("GetMatrix+ReleaseMatrix", "floor", flr);
  add("COLOUR_Get_hMatrix+Release_hMatrix", "floor", flr);
  add("GetMatrix_XYZ2RGB+ReleaseMatrix", "floor",
      [](std::size_t i) { use(build(g_rgbw[i % 8], true, g_floor_m[i])); });
  add("GetMultiMatrix+ReleaseMatrix", "tintwell", [](std::size_t) {
    void* h = nullptr;
    use(Colour_GetMultiMatrix(&h, g_srgb, g_srgb_inv));
    use(Colour_ReleaseMatrix(&h));
  });
  add("COLOUR_Get_hMultiMatrix+Release_hMatrix", "tintwell", [](std::size_t) {
    void* h = nullptr;
    use(COLOUR_Get_hMultiMatrix(&h, g_srgb, g_srgb_inv));
    use(COLOUR_Release_hMatrix(&h));
  });
  const auto flr_multi = [](std::size_t i) { product(g_m_inv, g_m, g_floor_m[i]); };
  add("GetMultiMatrix+ReleaseMatrix", "floor", flr_multi);
  add("COLOUR_Get_hMultiMatrix+Release_hMatrix", "floor", flr_multi);
  add_check("GetMatrix", [](std::string* why) {
    for (std::size_t s = 0; s < 8; ++s) {
      for (const direction d : {RGB2XYZ, XYZ2RGB}) {
        double m[3][3];
        void* h = nullptr;
        const colour* p = g_rgbw[s];
        const bool ok = build(p, d == XYZ2RGB, m);
        if (!same_code(s, Colour_GetMatrix(&h, d, p[0], p[1], p[2], p[3]), ok ? 1 : -1, why)) {
          return false;
        }
        for (int r = 0; r < 3 && ok; ++r) {
          for (int c = 0; c < 3; ++c) {
            double v = 0;
            Colour_GetMatrixValue(&v, h, r, c);
            if (!same_bits(s, {v}, {m[r][c]}, why)) return false;
          }
        }
        Colour_ReleaseMatrix(&h);
      }
    }
    return true;
  });
}

void reading() {
  add("GetMatrixValue", "tintwell", [](std::size_t i) {
    use(Colour_GetMatrixValue(&g_d[i][0], g_srgb, static_cast<int>(i % 3),
                              static_cast<int>(i / 3 % 3)));
  });
  add("COLOUR_Get_MatrixValue", "tintwell", [](std::size_t i) {
    const int r = static_cast<int>(i % 3), c = static_cast<int>(i / 3 % 3);
    use(COLOUR_Get_MatrixValue(&g_d[i][0], g_srgb, r, c));
  });
  const auto flr = [](std::size_t i) {
    const unsigned r = static_cast<unsigned>(i % 3), c = static_cast<unsigned>(i / 3 % 3);
    if (r <= 2u && c <= 2u) g_d[i][0] = *g_levels[r][c];
    use(g_d[i][0]);
  };
  add("GetMatrixValue", "floor", flr);
  add("COLOUR_Get_MatrixValue", "floor", flr);
}

// Divides the nine elements by the largest row sum, or by the Y row's sum.
void normalise(double*** m, bool by_y) {
  double d = 0;
  if (by_y) {
    d = 0;
    for (int c = 0; c < 3; ++c) d = d + *m[1][c];
  } else {
    for (int r = 0; r < 3; ++r) {
      double s = 0;
      for (int c = 0; c < 3; ++c) s = s + *m[r][c];
      if (s > d) d = s;
    }
  }
  if (!(d > 0)) return;
  for (int r = 0; r < 3; ++r) {
    for (int c = 0; c < 3; ++c) *m[r][c] = *m[r][c] / d;
  }
}

void normalising() {
  add("NormalizeMatrix_byAllRow", "tintwell",
      [](std::size_t) { use(Colour_NormalizeMatrix_byAllRow(&g_scratch)); });
  add("COLOUR_Normalize_hMatrix", "tintwell",
      [](std::size_t) { use(COLOUR_Normalize_hMatrix(&g_scratch)); });
  add("NormalizeMatrix_byY", "tintwell",
      [](std::size_t) { use(Colour_NormalizeMatrix_byY(&g_scratch)); });
  const auto flr = [](std::size_t) { normalise(g_levels, false); };
  add("NormalizeMatrix_byAllRow", "floor", flr);
  add("COLOUR_Normalize_hMatrix", "floor", flr);
  add("NormalizeMatrix_byY", "floor", [](std::size_t) { normalise(g_levels, true); });
}

void applying() {
  add("ConvUsingMatrix", "tintwell", [](std::size_t i) {
    const double* v = in().rgb[i];
    double* o = g_d[i];
    use(Colour_ConvUsingMatrix(&o[0], &o[1], &o[2], g_srgb, v[0], v[1], v[2]));
  });
  add("COLOUR_ConvUsingMatrix", "tintwell", [](std::size_t i) {
    const double* v = in().rgb[i];
    double* o = g_d[i];
    use(COLOUR_ConvUsingMatrix(&o[0], &o[1], &o[2], g_srgb, v[0], v[1], v[2]));
  });
  // The floor reads the elements where a handle keeps them (three levels).
  const auto flr = [](std::size_t i) {
    const double* v = in().rgb[i];
    double*** m = g_levels;
    for (int r = 0; r < 3; ++r) {
      double s = 0;
      for (int k = 0; k < 3; ++k) s = s + *m[r][k] * v[k];
      g_d[i][r] = s;
    }
  };
  add("ConvUsingMatrix", "floor", flr);
  add("COLOUR_ConvUsingMatrix", "floor", flr);
  add("ConvUsingMatrix", "kernel", [](std::size_t i) {
    const double* v = in().rgb[i];
    for (int r = 0; r < 3; ++r) g_d[i][r] = g_m[r][0] * v[0] + g_m[r][1] * v[1] + g_m[r][2] * v[2];
  });
  add("ConvUsingMatrix", "lcms", [](std::size_t i) {
    const double* v = in().rgb[i];
    const cmsVEC3 in_v = {{v[0], v[1], v[2]}};
    _cmsMAT3eval(&g_lcms_out[i], &g_lcms_m, &in_v);
  });
  add_check("ConvUsingMatrix", [](std::string* why) {
    for (std::size_t i = 0; i < kN; ++i) {
      const double* v = in().rgb[i];
      double o[3];
      if (!same_code(i, Colour_ConvUsingMatrix(&o[0], &o[1], &o[2], g_srgb, v[0], v[1], v[2]), 1,
                     why)) {
        return false;
      }
      double f[3];
      for (int r = 0; r < 3; ++r) {
        double s = 0;
        for (int k = 0; k < 3; ++k) s = s + g_m[r][k] * v[k];
        f[r] = s;
      }
      if (!same_bits(i, {o[0], o[1], o[2]}, {f[0], f[1], f[2]}, why)) return false;
    }
    return true;
  });
}

void setup() {
  for (int s = 0; s < 8; ++s) Colour_getStandardRGBWgamutValue(g_rgbw[s], colour_standard(s));
  const colour* p = g_rgbw[StdSRGB];
  Colour_GetMatrix(&g_srgb, RGB2XYZ, p[0], p[1], p[2], p[3]);
  Colour_GetMatrix(&g_srgb_inv, XYZ2RGB, p[0], p[1], p[2], p[3]);
  Colour_GetMatrix(&g_scratch, RGB2XYZ, p[0], p[1], p[2], p[3]);
  g_levels = new double**[3];
  for (int r = 0; r < 3; ++r) {
    g_levels[r] = new double*[3];
    for (int c = 0; c < 3; ++c) {
      Colour_GetMatrixValue(&g_m[r][c], g_srgb, r, c);
      Colour_GetMatrixValue(&g_m_inv[r][c], g_srgb_inv, r, c);
      g_levels[r][c] = new double(g_m[r][c]);
      g_lcms_m.v[r].n[c] = g_m[r][c];
    }
  }
}

}  // namespace

void register_matrices() {
  setup();
  building();
  reading();
  normalising();
  applying();
}

}  // namespace tw_bench
