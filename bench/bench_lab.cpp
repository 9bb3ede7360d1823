// CIELAB: XYZ -> L*a*b* with C*ab and hue, and back.
#include <lcms2.h>

#include "bench.h"
#include "families.h"
#include "tintwell/tintwell.h"

namespace tw_bench {
namespace {

colour g_out[kN];
double g_d[kN][5];
cmsCIELCh g_lch[kN];
cmsCIEXYZ g_xyz[kN];

const Inputs& in() {
  return inputs();
}

void xyz2lab() {
  add("XYZ2Lab", "tintwell",
      [](std::size_t i) { use(Colour_XYZ2Lab(&g_out[i], in().xyz[i], in().white)); });
  add("COLOUR_XYZ2Lab", "tintwell", [](std::size_t i) {
    const colour& c = in().xyz[i];
    const colour& w = in().white;
    double* o = g_d[i];
    use(COLOUR_XYZ2Lab(&o[0], &o[1], &o[2], &o[3], &o[4], c.X, c.Y, c.Z, w.X, w.Y, w.Z));
  });
  const auto flr = [](std::size_t i) {
    const colour& c = in().xyz[i];
    const colour& w = in().white;
    store<5>(i, tw_floor::xyz2lab(c.X, c.Y, c.Z, w.X, w.Y, w.Z));
  };
  add("XYZ2Lab", "floor", flr);
  add("COLOUR_XYZ2Lab", "floor", flr);
  // Equal work: L*, a*, b*, then C*ab and the hue angle.
  add("XYZ2Lab", "lcms", [](std::size_t i) {
    const colour& c = in().xyz[i];
    const cmsCIEXYZ white = {in().white.X, in().white.Y, in().white.Z};
    const cmsCIEXYZ xyz = {c.X, c.Y, c.Z};
    cmsCIELab lab;
    cmsXYZ2Lab(&white, &lab, &xyz);
    cmsLab2LCh(&g_lch[i], &lab);
  });
  add_check("XYZ2Lab", [](std::string* why) {
    for (std::size_t i = 0; i < kN; ++i) {
      colour o = zeroed();
      const colour& c = in().xyz[i];
      const colour& w = in().white;
      const auto f = tw_floor::xyz2lab(c.X, c.Y, c.Z, w.X, w.Y, w.Z);
      if (!same_code(i, Colour_XYZ2Lab(&o, c, w), f.rc, why)) return false;
      if (!same_bits(i, {o.L, o.a, o.b, o.Cab, o.hab}, {f.v[0], f.v[1], f.v[2], f.v[3], f.v[4]},
                     why)) {
        return false;
      }
    }
    return true;
  });
}

void lab2xyz() {
  add("Lab2XYZ", "tintwell",
      [](std::size_t i) { use(Colour_Lab2XYZ(&g_out[i], in().lab[i], in().white)); });
  add("COLOUR_Lab2XYZ", "tintwell", [](std::size_t i) {
    const colour& c = in().lab[i];
    const colour& w = in().white;
    double* o = g_d[i];
    use(COLOUR_Lab2XYZ(&o[0], &o[1], &o[2], c.L, c.a, c.b, w.X, w.Y, w.Z));
  });
  const auto flr = [](std::size_t i) {
    const colour& c = in().lab[i];
    const colour& w = in().white;
    store<3>(i, tw_floor::lab2xyz(c.L, c.a, c.b, w.X, w.Y, w.Z));
  };
  add("Lab2XYZ", "floor", flr);
  add("COLOUR_Lab2XYZ", "floor", flr);
  add("Lab2XYZ", "lcms", [](std::size_t i) {
    const colour& c = in().lab[i];
    const cmsCIEXYZ white = {in().white.X, in().white.Y, in().white.Z};
    const cmsCIELab lab = {c.L, c.a, c.b};
    cmsLab2XYZ(&white, &g_xyz[i], &lab);
  });
  add_check("Lab2XYZ", [](std::string* why) {
    for (std::size_t i = 0; i < kN; ++i) {
      colour o = zeroed();
      const colour& c = in().lab[i];
      const colour& w = in().white;
      const auto f = tw_floor::lab2xyz(c.L, c.a, c.b, w.X, w.Y, w.Z);
      if (!same_code(i, Colour_Lab2XYZ(&o, c, w), f.rc, why)) return false;
      if (!same_bits(i, {o.X, o.Y, o.Z}, {f.v[0], f.v[1], f.v[2]}, why)) return false;
    }
    return true;
  });
}

}  // namespace

void register_lab() {
  xyz2lab();
  lab2xyz();
}

}  // namespace tw_bench
