// Writes data/planckian_locus_1931_2deg.csv: the chromaticity of a Planckian
// radiator against the CIE 1931 2-degree observer, computed by the library's
// own Planck routine (the one behind Colour_tmp2xy from 2000 K to 3499 K),
// at the temperatures the tool's chromaticity diagram draws. The tool reads
// this file, so that its Planckian locus beyond the library's public range is
// still the library's arithmetic and not a second copy of Planck's law.
// Usage: gen_planckian_locus > data/planckian_locus_1931_2deg.csv
#include <cstdio>

#include "tintwell/tintwell.h"

int main() {
  std::printf(
      "# Chromaticity x, y of a Planckian radiator in air against the CIE 1931 2-degree\n"
      "# observer of cie1931_2deg_1nm.csv, as the library computes it (Colour_tmp2xy).\n"
      "# Written by tools/gen/gen_planckian_locus.cpp; do not edit.\n"
      "T,x,y\n");
  for (int t = 1000; t <= 25000; t += t < 4000 ? 25 : 250) {
    double x = 0, y = 0;
    local::planck::t2xy(&x, &y, t);
    // Ten digits: far below a pixel, and above the last-bit differences of the
    // platform's exp() (the check of this file runs on every platform).
    std::printf("%d,%.10g,%.10g\n", t, x, y);
  }
  return 0;
}
