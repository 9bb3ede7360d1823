/* tintwell: public C interface.
 *
 * Every function takes its output pointer(s) first, then whole `colour`
 * records by value, then scalars, and returns a 32-bit result code; bit 31
 * set means failure. This header compiles as C99 and as C++. */
#ifndef TINTWELL_TINTWELL2_H
#define TINTWELL_TINTWELL2_H

#include <stdint.h>

#if defined(TINTWELL_BUILDING) && (defined(__GNUC__) || defined(__clang__))
#define TINTWELL_API __attribute__((visibility("default")))
#else
#define TINTWELL_API
#endif

/* Enumerations are 32-bit; in C++ they get a fixed underlying type so that
 * any 32-bit value a C caller passes (an unknown surround, a negative standard
 * index) is a valid value of the type. */
#ifdef __cplusplus
#define TINTWELL_ENUM(name) enum name : int32_t
extern "C" {
#else
#define TINTWELL_ENUM(name) enum name
#endif

/* Public result codes. */
#define COLOUR_OK ((uint32_t)0x00000000u)
#define COLOUR_E_FAIL ((uint32_t)0x80000000u)
#define COLOUR_E_INVALIDARG ((uint32_t)0x80000001u)
#define COLOUR_E_SIZE ((uint32_t)0x80000003u)
#define COLOUR_E_UNEXPECTED ((uint32_t)0x80000006u)
#define COLOUR_E_RANGE ((uint32_t)0x8000000Du)
#define COLOUR_E_ZERO_DIVIDE ((uint32_t)0x80010005u)

/* One colour in every representation the library knows. The member order is
 * part of the C interface. `tmp` is as wide as the platform's long, so 32-bit
 * and 64-bit builds lay the record out differently from `L` on. */
typedef struct colour {
  double J; /* CIECAM02 lightness */
  double C; /* CIECAM02 chroma */
  double h; /* CIECAM02 hue angle, degrees */
  double Q; /* CIECAM02 brightness */
  double M; /* CIECAM02 colourfulness */
  double s; /* CIECAM02 saturation */
  double H; /* CIECAM02 hue quadrature */
  double X;
  double Y;
  double Z;
  double x;
  double y;
  unsigned long tmp; /* colour temperature, whole kelvins */
  double L;
  double a;
  double b;
  double Cab;
  double hab; /* CIELAB hue angle, radians (single-argument arctangent) */
} colour;

/* CIE 1976 UCS chromaticity u', v'. */
typedef struct CIEUCSColour {
  double u;
  double v;
} CIEUCSColour;

/* CIE 1976 L*u*v*. */
typedef struct CIELUVColour {
  double L;
  double u;
  double v;
} CIELUVColour;

/* CIECAM02 surround of the viewing conditions (CIE 159:2004, table 1). */
typedef TINTWELL_ENUM(ciecam02_surround){
    ciecam02_average = 0,
    ciecam02_dim = 1,
    ciecam02_dark = 2,
} ciecam02_surround;

/* Direction of a matrix built from primaries; only XYZ2RGB builds the inverse. */
typedef TINTWELL_ENUM(direction){
    RGB2XYZ = 0,
    XYZ2RGB = 1,
} direction;

/* Index of the reference data for display and television standards. */
typedef TINTWELL_ENUM(colour_standard){
    StdADOBE_RGB = 0, StdSRGB = 1, StdEBU = 2, StdREC709 = 3, StdREC1886 = 4, StdREC2020 = 5,
    StdSMPTE_C = 6,   StdDCI = 7,  StdD50 = 8, StdD65 = 9,    StdPQ = 10,     StdHLG = 11,
} colour_standard;

/* Chromaticity and Yxy */
TINTWELL_API uint32_t Colour_XYZ2xy(colour* outxy, colour inXYZ);
TINTWELL_API uint32_t Colour_XYZ2Yxy_UsingOneStruct(colour* c);
TINTWELL_API uint32_t Colour_Yxy2XZ(colour* outXZ, colour inYxy);
TINTWELL_API uint32_t Colour_Yxy2XYZ(colour* outXYZ, colour inYxy);
TINTWELL_API uint32_t Colour_Yxy2XYZ_UsingOneStruct(colour* c);
TINTWELL_API uint32_t Colour_JuddVosCorrection(colour* c2, colour c1);

/* CIELAB */
TINTWELL_API uint32_t Colour_XYZ2Lab(colour* outLab, colour inXYZ, colour whiteXYZ);
TINTWELL_API uint32_t Colour_Lab2XYZ(colour* outXYZ, colour inLab, colour whiteXYZ);

/* CIE 1976 UCS and CIELUV */
TINTWELL_API uint32_t Colour_xy2uv_CIE1976(CIEUCSColour* outuv, colour inxy);
TINTWELL_API uint32_t Colour_XYZ2uv_CIE1976(CIEUCSColour* outuv, colour inXYZ);
TINTWELL_API uint32_t Colour_uv2xy_CIE1976(colour* outxy, CIEUCSColour inuv);
TINTWELL_API uint32_t Colour_XYZ2Luv(CIELUVColour* outLuv, colour inXYZ, colour whiteXYZ);
TINTWELL_API uint32_t Colour_Yxy2Luv(CIELUVColour* outLuv, colour inYxy, colour whiteXYZ);
TINTWELL_API uint32_t Colour_Luv2XYZ(colour* outXYZ, CIELUVColour inLuv, colour whiteXYZ);
TINTWELL_API uint32_t Colour_Luv2Yxy(colour* outYxy, CIELUVColour inLuv, colour whiteXYZ);

/* CIECAM02 */
TINTWELL_API uint32_t Colour_XYZ2JCh(double* J, double* C, double* h, colour inXYZ, colour whiteXYZ,
                                     double Yb, double La, ciecam02_surround surround);
TINTWELL_API uint32_t Colour_JCh2XYZ(colour* outXYZ, double J, double C, double h, colour whiteXYZ,
                                     double Yb, double La, ciecam02_surround surround);
TINTWELL_API uint32_t Colour_XYZ2JChQMsH(double* J, double* C, double* h, double* Q, double* M,
                                         double* s, double* H, colour inXYZ, colour whiteXYZ,
                                         double Yb, double La, ciecam02_surround surround);

/* Colour differences */
TINTWELL_API uint32_t Colour_cieDeltaE(double* dE, double* dL, double* dC, double* dH, colour first,
                                       colour second, colour white);
TINTWELL_API uint32_t Colour_cieDeltaE94(double* dE94, colour first, colour second, colour white,
                                         double kL, double kC, double kH);
TINTWELL_API uint32_t Colour_cieDeltaE2000(double* dE2000, colour first, colour second,
                                           colour white);
TINTWELL_API uint32_t Colour_CIEDeltaEuv(double* dEuv, colour first, colour second, colour white);

/* Colour temperature */
TINTWELL_API uint32_t Colour_tmp2xy(colour* outxy, colour intmp);
TINTWELL_API uint32_t Colour_xy2tmp(colour* outtmp, colour inxy);

/* RGB/XYZ matrix handles */
TINTWELL_API uint32_t Colour_GetMatrix(void** h, direction dir, colour red, colour green,
                                       colour blue, colour white);
TINTWELL_API uint32_t Colour_GetMultiMatrix(void** h, void* first, void* second);
TINTWELL_API uint32_t Colour_GetMatrixValue(double* d, void* h, int row, int col);
TINTWELL_API uint32_t Colour_NormalizeMatrix_byAllRow(void** h);
TINTWELL_API uint32_t Colour_NormalizeMatrix_byY(void** h);
TINTWELL_API uint32_t Colour_ReleaseMatrix(void** h);
TINTWELL_API uint32_t Colour_ConvUsingMatrix(double* vo1, double* vo2, double* vo3, void* h,
                                             double vi1, double vi2, double vi3);

/* Standard primaries, white points and tone curves */
TINTWELL_API uint32_t Colour_getStandardRGBWgamutValue(colour* rgbw, colour_standard std);
TINTWELL_API uint32_t Colour_getStandardWhitePointValue(colour* white, colour_standard std);
TINTWELL_API uint32_t Colour_getStandardLutValue(double* lut, colour_standard std);
TINTWELL_API uint32_t Colour_getStandardLut(double* lut, unsigned int size, colour_standard std);
TINTWELL_API uint32_t Colour_getLSTARLutValue(double* lut, double Ywhite, double Yblack);
TINTWELL_API uint32_t Colour_getLSTARLut(double* lut, unsigned int size, double Ywhite,
                                         double Yblack);

#ifdef __cplusplus
} /* extern "C" */
#endif

#undef TINTWELL_ENUM

#if defined(__cplusplus) && defined(TINTWELL_INTERNAL)
/* Routines internal to the library (hidden; reachable from white-box tests). */
namespace local {
namespace ResultCode {
/* Core result + 2 indexes this table: -2, -1, 0, 1. */
constexpr uint32_t table[4] = {COLOUR_E_RANGE, COLOUR_E_FAIL, COLOUR_E_UNEXPECTED, COLOUR_OK};

inline uint32_t convert(int core) {
  const unsigned int i = static_cast<unsigned int>(core) + 2u;
  return i > 3u ? COLOUR_E_UNEXPECTED : table[i];
}
}  // namespace ResultCode
}  // namespace local

/* D50 reference white (X = 0.9642, Z = 0.8249 at Y = 1) scaled to luminance Y,
 * every other member 0. */
colour Colour_D50(double Y);

/* CIELUV of a sample given by its u'v' and Y, relative to the white's XYZ
 * (CIE 15:2004). The output pointer is not tested. */
uint32_t TransformColour2Luv(CIEUCSColour uv, double Y, colour white, CIELUVColour* Luv);
/* u', v' and Y of a CIELUV colour relative to the white's XYZ. The output
 * pointers are not tested. */
uint32_t TransformLuv2uv(double* u, double* v, double* Y, CIELUVColour Luv, colour white);

namespace local {
namespace LSTAR {
/* Tone curve of n entries in equal steps of CIE L* from the black's lightness
 * to the white's, as luminance normalised to 0 at Yblack and 1 at Ywhite. */
uint32_t getLSTARLut(double* lut, unsigned long n, double Ywhite, double Yblack);
}  // namespace LSTAR
}  // namespace local
#endif

#endif /* TINTWELL_TINTWELL2_H */
