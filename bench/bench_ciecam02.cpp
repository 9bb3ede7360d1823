// CIECAM02 (CIE 159:2004) with the viewing conditions given on each call: the
// library sets them up anew every time, and so do the floor and Little CMS
// (cmsCIECAM02Init, the conversion, cmsCIECAM02Done).
#include <lcms2.h>

#include "bench.h"
#include "families.h"
#include "reference/ciecam02.h"

namespace tw_bench {
namespace {

constexpr double kYb = 20;  // background luminance factor, on the white's Y = 100
constexpr double kLa = 64;  // adapting luminance, cd/m2 (a 200 cd/m2 display, grey world)

double g_d[kN][7];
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

// The floor sets the viewing conditions up anew too.
tw_ref::Result<tw_ref::ViewingConditions> floor_conditions(std::size_t i) {
  return tw_ref::viewing_conditions(xyz_of(in().white100), kYb, kLa, tw_ref::kSurrounds[i % 3]);
}

tw_ref::Result<tw_ref::Appearance> floor_forward(std::size_t i) {
  const auto vc = floor_conditions(i);
  if (vc.core != COLOUR_CORE_SUCCESS) return tw_ref::undefined<tw_ref::Appearance>();
  return tw_ref::success(tw_ref::forward(vc.value, xyz_of(in().xyz100[i])));
}

tw_ref::Result<tw_ref::XYZ> floor_inverse(std::size_t i) {
  const auto vc = floor_conditions(i);
  if (vc.core != COLOUR_CORE_SUCCESS) return tw_ref::undefined<tw_ref::XYZ>();
  const double* jch = in().jch[i];
  return tw_ref::success(tw_ref::inverse(vc.value, jch[0], jch[1], jch[2]));
}

bool same_forward(std::string* why) {
  for (std::size_t i = 0; i < kN; ++i) {
    double o[7] = {};
    const auto f = floor_forward(i);
    const tw_ref::Appearance& a = f.value;
    const uint32_t r = Colour_XYZ2JChQMsH(&o[0], &o[1], &o[2], &o[3], &o[4], &o[5], &o[6],
                                          in().xyz100[i], in().white100, kYb, kLa, surround_of(i));
    if (!same_code(i, r, f, why) || !same_bits(i, {o[0], o[1], o[2], o[3], o[4], o[5], o[6]},
                                               {a.J, a.C, a.h, a.Q, a.M, a.s, a.H}, why)) {
      return false;
    }
  }
  return true;
}

void forward() {
  // The short form computes every correlate too; the floor keeps them.
  add_operation(
      "XYZ2JCh",
      [](std::size_t i) {
        double* o = g_d[i];
        use(Colour_XYZ2JCh(&o[0], &o[1], &o[2], in().xyz100[i], in().white100, kYb, kLa,
                           surround_of(i)));
      },
      [](std::size_t i) {
        const auto r = floor_forward(i);
        const tw_ref::Appearance& a = r.value;
        keep(i, {a.J, a.C, a.h});
        use(a);
        use(r.core);
      },
      same_forward);
  add_operation(
      "XYZ2JChQMsH",
      [](std::size_t i) {
        double* o = g_d[i];
        use(Colour_XYZ2JChQMsH(&o[0], &o[1], &o[2], &o[3], &o[4], &o[5], &o[6], in().xyz100[i],
                               in().white100, kYb, kLa, surround_of(i)));
      },
      [](std::size_t i) {
        const auto r = floor_forward(i);
        const tw_ref::Appearance& a = r.value;
        keep(i, {a.J, a.C, a.h, a.Q, a.M, a.s, a.H});
        use(a);
        use(r.core);
      },
      same_forward);
  add_reference("XYZ2JCh", "lcms", "cmsCIECAM02Init + Forward + Done", [](std::size_t i) {
    const cmsViewingConditions vc = lcms_conditions(i);
    const colour& c = in().xyz100[i];
    const cmsCIEXYZ xyz = {c.X, c.Y, c.Z};
    cmsHANDLE model = cmsCIECAM02Init(nullptr, &vc);
    cmsCIECAM02Forward(model, &xyz, &g_jch[i]);
    cmsCIECAM02Done(model);
  });
}

void inverse() {
  add_operation(
      "JCh2XYZ",
      [](std::size_t i) {
        static colour out[kN];
        const double* jch = in().jch[i];
        use(Colour_JCh2XYZ(&out[i], jch[0], jch[1], jch[2], in().white100, kYb, kLa,
                           surround_of(i)));
      },
      [](std::size_t i) {
        const auto r = floor_inverse(i);
        keep(i, {r.value.X, r.value.Y, r.value.Z});
        use(r.core);
      },
      [](std::string* why) {
        for (std::size_t i = 0; i < kN; ++i) {
          colour o = zeroed();
          const double* jch = in().jch[i];
          const auto f = floor_inverse(i);
          const uint32_t r =
              Colour_JCh2XYZ(&o, jch[0], jch[1], jch[2], in().white100, kYb, kLa, surround_of(i));
          if (!same_code(i, r, f, why) ||
              !same_bits(i, {o.X, o.Y, o.Z}, {f.value.X, f.value.Y, f.value.Z}, why)) {
            return false;
          }
        }
        return true;
      });
  add_reference("JCh2XYZ", "lcms", "cmsCIECAM02Init + Reverse + Done", [](std::size_t i) {
    const cmsViewingConditions vc = lcms_conditions(i);
    const double* jch = in().jch[i];
    const cmsJCh in_jch = {jch[0], jch[1], jch[2]};
    cmsHANDLE model = cmsCIECAM02Init(nullptr, &vc);
    cmsCIECAM02Reverse(model, &in_jch, &g_xyz[i]);
    cmsCIECAM02Done(model);
  });
}

}  // namespace

void register_ciecam02() {
  forward();
  inverse();
}

}  // namespace tw_bench
