// CIELAB: XYZ -> L*a*b* with C*ab and hue, and back.
#include <lcms2.h>

#include "bench.h"
#include "families.h"
#include "reference/cielab.h"

namespace tw_bench {
namespace {

colour g_out[kN];
cmsCIELCh g_lch[kN];
cmsCIEXYZ g_xyz[kN];

const Inputs& in() {
  return inputs();
}

void xyz2lab() {
  add_operation(
      "XYZ2Lab", [](std::size_t i) { use(Colour_XYZ2Lab(&g_out[i], in().xyz[i], in().white)); },
      [](std::size_t i) {
        const auto r = tw_ref::xyz2lab(xyz_of(in().xyz[i]), xyz_of(in().white));
        const tw_ref::Lab& l = r.value;
        keep(i, {l.L, l.a, l.b, l.C, l.h});
        use(r.core);
      },
      [](std::string* why) {
        for (std::size_t i = 0; i < kN; ++i) {
          colour o = zeroed();
          const colour &c = in().xyz[i], &w = in().white;
          const auto f = tw_ref::xyz2lab(xyz_of(c), xyz_of(w));
          const tw_ref::Lab& l = f.value;
          if (!same_code(i, Colour_XYZ2Lab(&o, c, w), f, why) ||
              !same_bits(i, {o.L, o.a, o.b, o.Cab, o.hab}, {l.L, l.a, l.b, l.C, l.h}, why)) {
            return false;
          }
        }
        return true;
      });
  // Equal work: L*, a*, b*, then C*ab and the hue angle.
  add_reference("XYZ2Lab", "lcms", "cmsXYZ2Lab + cmsLab2LCh", [](std::size_t i) {
    const colour& c = in().xyz[i];
    const cmsCIEXYZ white = {in().white.X, in().white.Y, in().white.Z};
    const cmsCIEXYZ xyz = {c.X, c.Y, c.Z};
    cmsCIELab lab;
    cmsXYZ2Lab(&white, &lab, &xyz);
    cmsLab2LCh(&g_lch[i], &lab);
  });
}

void lab2xyz() {
  add_operation(
      "Lab2XYZ", [](std::size_t i) { use(Colour_Lab2XYZ(&g_out[i], in().lab[i], in().white)); },
      [](std::size_t i) {
        const colour& c = in().lab[i];
        const auto r = tw_ref::lab2xyz(c.L, c.a, c.b, xyz_of(in().white));
        keep(i, {r.value.X, r.value.Y, r.value.Z});
        use(r.core);
      },
      [](std::string* why) {
        for (std::size_t i = 0; i < kN; ++i) {
          colour o = zeroed();
          const colour &c = in().lab[i], &w = in().white;
          const auto f = tw_ref::lab2xyz(c.L, c.a, c.b, xyz_of(w));
          if (!same_code(i, Colour_Lab2XYZ(&o, c, w), f, why) ||
              !same_bits(i, {o.X, o.Y, o.Z}, {f.value.X, f.value.Y, f.value.Z}, why)) {
            return false;
          }
        }
        return true;
      });
  add_reference("Lab2XYZ", "lcms", "cmsLab2XYZ", [](std::size_t i) {
    const colour& c = in().lab[i];
    const cmsCIEXYZ white = {in().white.X, in().white.Y, in().white.Z};
    const cmsCIELab lab = {c.L, c.a, c.b};
    cmsLab2XYZ(&white, &g_xyz[i], &lab);
  });
}

}  // namespace

void register_lab() {
  xyz2lab();
  lab2xyz();
}

}  // namespace tw_bench
