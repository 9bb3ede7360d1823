// Matrix handles for the tests: primaries as plain numbers, and a handle
// variable released when the test ends.
#ifndef TINTWELL_TESTS_SUPPORT_MATRICES_H
#define TINTWELL_TESTS_SUPPORT_MATRICES_H

#include "support/colours.h"
#include "tintwell/tintwell2.h"

namespace tw_test {

// Chromaticities of red, green, blue and the white.
struct Primaries {
  double xr, yr, xg, yg, xb, yb, xw, yw;
};

// ITU-R BT.709 (sRGB, IEC 61966-2-1) and BT.2020 primaries with D65.
inline constexpr Primaries kSRGB = {0.64, 0.33, 0.30, 0.60, 0.15, 0.06, 0.3127, 0.329};
inline constexpr Primaries kBT2020 = {0.708, 0.292, 0.17, 0.797, 0.131, 0.046, 0.3127, 0.329};

// Records holding only the chromaticity on `base` (a sentinel base shows that
// nothing else is read).
inline uint32_t get_matrix(void** h, direction dir, const Primaries& p, colour base = zeroed()) {
  return Colour_GetMatrix(h, dir, xy(p.xr, p.yr, base), xy(p.xg, p.yg, base), xy(p.xb, p.yb, base),
                          xy(p.xw, p.yw, base));
}

// Owns a handle variable for one test.
struct Handle {
  void* h = nullptr;
  Handle() = default;
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;
  ~Handle() { Colour_ReleaseMatrix(&h); }
};

// A value no function may write into a handle variable: the address of a
// static object.
inline void* untouched_marker() {
  static int marker;
  return &marker;
}

}  // namespace tw_test

#endif  // TINTWELL_TESTS_SUPPORT_MATRICES_H
