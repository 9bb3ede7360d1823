// Viewing conditions and samples of the CIECAM02 tests.
#ifndef TINTWELL_TESTS_SUPPORT_CIECAM02_H
#define TINTWELL_TESTS_SUPPORT_CIECAM02_H

#include <cmath>
#include <initializer_list>

#include "support/colours.h"

namespace tw_test {

// Sample and viewing conditions of the worked example of CIE 159:2004.
inline const colour kCie159Sample = xyz(19.31, 23.93, 10.14);
inline const colour kCie159White = xyz(98.88, 90.00, 32.03);
inline constexpr double kCie159Yb = 18, kCie159La = 200;

// A white (X, 100, Z) whose CAT02 response m0 X + m1 Y + m2 Z, evaluated in
// that order, is exactly 0 in IEEE double. Searched near the root in Z for a
// few X, since not every root is representable; false when none is found.
inline bool white_with_zero_response(double m0, double m1, double m2, colour* white) {
  for (double X = 1; X < 64; X += 1) {
    const double partial = m0 * X + m1 * 100;
    for (double towards : {kInf, -kInf}) {
      double Z = -partial / m2;
      for (int i = 0; i < 8; ++i, Z = std::nextafter(Z, towards)) {
        if (partial + m2 * Z == 0.0) {
          *white = xyz(X, 100, Z);
          return true;
        }
      }
    }
  }
  return false;
}

}  // namespace tw_test

#endif  // TINTWELL_TESTS_SUPPORT_CIECAM02_H
