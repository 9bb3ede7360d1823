// tintwell: public C interface.
//
// Assertion-style functions check their output pointers with assert(), kept
// active in every build type (a Release build would otherwise dereference the
// null pointer). Direct-style functions return COLOUR_E_INVALIDARG instead.
#undef NDEBUG
#include "tintwell/tintwell2.h"

#include <cassert>
#include <cfloat>
#include <cmath>
#include <cstddef>
#include <cstring>

#include "tintwell/tintwell.h"

using local::ResultCode::convert;

// The record crosses the C interface by value, so its layout is the ABI: `tmp`
// is as wide as long, and the members after it move with that width.
static_assert(offsetof(colour, tmp) == 96, "colour: tmp follows the twelve leading doubles");
static_assert(offsetof(colour, L) == 96 + sizeof(unsigned long), "colour: L follows tmp");
static_assert(sizeof(unsigned long) != 8 || sizeof(colour) == 144, "colour: 64-bit layout");
static_assert(sizeof(unsigned long) != 4 || alignof(double) != 4 || sizeof(colour) == 140,
              "colour: 32-bit x86 layout");

// ---------------------------------------------------------------------------
// Chromaticity, Yxy and the Judd-Vos correction

uint32_t Colour_XYZ2xy(colour* outxy, colour inXYZ) {
  assert(outxy);
  return convert(COLOUR_XYZ2xy(&outxy->x, &outxy->y, inXYZ.X, inXYZ.Y, inXYZ.Z));
}

uint32_t Colour_XYZ2Yxy_UsingOneStruct(colour* c) {
  assert(c);
  return convert(COLOUR_XYZ2xy(&c->x, &c->y, c->X, c->Y, c->Z));
}

uint32_t Colour_Yxy2XZ(colour* outXZ, colour inYxy) {
  assert(outXZ);
  return convert(COLOUR_Yxy2XZ(&outXZ->X, &outXZ->Z, inYxy.Y, inYxy.x, inYxy.y));
}

// Leaves x = y = 0 in the output; Y is copied even when the conversion fails.
uint32_t Colour_Yxy2XYZ(colour* outXYZ, colour inYxy) {
  assert(outXYZ);
  outXYZ->X = outXYZ->Y = outXYZ->Z = outXYZ->x = outXYZ->y = 0.0;
  const int r = COLOUR_Yxy2XZ(&outXYZ->X, &outXYZ->Z, inYxy.Y, inYxy.x, inYxy.y);
  outXYZ->Y = inYxy.Y;
  return convert(r);
}

uint32_t Colour_Yxy2XYZ_UsingOneStruct(colour* c) {
  assert(c);
  return convert(COLOUR_Yxy2XZ(&c->X, &c->Z, c->Y, c->x, c->y));
}

uint32_t Colour_JuddVosCorrection(colour* c2, colour c1) {
  assert(c2);
  return convert(COLOUR_JuddVosCorrection(&c2->x, &c2->y, c1.x, c1.y));
}

colour Colour_D50(double Y) {
  colour c;
  std::memset(&c, 0, sizeof c);
  c.X = 0.9642 * Y;
  c.Y = Y;
  c.Z = 0.8249 * Y;
  COLOUR_XYZ2xy(&c.x, &c.y, c.X, c.Y, c.Z);  // Y = 0 leaves x = y = 0
  return c;
}

// ---------------------------------------------------------------------------
// CIELAB

uint32_t Colour_XYZ2Lab(colour* outLab, colour inXYZ, colour whiteXYZ) {
  assert(outLab);
  return convert(COLOUR_XYZ2Lab(&outLab->L, &outLab->a, &outLab->b, &outLab->Cab, &outLab->hab,
                                inXYZ.X, inXYZ.Y, inXYZ.Z, whiteXYZ.X, whiteXYZ.Y, whiteXYZ.Z));
}

uint32_t Colour_Lab2XYZ(colour* outXYZ, colour inLab, colour whiteXYZ) {
  assert(outXYZ);
  return convert(COLOUR_Lab2XYZ(&outXYZ->X, &outXYZ->Y, &outXYZ->Z, inLab.L, inLab.a, inLab.b,
                                whiteXYZ.X, whiteXYZ.Y, whiteXYZ.Z));
}

// ---------------------------------------------------------------------------
// CIE 1976 UCS and CIELUV

// ---------------------------------------------------------------------------
// CIECAM02 appearance operations

// ---------------------------------------------------------------------------
// CIE76 and CIE94 colour differences

// ---------------------------------------------------------------------------
// CIEDE2000 colour difference

// ---------------------------------------------------------------------------
// CIELUV colour difference

// ---------------------------------------------------------------------------
// Colour temperature

// tmp is read as an unsigned integer; the conversion to double rounds a very
// large one, which lies out of range anyway.
uint32_t Colour_tmp2xy(colour* outxy, colour intmp) {
  assert(outxy);
  const double T = static_cast<double>(intmp.tmp);
  return convert(COLOUR_tmp2xy(&outxy->x, &outxy->y, T));
}

// tmp receives the temperature truncated toward zero, a negative one as its
// two's-complement pattern; a temperature that is not a number or does not fit
// a signed long stores 0 and fails.
uint32_t Colour_xy2tmp(colour* outtmp, colour inxy) {
  assert(outtmp);
  double t = 0.0;
  const int r = COLOUR_xy2tmp(&t, inxy.x, inxy.y);
  if (!local::planck::truncate_to_tmp(&outtmp->tmp, t)) return COLOUR_E_FAIL;
  return convert(r);
}

// ---------------------------------------------------------------------------
// RGB/XYZ matrix handles

// ---------------------------------------------------------------------------
// Standard primaries and white points

// ---------------------------------------------------------------------------
// Standard tone curves

// ---------------------------------------------------------------------------
// L* tone curve
