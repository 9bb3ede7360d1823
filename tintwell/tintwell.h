// tintwell: core interface (C++).
//
// Outputs come first as pointers, inputs follow as references to const (a few
// by value); the result is a core result. The parameter types are part of the
// exported (mangled) names, so they must not change.
#ifndef TINTWELL_TINTWELL_H
#define TINTWELL_TINTWELL_H

#include <cstdint>

#include "tintwell2.h"

inline constexpr int COLOUR_CORE_SUCCESS = 1;
inline constexpr int COLOUR_CORE_FAILURE = 0;  // returned by no function of this version
inline constexpr int COLOUR_CORE_UNDEFINED = -1;
inline constexpr int COLOUR_CORE_RANGE = -2;

TINTWELL_API uint32_t COLOUR_GetVersion();

// Chromaticity and Yxy
TINTWELL_API int COLOUR_XYZ2xy(double* x, double* y, double X, double Y, double Z);
TINTWELL_API int COLOUR_Yxy2XZ(double* X, double* Z, double Y, double x, double y);
TINTWELL_API int COLOUR_JuddVosCorrection(double* xc, double* yc, const double& x, const double& y);

// CIELAB
TINTWELL_API int COLOUR_XYZ2Lab(double* L, double* a, double* b, double* C, double* h,
                                const double& X, const double& Y, const double& Z, const double& Xn,
                                const double& Yn, const double& Zn);
TINTWELL_API int COLOUR_Lab2XYZ(double* X, double* Y, double* Z, const double& L, const double& a,
                                const double& b, const double& Xn, const double& Yn,
                                const double& Zn);

// CIECAM02
TINTWELL_API int COLOUR_XYZ2JCh(double* J, double* C, double* h, const double& X, const double& Y,
                                const double& Z, const double& Xw, const double& Yw,
                                const double& Zw, const double& Yb, const double& La,
                                const ciecam02_surround& surround);
TINTWELL_API int COLOUR_JCh2XYZ(double* X, double* Y, double* Z, const double& J, const double& C,
                                const double& h, const double& Xw, const double& Yw,
                                const double& Zw, const double& Yb, const double& La,
                                const ciecam02_surround& surround);
TINTWELL_API int COLOUR_XYZ2JChQMsH(double* J, double* C, double* h, double* Q, double* M,
                                    double* s, double* H, const double& X, const double& Y,
                                    const double& Z, const double& Xw, const double& Yw,
                                    const double& Zw, const double& Yb, const double& La,
                                    const ciecam02_surround& surround);

// Colour differences
TINTWELL_API int COLOUR_cieDeltaE(double* dE, double* dL, double* dC, double* dH, double X1,
                                  double Y1, double Z1, double X2, double Y2, double Z2,
                                  const double& Xn, const double& Yn, const double& Zn);
TINTWELL_API int COLOUR_cieDeltaE94(double* dE94, double X1, double Y1, double Z1, double X2,
                                    double Y2, double Z2, const double& Xn, const double& Yn,
                                    const double& Zn, const double& kL, const double& kC,
                                    const double& kH);
TINTWELL_API int COLOUR_cieDeltaE2000(double* dE2000, double X1, double Y1, double Z1, double X2,
                                      double Y2, double Z2, const double& Xn, const double& Yn,
                                      const double& Zn);

// Colour temperature
TINTWELL_API int COLOUR_tmp2xy(double* x, double* y, const double& T);
TINTWELL_API int COLOUR_xy2tmp(double* t, const double& x, const double& y);

// RGB/XYZ matrix handles
TINTWELL_API int COLOUR_Get_hMatrix(void** h, const direction& dir, const double& xr,
                                    const double& yr, const double& xg, const double& yg,
                                    const double& xb, const double& yb, const double& xw,
                                    const double& yw);
TINTWELL_API int COLOUR_Normalize_hMatrix(void** h);
TINTWELL_API int COLOUR_Get_hMultiMatrix(void** h, void* const& first, void* const& second);
TINTWELL_API int COLOUR_Get_MatrixValue(double* d, void* const& h, const int& row, const int& col);
TINTWELL_API int COLOUR_Release_hMatrix(void** h);
TINTWELL_API int COLOUR_ConvUsingMatrix(double* vo1, double* vo2, double* vo3, void* const& h,
                                        const double& vi1, const double& vi2, const double& vi3);

#ifdef TINTWELL_INTERNAL
// Routines internal to the library (hidden; reachable from white-box tests).

// f(v / vn) of the CIELAB companding function; UNDEFINED (and *d = 0) when vn is 0.
int XYZ2Lab_f(double* d, const double& v, const double& vn);

// Steps of the CIEDE2000 formula (CIE 142-2001; Sharma, Wu and Dalal 2005). Angles
// in degrees; every degree/radian conversion uses pi = 3.1415926535.
namespace dE2k {
double Chroma(double a, double b);
void culcC(double a1, double b1, double a2, double b2, double* a1p, double* a2p, double* C1p,
           double* C2p);
double Degree(double radian);
double Radian(double degree);
void culch(double a1p, double a2p, double b1, double b2, double* h1p, double* h2p);
void culcDeltah(double h1p, double h2p, double C1p, double C2p, double* dhp);
double culcMeanh(double h1p, double h2p, double C1p, double C2p);
// The whole formula on two CIELAB colours, kL = kC = kH = 1.
double DeltaE00(double L1, double a1, double b1, double L2, double a2, double b2);
}  // namespace dE2k

// F, c and Nc of a CIECAM02 surround; writes nothing for an unrecognised one.
// Returns SUCCESS in every case.
int XYZ2JCh_Surround(double* f, double* c, double* nc, const ciecam02_surround& surround);

namespace local {
namespace planck {
// Spectral radiant exitance (W m^-3) of a Planckian radiator in air at the
// wavelength (metres) and temperature (kelvin).
double s(const double& wavelength, const double& T);
// Chromaticity of a Planckian radiator against the CIE 1931 2-degree observer.
void t2xy(double* x, double* y, const double& T);
// Stores t truncated toward zero as a signed long's bit pattern; a NaN or a
// value outside long's range stores 0 and returns false.
bool truncate_to_tmp(unsigned long* tmp, const double& t);
}  // namespace planck
}  // namespace local
#endif

#endif  // TINTWELL_TINTWELL_H
