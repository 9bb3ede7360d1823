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
#include <cstring>

#include "tintwell/tintwell.h"

using local::ResultCode::convert;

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

// CIE 15:2004, with the exact CIE constants 216/24389 and 24389/27.
namespace {

constexpr double kLuvEpsilon = 0.008856451679035631;        // 216/24389
constexpr double kLuvKappa = 903.2962962962961;             // (29/3)^3 in double arithmetic
constexpr double kLuvInverseSlope = 0.0011070564598794539;  // 27/24389
constexpr double kLuvOneThird = 0.3333333333333333;

// A denominator or reference value within DBL_EPSILON of zero is refused; NaN passes.
bool near_zero(double d) {
  return DBL_EPSILON > std::fabs(d);
}

double ucs_denominator_XYZ(double X, double Y, double Z) {
  return (X + 15 * Y) + 3 * Z;
}

double ucs_denominator_xy(double x, double y) {
  return (12 * y - 2 * x) + 3;
}

double xy_denominator_uv(double u, double v) {
  return (6 * u - 16 * v) + 12;
}

// L* from Y/Yn; a ratio that is not a number takes the linear segment.
double luv_lightness(double yr) {
  if (yr > kLuvEpsilon) return 116 * std::pow(yr, kLuvOneThird) - 16;
  return yr * kLuvKappa;
}

// Y from L*; L* = 8 itself belongs to the linear segment.
double luv_luminance(double L, double Yn) {
  if (L > 8) return Yn * std::pow((L + 16) / 116, 3);
  return (L * Yn) * kLuvInverseSlope;
}

// CIELUV of a sample given by XYZ; tests the sample's denominator, then the white.
uint32_t luv_from_XYZ(CIELUVColour* Luv, const colour& in, const colour& white) {
  const double d = ucs_denominator_XYZ(in.X, in.Y, in.Z);
  if (near_zero(d)) return COLOUR_E_ZERO_DIVIDE;
  const CIEUCSColour uv = {4 * in.X / d, 9 * in.Y / d};
  return TransformColour2Luv(uv, in.Y, white, Luv);
}

}  // namespace

uint32_t TransformColour2Luv(CIEUCSColour uv, double Y, colour white, CIELUVColour* Luv) {
  const double dn = ucs_denominator_XYZ(white.X, white.Y, white.Z);
  if (near_zero(dn)) return COLOUR_E_ZERO_DIVIDE;
  if (near_zero(white.Y)) return COLOUR_E_INVALIDARG;
  const double un = 4 * white.X / dn;
  const double vn = 9 * white.Y / dn;
  const double L = luv_lightness(Y / white.Y);
  Luv->L = L;
  Luv->u = (13 * L) * (uv.u - un);
  Luv->v = (13 * L) * (uv.v - vn);
  return COLOUR_OK;
}

uint32_t TransformLuv2uv(double* u, double* v, double* Y, CIELUVColour Luv, colour white) {
  if (near_zero(Luv.L)) return COLOUR_E_INVALIDARG;
  const double dn = ucs_denominator_XYZ(white.X, white.Y, white.Z);
  if (near_zero(dn)) return COLOUR_E_ZERO_DIVIDE;
  const double un = 4 * white.X / dn;
  const double vn = 9 * white.Y / dn;
  *u = Luv.u / (13 * Luv.L) + un;
  *v = Luv.v / (13 * Luv.L) + vn;
  *Y = luv_luminance(Luv.L, white.Y);
  return COLOUR_OK;
}

uint32_t Colour_xy2uv_CIE1976(CIEUCSColour* outuv, colour inxy) {
  if (!outuv) return COLOUR_E_INVALIDARG;
  const double d = ucs_denominator_xy(inxy.x, inxy.y);
  if (near_zero(d)) return COLOUR_E_ZERO_DIVIDE;
  outuv->u = 4 * inxy.x / d;
  outuv->v = 9 * inxy.y / d;
  return COLOUR_OK;
}

uint32_t Colour_XYZ2uv_CIE1976(CIEUCSColour* outuv, colour inXYZ) {
  if (!outuv) return COLOUR_E_INVALIDARG;
  const double d = ucs_denominator_XYZ(inXYZ.X, inXYZ.Y, inXYZ.Z);
  if (near_zero(d)) return COLOUR_E_ZERO_DIVIDE;
  outuv->u = 4 * inXYZ.X / d;
  outuv->v = 9 * inXYZ.Y / d;
  return COLOUR_OK;
}

uint32_t Colour_uv2xy_CIE1976(colour* outxy, CIEUCSColour inuv) {
  if (!outxy) return COLOUR_E_INVALIDARG;
  const double d = xy_denominator_uv(inuv.u, inuv.v);
  if (near_zero(d)) return COLOUR_E_ZERO_DIVIDE;
  outxy->x = 9 * inuv.u / d;
  outxy->y = 4 * inuv.v / d;
  return COLOUR_OK;
}

uint32_t Colour_XYZ2Luv(CIELUVColour* outLuv, colour inXYZ, colour whiteXYZ) {
  if (!outLuv) return COLOUR_E_INVALIDARG;
  return luv_from_XYZ(outLuv, inXYZ, whiteXYZ);
}

// Reads Y, x, y of the sample; its X and Z are not used.
uint32_t Colour_Yxy2Luv(CIELUVColour* outLuv, colour inYxy, colour whiteXYZ) {
  if (!outLuv) return COLOUR_E_INVALIDARG;
  const double d = ucs_denominator_xy(inYxy.x, inYxy.y);
  if (near_zero(d)) return COLOUR_E_ZERO_DIVIDE;
  const CIEUCSColour uv = {4 * inYxy.x / d, 9 * inYxy.y / d};
  return TransformColour2Luv(uv, inYxy.Y, whiteXYZ, outLuv);
}

uint32_t Colour_Luv2XYZ(colour* outXYZ, CIELUVColour inLuv, colour whiteXYZ) {
  if (!outXYZ) return COLOUR_E_INVALIDARG;
  double u, v, Y;
  const uint32_t r = TransformLuv2uv(&u, &v, &Y, inLuv, whiteXYZ);
  if (r != COLOUR_OK) return r;
  if (near_zero(v)) return COLOUR_E_ZERO_DIVIDE;
  outXYZ->Y = Y;
  outXYZ->X = ((9 * u) * Y) / (4 * v);
  outXYZ->Z = (((12 - 3 * u) - 20 * v) * Y) / (4 * v);
  return COLOUR_OK;
}

// Writes Y, x, y; X and Z of the output keep their values.
uint32_t Colour_Luv2Yxy(colour* outYxy, CIELUVColour inLuv, colour whiteXYZ) {
  if (!outYxy) return COLOUR_E_INVALIDARG;
  double u, v, Y;
  const uint32_t r = TransformLuv2uv(&u, &v, &Y, inLuv, whiteXYZ);
  if (r != COLOUR_OK) return r;
  const double d = xy_denominator_uv(u, v);
  if (near_zero(d)) return COLOUR_E_ZERO_DIVIDE;
  outYxy->Y = Y;
  outYxy->x = 9 * u / d;
  outYxy->y = 4 * v / d;
  return COLOUR_OK;
}

// ---------------------------------------------------------------------------
// CIECAM02 appearance operations

// ---------------------------------------------------------------------------
// CIE76 and CIE94 colour differences

uint32_t Colour_cieDeltaE(double* dE, double* dL, double* dC, double* dH, colour first,
                          colour second, colour white) {
  assert(dE);
  assert(dL);
  assert(dC);
  assert(dH);
  return convert(COLOUR_cieDeltaE(dE, dL, dC, dH, first.X, first.Y, first.Z, second.X, second.Y,
                                  second.Z, white.X, white.Y, white.Z));
}

uint32_t Colour_cieDeltaE94(double* dE94, colour first, colour second, colour white, double kL,
                            double kC, double kH) {
  assert(dE94);
  return convert(COLOUR_cieDeltaE94(dE94, first.X, first.Y, first.Z, second.X, second.Y, second.Z,
                                    white.X, white.Y, white.Z, kL, kC, kH));
}

// ---------------------------------------------------------------------------
// CIEDE2000 colour difference

uint32_t Colour_cieDeltaE2000(double* dE2000, colour first, colour second, colour white) {
  assert(dE2000);
  return convert(COLOUR_cieDeltaE2000(dE2000, first.X, first.Y, first.Z, second.X, second.Y,
                                      second.Z, white.X, white.Y, white.Z));
}

// ---------------------------------------------------------------------------
// CIELUV colour difference

// CIE 15:2004: both colours by the forward CIELUV steps. The tests run
// in the order first colour, white, white's Y, second colour.
uint32_t Colour_CIEDeltaEuv(double* dEuv, colour first, colour second, colour white) {
  if (!dEuv) return COLOUR_E_INVALIDARG;
  CIELUVColour c1, c2;
  uint32_t r = luv_from_XYZ(&c1, first, white);
  if (r != COLOUR_OK) return r;
  r = luv_from_XYZ(&c2, second, white);
  if (r != COLOUR_OK) return r;
  const double dL = c1.L - c2.L;
  const double du = c1.u - c2.u;
  const double dv = c1.v - c2.v;
  *dEuv = std::sqrt(dL * dL + du * du + dv * dv);
  return COLOUR_OK;
}

// ---------------------------------------------------------------------------
// Colour temperature

// ---------------------------------------------------------------------------
// RGB/XYZ matrix handles

// ---------------------------------------------------------------------------
// Standard primaries and white points

// ---------------------------------------------------------------------------
// Standard tone curves

// ---------------------------------------------------------------------------
// L* tone curve
