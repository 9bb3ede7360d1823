// Reference model: the RGB/XYZ matrices of SMPTE RP 177 (the primaries'
// chromaticities as columns, each scaled so that RGB (1, 1, 1) gives the
// white at Y = 1), with the matrix template's arithmetic: Gauss-Jordan
// elimination without row exchanges, and every sum started from 0 and taken
// in increasing index. The operations read elements as m(r, c), so they apply
// to Matrix3 as to the library's own matrixtmp<double>.
#ifndef TINTWELL_TESTS_REFERENCE_MATRICES_H
#define TINTWELL_TESTS_REFERENCE_MATRICES_H

#include <cmath>

#include "reference/results.h"

namespace tw_ref {

struct Matrix3 {
  double m[3][3];
  double& operator()(int r, int c) { return m[r][c]; }
  double operator()(int r, int c) const { return m[r][c]; }
};

struct Vector3 {
  double v[3];
};

// Chromaticities of red, green, blue and the white.
struct Primaries {
  Chromaticity red, green, blue, white;
};

template <class M>
double row_sum(const M& m, int r) {
  double s = 0;
  for (int c = 0; c < 3; ++c) s = s + m(r, c);
  return s;
}

template <class M>
Vector3 apply(const M& m, Vector3 v) {
  Vector3 out;
  for (int r = 0; r < 3; ++r) {
    double s = 0;
    for (int k = 0; k < 3; ++k) s = s + m(r, k) * v.v[k];
    out.v[r] = s;
  }
  return out;
}

// a * b.
template <class A, class B>
Matrix3 product(const A& a, const B& b) {
  Matrix3 p;
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) {
      double s = 0;
      for (int k = 0; k < 3; ++k) s = s + a(i, k) * b(k, j);
      p(i, j) = s;
    }
  }
  return p;
}

// Undefined when a pivot is exactly 0: it is skipped, and what is left is no
// inverse.
template <class M>
Result<Matrix3> inverse(const M& a) {
  double w[3][6];
  for (int i = 0; i < 3; ++i) {
    for (int c = 0; c < 3; ++c) w[i][c] = a(i, c), w[i][3 + c] = c == i ? 1 : 0;
  }
  int core = COLOUR_CORE_SUCCESS;
  for (int i = 0; i < 3; ++i) {
    const double p = w[i][i];
    if (p == 0.0) {
      core = COLOUR_CORE_UNDEFINED;
      continue;
    }
    for (int c = i; c < 6; ++c) w[i][c] = w[i][c] / p;
    for (int j = 0; j < 3; ++j) {
      if (j == i) continue;
      const double f = w[j][i];
      for (int c = i; c < 6; ++c) w[j][c] = w[j][c] - w[i][c] * f;
    }
  }
  Matrix3 r;
  for (int i = 0; i < 3; ++i) {
    for (int c = 0; c < 3; ++c) r(i, c) = w[i][3 + c];
  }
  return {core, r};
}

template <class M>
bool all_finite(const M& m) {
  for (int r = 0; r < 3; ++r) {
    for (int c = 0; c < 3; ++c) {
      if (!std::isfinite(m(r, c))) return false;
    }
  }
  return true;
}

// Undefined where no true (finite) matrix results: singular primaries (a
// zero pivot), a white with y = 0, non-finite inputs.
inline Result<Matrix3> rgb_to_xyz(Primaries p) {
  const Chromaticity c[3] = {p.red, p.green, p.blue};
  Matrix3 P;
  for (int i = 0; i < 3; ++i) P(0, i) = c[i].x, P(1, i) = c[i].y, P(2, i) = (1 - c[i].x) - c[i].y;
  const Chromaticity w = p.white;
  const Vector3 W = {{w.x / w.y, 1, ((1 - w.x) - w.y) / w.y}};
  const Result<Matrix3> Pi = inverse(P);
  const Vector3 S = apply(Pi.value, W);
  Matrix3 M;
  for (int j = 0; j < 3; ++j) {
    for (int i = 0; i < 3; ++i) M(j, i) = S.v[i] * P(j, i);
  }
  if (Pi.core != COLOUR_CORE_SUCCESS || !all_finite(M)) return undefined<Matrix3>();
  return success(M);
}

inline Result<Matrix3> xyz_to_rgb(Primaries p) {
  const Result<Matrix3> M = rgb_to_xyz(p);
  if (M.core != COLOUR_CORE_SUCCESS) return M;
  const Result<Matrix3> inv = inverse(M.value);
  if (inv.core != COLOUR_CORE_SUCCESS || !all_finite(inv.value)) return undefined<Matrix3>();
  return inv;
}

// Every element divided by d, when d > 0 (a NaN never divides); undefined,
// the matrix unchanged, otherwise.
template <class M>
int divide_elements(M& m, double d) {
  if (!(d > 0)) return COLOUR_CORE_UNDEFINED;
  for (int r = 0; r < 3; ++r) {
    for (int c = 0; c < 3; ++c) m(r, c) = m(r, c) / d;
  }
  return COLOUR_CORE_SUCCESS;
}

// The largest row sum, from 0: a sum that is not a number never wins.
template <class M>
double largest_row_sum(const M& m) {
  double d = 0;
  for (int r = 0; r < 3; ++r) {
    const double s = row_sum(m, r);
    if (s > d) d = s;
  }
  return d;
}

}  // namespace tw_ref

#endif  // TINTWELL_TESTS_REFERENCE_MATRICES_H
