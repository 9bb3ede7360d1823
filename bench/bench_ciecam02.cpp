// CIECAM02 (CIE 159:2004) with the viewing conditions given on each call: the
// library sets them up anew every time, and so do the floor and Little CMS
// (cmsCIECAM02Init, the conversion, cmsCIECAM02Done).
#include <lcms2.h>

#include "bench.h"
#include "families.h"
#include "tintwell/tintwell.h"

namespace tw_bench {
namespace {

constexpr double kYb = 20;  // background luminance factor, on the white's Y = 100
constexpr double kLa = 64;  // adapting luminance, cd/m2 (a 200 cd/m2 display, grey world)

double g_d[kN][7];
double g_cart[kN][6];
cmsJCh g_jch[kN];
cmsCIEXYZ g_xyz[kN];

const Inputs& in() {
  return inputs();
}

// The three surrounds in turn; Little CMS numbers them from 1.
ciecam02_surround surround_of(std::size_t i) {
  return static_cast<ciecam02_surround>(i % 3);
}

cmsViewingConditions lcms_conditions(std::size_t i) {
  const colour& w = in().white100;
  cmsViewingConditions vc;
  vc.whitePoint = {w.X, w.Y, w.Z};
  vc.Yb = kYb;
  vc.La = kLa;
  vc.surround = static_cast<cmsUInt32Number>(AVG_SURROUND + i % 3);
  vc.D_value = D_CALCULATE;
  return vc;
}

tw_floor::Out floor_forward(std::size_t i) {
  const colour& w = in().white100;
  const colour& c = in().xyz100[i];
  const double* s = tw_floor::kSurround[i % 3];
  tw_floor::Cam m;
  if (!tw_floor::cam_setup(&m, w.X, w.Y, w.Z, kYb, kLa, s[0], s[1], s[2])) return {{}, -1};
  return tw_floor::cam_forward(m, c.X, c.Y, c.Z, g_cart[i]);
}

tw_floor::Out floor_inverse(std::size_t i) {
  const colour& w = in().white100;
  const double* jch = in().jch[i];
  const double* s = tw_floor::kSurround[i % 3];
  tw_floor::Cam m;
  if (!tw_floor::cam_setup(&m, w.X, w.Y, w.Z, kYb, kLa, s[0], s[1], s[2])) return {{}, -1};
  return tw_floor::cam_inverse(m, jch[0], jch[1], jch[2]);
}

void forward() {
  add("XYZ2JCh", "tintwell", [](std::size_t i) {
    double* o = g_d[i];
    use(Colour_XYZ2JCh(&o[0], &o[1], &o[2], in().xyz100[i], in().white100, kYb, kLa,
                       surround_of(i)));
  });
  add("COLOUR_XYZ2JCh", "tintwell", [](std::size_t i) {
    const colour &c = in().xyz100[i], &w = in().white100;
    const ciecam02_surround s = surround_of(i);
    double* o = g_d[i];
    use(COLOUR_XYZ2JCh(&o[0], &o[1], &o[2], c.X, c.Y, c.Z, w.X, w.Y, w.Z, kYb, kLa, s));
  });
  add("XYZ2JChQMsH", "tintwell", [](std::size_t i) {
    double* o = g_d[i];
    use(Colour_XYZ2JChQMsH(&o[0], &o[1], &o[2], &o[3], &o[4], &o[5], &o[6], in().xyz100[i],
                           in().white100, kYb, kLa, surround_of(i)));
  });
  add("COLOUR_XYZ2JChQMsH", "tintwell", [](std::size_t i) {
    const colour &c = in().xyz100[i], &w = in().white100;
    const ciecam02_surround s = surround_of(i);
    double* o = g_d[i];
    use(COLOUR_XYZ2JChQMsH(&o[0], &o[1], &o[2], &o[3], &o[4], &o[5], &o[6], c.X, c.Y, c.Z, w.X, w.Y,
                           w.Z, kYb, kLa, s));
  });
  const auto flr3 = [](std::size_t i) { store<3>(i, floor_forward(i)); };
  const auto flr7 = [](std::size_t i) { store<7>(i, floor_forward(i)); };
  add("XYZ2JCh", "floor", flr3);
  add("COLOUR_XYZ2JCh", "floor", flr3);
  add("XYZ2JChQMsH", "floor", flr7);
  add("COLOUR_XYZ2JChQMsH", "floor", flr7);
  add("XYZ2JCh", "lcms", [](std::size_t i) {
    const cmsViewingConditions vc = lcms_conditions(i);
    const colour& c = in().xyz100[i];
    const cmsCIEXYZ xyz = {c.X, c.Y, c.Z};
    cmsHANDLE model = cmsCIECAM02Init(nullptr, &vc);
    cmsCIECAM02Forward(model, &xyz, &g_jch[i]);
    cmsCIECAM02Done(model);
  });
  add_check("XYZ2JChQMsH", [](std::string* why) {
    for (std::size_t i = 0; i < kN; ++i) {
      double o[7] = {};
      const auto f = floor_forward(i);
      const uint32_t r =
          Colour_XYZ2JChQMsH(&o[0], &o[1], &o[2], &o[3], &o[4], &o[5], &o[6], in().xyz100[i],
                             in().white100, kYb, kLa, surround_of(i));
      if (!same_code(i, r, f.rc, why) ||
          !same_bits(i, {o[0], o[1], o[2], o[3], o[4], o[5], o[6]},
                     {f.v[0], f.v[1], f.v[2], f.v[3], f.v[4], f.v[5], f.v[6]}, why)) {
        return false;
      }
    }
    return true;
  });
}

void inverse() {
  add("JCh2XYZ", "tintwell", [](std::size_t i) {
    static colour out[kN];
    const double* jch = in().jch[i];
    use(Colour_JCh2XYZ(&out[i], jch[0], jch[1], jch[2], in().white100, kYb, kLa, surround_of(i)));
  });
  add("COLOUR_JCh2XYZ", "tintwell", [](std::size_t i) {
    const double* jch = in().jch[i];
    const colour& w = in().white100;
    const ciecam02_surround s = surround_of(i);
    double* o = g_d[i];
    use(COLOUR_JCh2XYZ(&o[0], &o[1], &o[2], jch[0], jch[1], jch[2], w.X, w.Y, w.Z, kYb, kLa, s));
  });
  const auto flr = [](std::size_t i) { store<3>(i, floor_inverse(i)); };
  add("JCh2XYZ", "floor", flr);
  add("COLOUR_JCh2XYZ", "floor", flr);
  add("JCh2XYZ", "lcms", [](std::size_t i) {
    const cmsViewingConditions vc = lcms_conditions(i);
    const double* jch = in().jch[i];
    const cmsJCh in_jch = {jch[0], jch[1], jch[2]};
    cmsHANDLE model = cmsCIECAM02Init(nullptr, &vc);
    cmsCIECAM02Reverse(model, &in_jch, &g_xyz[i]);
    cmsCIECAM02Done(model);
  });
  add_check("JCh2XYZ", [](std::string* why) {
    for (std::size_t i = 0; i < kN; ++i) {
      colour o = zeroed();
      const double* jch = in().jch[i];
      const auto f = floor_inverse(i);
      const uint32_t r =
          Colour_JCh2XYZ(&o, jch[0], jch[1], jch[2], in().white100, kYb, kLa, surround_of(i));
      if (!same_code(i, r, f.rc, why) ||
          !same_bits(i, {o.X, o.Y, o.Z}, {f.v[0], f.v[1], f.v[2]}, why)) {
        return false;
      }
    }
    return true;
  });
}

}  // namespace

void register_ciecam02() {
  forward();
  inverse();
}

}  // namespace tw_bench
