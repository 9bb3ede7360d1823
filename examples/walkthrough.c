/* A host's first steps with tintwell: chromaticity and CIELAB of a colour
 * against the D65 white, and back again. */
#include <stdio.h>
#include <string.h>

#include "tintwell/tintwell2.h"

static void check(const char* what, uint32_t code) {
  printf("%-28s -> 0x%08X%s\n", what, (unsigned)code, code == COLOUR_OK ? " (COLOUR_OK)" : "");
}

int main(void) {
  colour white, sample, out;
  memset(&white, 0, sizeof white);
  memset(&sample, 0, sizeof sample);
  memset(&out, 0, sizeof out);
  white.X = 0.95047;
  white.Y = 1.0;
  white.Z = 1.08883;
  sample.X = 0.4124; /* sRGB red primary at full drive */
  sample.Y = 0.2126;
  sample.Z = 0.0193;

  printf("sample XYZ = (%.4f, %.4f, %.4f), white D65 = (%.5f, %.1f, %.5f)\n", sample.X, sample.Y,
         sample.Z, white.X, white.Y, white.Z);
  check("Colour_XYZ2xy", Colour_XYZ2xy(&out, sample));
  printf("  x = %.17g, y = %.17g\n", out.x, out.y);
  check("Colour_XYZ2Lab", Colour_XYZ2Lab(&out, sample, white));
  printf("  L* = %.17g, a* = %.17g, b* = %.17g\n  C*ab = %.17g, hab = %.17g rad\n", out.L, out.a,
         out.b, out.Cab, out.hab);
  check("Colour_Lab2XYZ", Colour_Lab2XYZ(&out, out, white));
  printf("  X = %.17g, Y = %.17g, Z = %.17g\n", out.X, out.Y, out.Z);
  white.Y = 0.0; /* a white without luminance cannot be a reference */
  check("Colour_XYZ2Lab, white Y = 0", Colour_XYZ2Lab(&out, sample, white));
  return 0;
}
