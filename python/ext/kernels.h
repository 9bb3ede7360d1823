// Element kernels of the Python extension. Each one takes the inputs of one
// element as consecutive doubles, packs them into the library's records, calls
// one public C function and unpacks what it wrote; its result code is the
// element's. The engine (engine.h) gathers the inputs from NumPy arrays; the
// benchmark's C loop calls the same kernels on packed arrays.
//
// A kernel describes itself: `function` is the C function it calls (named in
// error messages), `inputs` the number of doubles of each operand (1 for a
// scalar operand), `outputs` the doubles it writes, `cost_ns` a rough time per
// element that only sets how finely the work is split over threads.
#ifndef TINTWELL_PYTHON_KERNELS_H
#define TINTWELL_PYTHON_KERNELS_H

#include <cmath>
#include <cstdint>

#include "tintwell/tintwell2.h"

namespace tw_py {

// What stays the same for every element of one call.
struct Context {
  ciecam02_surround surround = ciecam02_average;
  void* matrix = nullptr;
};

inline colour xyz(const double* v) {
  colour c{};
  c.X = v[0];
  c.Y = v[1];
  c.Z = v[2];
  return c;
}

inline colour xy(const double* v) {
  colour c{};
  c.x = v[0];
  c.y = v[1];
  return c;
}

inline colour yxy(const double* v) {
  colour c{};
  c.Y = v[0];
  c.x = v[1];
  c.y = v[2];
  return c;
}

inline colour lab(const double* v) {
  colour c{};
  c.L = v[0];
  c.a = v[1];
  c.b = v[2];
  return c;
}

inline void put_xyz(const colour& c, double* o) {
  o[0] = c.X;
  o[1] = c.Y;
  o[2] = c.Z;
}

inline void put_xy(const colour& c, double* o) {
  o[0] = c.x;
  o[1] = c.y;
}

inline void put_luv(const CIELUVColour& c, double* o) {
  o[0] = c.L;
  o[1] = c.u;
  o[2] = c.v;
}

// The CIE hue angle h_ab = atan2(b*, a*) in degrees, 0 <= h_ab < 360 (CIE
// 15:2004, 8.2.1.2). The library's record holds the one-argument arctangent in
// radians instead; this is the angle users plot and sort by.
inline double hue_degrees(double a, double b) {
  double h = std::atan2(b, a) * (180.0 / 3.141592653589793);
  if (h < 0.0) h += 360.0;
  if (h >= 360.0) h = 0.0;  // a hue a hair below 0 rounds to 360 when wrapped
  return h;
}

// Chromaticity and Yxy

struct XYZ2xy {
  static constexpr const char* function = "Colour_XYZ2xy";
  static constexpr int inputs[] = {3};
  static constexpr int outputs = 2;
  static constexpr double cost_ns = 5;
  static uint32_t run(const Context&, const double* v, double* o) {
    colour r{};
    const uint32_t code = Colour_XYZ2xy(&r, xyz(v));
    put_xy(r, o);
    return code;
  }
};

struct XYZ2Yxy {
  static constexpr const char* function = "Colour_XYZ2Yxy_UsingOneStruct";
  static constexpr int inputs[] = {3};
  static constexpr int outputs = 3;
  static constexpr double cost_ns = 5;
  static uint32_t run(const Context&, const double* v, double* o) {
    colour c = xyz(v);
    const uint32_t code = Colour_XYZ2Yxy_UsingOneStruct(&c);
    o[0] = c.Y;
    put_xy(c, o + 1);
    return code;
  }
};

struct Yxy2XYZ {
  static constexpr const char* function = "Colour_Yxy2XYZ";
  static constexpr int inputs[] = {3};
  static constexpr int outputs = 3;
  static constexpr double cost_ns = 8;
  static uint32_t run(const Context&, const double* v, double* o) {
    colour r{};
    const uint32_t code = Colour_Yxy2XYZ(&r, yxy(v));
    put_xyz(r, o);
    return code;
  }
};

struct JuddVos {
  static constexpr const char* function = "Colour_JuddVosCorrection";
  static constexpr int inputs[] = {2};
  static constexpr int outputs = 2;
  static constexpr double cost_ns = 6;
  static uint32_t run(const Context&, const double* v, double* o) {
    colour r{};
    const uint32_t code = Colour_JuddVosCorrection(&r, xy(v));
    put_xy(r, o);
    return code;
  }
};

// CIELAB

struct XYZ2Lab {
  static constexpr const char* function = "Colour_XYZ2Lab";
  static constexpr int inputs[] = {3, 3};
  static constexpr int outputs = 3;
  static constexpr double cost_ns = 100;
  static uint32_t run(const Context&, const double* v, double* o) {
    colour r{};
    const uint32_t code = Colour_XYZ2Lab(&r, xyz(v), xyz(v + 3));
    o[0] = r.L;
    o[1] = r.a;
    o[2] = r.b;
    return code;
  }
};

// L*, C*ab and the CIE hue angle in degrees, from the library's L*, C*ab, a*, b*.
struct XYZ2LCHab {
  static constexpr const char* function = "Colour_XYZ2Lab";
  static constexpr int inputs[] = {3, 3};
  static constexpr int outputs = 3;
  static constexpr double cost_ns = 120;
  static uint32_t run(const Context&, const double* v, double* o) {
    colour r{};
    const uint32_t code = Colour_XYZ2Lab(&r, xyz(v), xyz(v + 3));
    o[0] = r.L;
    o[1] = r.Cab;
    o[2] = hue_degrees(r.a, r.b);
    return code;
  }
};

// The record's own hue member: radians, one-argument arctangent of b*/a*.
struct XYZ2habLibraryRad {
  static constexpr const char* function = "Colour_XYZ2Lab";
  static constexpr int inputs[] = {3, 3};
  static constexpr int outputs = 1;
  static constexpr double cost_ns = 100;
  static uint32_t run(const Context&, const double* v, double* o) {
    colour r{};
    const uint32_t code = Colour_XYZ2Lab(&r, xyz(v), xyz(v + 3));
    o[0] = r.hab;
    return code;
  }
};

struct Lab2XYZ {
  static constexpr const char* function = "Colour_Lab2XYZ";
  static constexpr int inputs[] = {3, 3};
  static constexpr int outputs = 3;
  static constexpr double cost_ns = 60;
  static uint32_t run(const Context&, const double* v, double* o) {
    colour r{};
    const uint32_t code = Colour_Lab2XYZ(&r, lab(v), xyz(v + 3));
    put_xyz(r, o);
    return code;
  }
};

// CIE 1976 UCS and CIELUV

struct XYZ2uv {
  static constexpr const char* function = "Colour_XYZ2uv_CIE1976";
  static constexpr int inputs[] = {3};
  static constexpr int outputs = 2;
  static constexpr double cost_ns = 5;
  static uint32_t run(const Context&, const double* v, double* o) {
    CIEUCSColour r{};
    const uint32_t code = Colour_XYZ2uv_CIE1976(&r, xyz(v));
    o[0] = r.u;
    o[1] = r.v;
    return code;
  }
};

struct xy2uv {
  static constexpr const char* function = "Colour_xy2uv_CIE1976";
  static constexpr int inputs[] = {2};
  static constexpr int outputs = 2;
  static constexpr double cost_ns = 5;
  static uint32_t run(const Context&, const double* v, double* o) {
    CIEUCSColour r{};
    const uint32_t code = Colour_xy2uv_CIE1976(&r, xy(v));
    o[0] = r.u;
    o[1] = r.v;
    return code;
  }
};

struct uv2xy {
  static constexpr const char* function = "Colour_uv2xy_CIE1976";
  static constexpr int inputs[] = {2};
  static constexpr int outputs = 2;
  static constexpr double cost_ns = 5;
  static uint32_t run(const Context&, const double* v, double* o) {
    colour r{};
    const uint32_t code = Colour_uv2xy_CIE1976(&r, CIEUCSColour{v[0], v[1]});
    put_xy(r, o);
    return code;
  }
};

struct XYZ2Luv {
  static constexpr const char* function = "Colour_XYZ2Luv";
  static constexpr int inputs[] = {3, 3};
  static constexpr int outputs = 3;
  static constexpr double cost_ns = 35;
  static uint32_t run(const Context&, const double* v, double* o) {
    CIELUVColour r{};
    const uint32_t code = Colour_XYZ2Luv(&r, xyz(v), xyz(v + 3));
    put_luv(r, o);
    return code;
  }
};

struct Yxy2Luv {
  static constexpr const char* function = "Colour_Yxy2Luv";
  static constexpr int inputs[] = {3, 3};
  static constexpr int outputs = 3;
  static constexpr double cost_ns = 35;
  static uint32_t run(const Context&, const double* v, double* o) {
    CIELUVColour r{};
    const uint32_t code = Colour_Yxy2Luv(&r, yxy(v), xyz(v + 3));
    put_luv(r, o);
    return code;
  }
};

struct Luv2XYZ {
  static constexpr const char* function = "Colour_Luv2XYZ";
  static constexpr int inputs[] = {3, 3};
  static constexpr int outputs = 3;
  static constexpr double cost_ns = 35;
  static uint32_t run(const Context&, const double* v, double* o) {
    colour r{};
    const uint32_t code = Colour_Luv2XYZ(&r, CIELUVColour{v[0], v[1], v[2]}, xyz(v + 3));
    put_xyz(r, o);
    return code;
  }
};

struct Luv2Yxy {
  static constexpr const char* function = "Colour_Luv2Yxy";
  static constexpr int inputs[] = {3, 3};
  static constexpr int outputs = 3;
  static constexpr double cost_ns = 35;
  static uint32_t run(const Context&, const double* v, double* o) {
    colour r{};
    const uint32_t code = Colour_Luv2Yxy(&r, CIELUVColour{v[0], v[1], v[2]}, xyz(v + 3));
    o[0] = r.Y;
    put_xy(r, o + 1);
    return code;
  }
};

// CIECAM02: the sample (or J, C, h), the white, L_A, Y_b. The library takes
// Y_b before L_A.

struct XYZ2CIECAM02 {
  static constexpr const char* function = "Colour_XYZ2JChQMsH";
  static constexpr int inputs[] = {3, 3, 1, 1};
  static constexpr int outputs = 7;
  static constexpr double cost_ns = 600;
  static uint32_t run(const Context& ctx, const double* v, double* o) {
    return Colour_XYZ2JChQMsH(o, o + 1, o + 2, o + 3, o + 4, o + 5, o + 6, xyz(v), xyz(v + 3),
                              v[7], v[6], ctx.surround);
  }
};

struct XYZ2JCh {
  static constexpr const char* function = "Colour_XYZ2JCh";
  static constexpr int inputs[] = {3, 3, 1, 1};
  static constexpr int outputs = 3;
  static constexpr double cost_ns = 600;
  static uint32_t run(const Context& ctx, const double* v, double* o) {
    return Colour_XYZ2JCh(o, o + 1, o + 2, xyz(v), xyz(v + 3), v[7], v[6], ctx.surround);
  }
};

struct CIECAM022XYZ {
  static constexpr const char* function = "Colour_JCh2XYZ";
  static constexpr int inputs[] = {3, 3, 1, 1};
  static constexpr int outputs = 3;
  static constexpr double cost_ns = 600;
  static uint32_t run(const Context& ctx, const double* v, double* o) {
    colour r{};
    const uint32_t code =
        Colour_JCh2XYZ(&r, v[0], v[1], v[2], xyz(v + 3), v[7], v[6], ctx.surround);
    put_xyz(r, o);
    return code;
  }
};

// Colour differences: first colour, second colour, white.

struct DeltaE1976 {
  static constexpr const char* function = "Colour_cieDeltaE";
  static constexpr int inputs[] = {3, 3, 3};
  static constexpr int outputs = 4;
  static constexpr double cost_ns = 200;
  static uint32_t run(const Context&, const double* v, double* o) {
    return Colour_cieDeltaE(o, o + 1, o + 2, o + 3, xyz(v), xyz(v + 3), xyz(v + 6));
  }
};

struct DeltaE1994 {
  static constexpr const char* function = "Colour_cieDeltaE94";
  static constexpr int inputs[] = {3, 3, 3, 1, 1, 1};
  static constexpr int outputs = 1;
  static constexpr double cost_ns = 200;
  static uint32_t run(const Context&, const double* v, double* o) {
    return Colour_cieDeltaE94(o, xyz(v), xyz(v + 3), xyz(v + 6), v[9], v[10], v[11]);
  }
};

struct DeltaE2000 {
  static constexpr const char* function = "Colour_cieDeltaE2000";
  static constexpr int inputs[] = {3, 3, 3};
  static constexpr int outputs = 1;
  static constexpr double cost_ns = 300;
  static uint32_t run(const Context&, const double* v, double* o) {
    return Colour_cieDeltaE2000(o, xyz(v), xyz(v + 3), xyz(v + 6));
  }
};

struct DeltaEuv {
  static constexpr const char* function = "Colour_CIEDeltaEuv";
  static constexpr int inputs[] = {3, 3, 3};
  static constexpr int outputs = 1;
  static constexpr double cost_ns = 70;
  static uint32_t run(const Context&, const double* v, double* o) {
    return Colour_CIEDeltaEuv(o, xyz(v), xyz(v + 3), xyz(v + 6));
  }
};

// Colour temperature. The temperature is a whole number of kelvins that fits
// the record's `tmp` (the caller checks); the CCT comes back as the signed
// value the library truncated it to (it keeps a negative one as its two's
// complement pattern).

struct Tmp2xy {
  static constexpr const char* function = "Colour_tmp2xy";
  static constexpr int inputs[] = {1};
  static constexpr int outputs = 2;
  static constexpr double cost_ns = 50;
  static uint32_t run(const Context&, const double* v, double* o) {
    colour t{};
    t.tmp = static_cast<unsigned long>(v[0]);
    colour r{};
    const uint32_t code = Colour_tmp2xy(&r, t);
    put_xy(r, o);
    return code;
  }
};

struct xy2Tmp {
  static constexpr const char* function = "Colour_xy2tmp";
  static constexpr int inputs[] = {2};
  static constexpr int outputs = 1;
  static constexpr double cost_ns = 12;
  static uint32_t run(const Context&, const double* v, double* o) {
    colour r{};
    const uint32_t code = Colour_xy2tmp(&r, xy(v));
    o[0] = static_cast<double>(static_cast<long>(r.tmp));
    return code;
  }
};

// RGB/XYZ matrices: the handle is the call's.

struct ConvUsingMatrix {
  static constexpr const char* function = "Colour_ConvUsingMatrix";
  static constexpr int inputs[] = {3};
  static constexpr int outputs = 3;
  static constexpr double cost_ns = 10;
  static uint32_t run(const Context& ctx, const double* v, double* o) {
    return Colour_ConvUsingMatrix(o, o + 1, o + 2, ctx.matrix, v[0], v[1], v[2]);
  }
};

// Calls f.template operator()<K>(name) for every kernel but the matrix one,
// which needs a handle and is reached through the matrix class.
template <class F>
void for_each_kernel(F&& f) {
  f.template operator()<XYZ2xy>("XYZ2xy");
  f.template operator()<XYZ2Yxy>("XYZ2Yxy");
  f.template operator()<Yxy2XYZ>("Yxy2XYZ");
  f.template operator()<JuddVos>("JuddVos");
  f.template operator()<XYZ2Lab>("XYZ2Lab");
  f.template operator()<XYZ2LCHab>("XYZ2LCHab");
  f.template operator()<XYZ2habLibraryRad>("XYZ2habLibraryRad");
  f.template operator()<Lab2XYZ>("Lab2XYZ");
  f.template operator()<XYZ2uv>("XYZ2uv");
  f.template operator()<xy2uv>("xy2uv");
  f.template operator()<uv2xy>("uv2xy");
  f.template operator()<XYZ2Luv>("XYZ2Luv");
  f.template operator()<Yxy2Luv>("Yxy2Luv");
  f.template operator()<Luv2XYZ>("Luv2XYZ");
  f.template operator()<Luv2Yxy>("Luv2Yxy");
  f.template operator()<XYZ2CIECAM02>("XYZ2CIECAM02");
  f.template operator()<XYZ2JCh>("XYZ2JCh");
  f.template operator()<CIECAM022XYZ>("CIECAM022XYZ");
  f.template operator()<DeltaE1976>("DeltaE1976");
  f.template operator()<DeltaE1994>("DeltaE1994");
  f.template operator()<DeltaE2000>("DeltaE2000");
  f.template operator()<DeltaEuv>("DeltaEuv");
  f.template operator()<Tmp2xy>("Tmp2xy");
  f.template operator()<xy2Tmp>("xy2Tmp");
}

}  // namespace tw_py

#endif  // TINTWELL_PYTHON_KERNELS_H
