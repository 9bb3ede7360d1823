// Reference model: chromaticity, Yxy and the Judd-Vos correction (CIE 15;
// Judd 1951 as modified by Vos 1978).
#ifndef TINTWELL_TESTS_REFERENCE_CHROMATICITY_H
#define TINTWELL_TESTS_REFERENCE_CHROMATICITY_H

#include "reference/results.h"

namespace tw_ref {

// x = X / S, y = Y / S with S = (X + Y) + Z; undefined for S exactly 0.
inline Result<Chromaticity> xyz2xy(XYZ c) {
  const double S = (c.X + c.Y) + c.Z;
  if (S == 0.0) return undefined<Chromaticity>();
  return success(Chromaticity{c.X / S, c.Y / S});
}

struct XZ {
  double X, Z;
};

// X = Y x / y, Z = (1 - x - y) Y / y; undefined for y exactly 0.
inline Result<XZ> yxy2xz(double Y, Chromaticity c) {
  if (c.y == 0.0) return undefined<XZ>();
  return success(XZ{(Y * c.x) / c.y, ((1 - c.x) - c.y) * Y / c.y});
}

inline Result<Chromaticity> judd_vos(Chromaticity c) {
  const double D = (0.01496 * c.y + 0.03845 * c.x) + 1;
  if (D == 0.0) return undefined<Chromaticity>();
  return success(Chromaticity{((-0.00008 * c.y + 1.0271 * c.x) - 0.00009) / D,
                              ((1.0072 * c.y + 0.00376 * c.x) + 0.00764) / D});
}

}  // namespace tw_ref

#endif  // TINTWELL_TESTS_REFERENCE_CHROMATICITY_H
