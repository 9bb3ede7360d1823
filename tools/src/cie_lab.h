// The CIE 15:2004 (8.2.1.2) hue angle and chroma of a CIELAB colour, as the
// library's hosts in this repository print and return them: the tool and the
// Python extension. The library's record holds the one-argument arctangent of
// b*/a* in radians instead; h_ab is the angle users plot and sort by.
#ifndef TINTWELL_TOOLS_CIE_LAB_H
#define TINTWELL_TOOLS_CIE_LAB_H

#include <cmath>

namespace tw_cie {

// h_ab = atan2(b*, a*) in degrees, 0 <= h_ab < 360, never -0.
inline double hue_degrees(double a, double b) {
  double h = std::atan2(b, a) * (180 / 3.141592653589793);
  if (h < 0) h += 360;
  if (h >= 360) h -= 360;  // a tiny negative angle rounds to 360
  return h + 0.0;          // no -0
}

// C*ab = sqrt(a*^2 + b*^2), the library's form.
inline double chroma(double a, double b) {
  return std::sqrt(a * a + b * b);
}

}  // namespace tw_cie

#endif  // TINTWELL_TOOLS_CIE_LAB_H
