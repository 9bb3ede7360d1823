// Colour temperature: the CIE daylight locus, the Planckian locus and
// McCamy's correlated colour temperature.
#include <lcms2.h>

#include "bench.h"
#include "families.h"
#include "reference/temperature.h"
#include "tintwell/tintwell.h"

namespace tw_bench {
namespace {

colour g_out[kN];
double g_d[kN][2];
cmsCIExyY g_xyY[kN];

const Inputs& in() {
  return inputs();
}

double kelvin(const colour& c) {
  return static_cast<double>(c.tmp);
}

// tmp2xy on one input set (daylight or Planckian temperatures): the public
// form, and its floor, the reference model (for the Planckian branch the bare
// loop over the 401 wavelengths of the observer).
template <const colour* (*Set)()>
void tmp2xy(const char* op) {
  add_operation(
      op, [](std::size_t i) { use(Colour_tmp2xy(&g_out[i], Set()[i])); },
      [](std::size_t i) {
        const auto r = tw_ref::tmp2xy(kelvin(Set()[i]));
        keep(i, {r.value.x, r.value.y});
        use(r.core);
      },
      [](std::string* why) {
        for (std::size_t i = 0; i < kN; ++i) {
          colour o = zeroed();
          const auto f = tw_ref::tmp2xy(kelvin(Set()[i]));
          if (!same_code(i, Colour_tmp2xy(&o, Set()[i]), f, why) ||
              !same_bits(i, {o.x, o.y}, {f.value.x, f.value.y}, why)) {
            return false;
          }
        }
        return true;
      });
}

const colour* daylight_set() {
  return in().tmp_day;
}
const colour* planckian_set() {
  return in().tmp_planck;
}

// The public form also stores the temperature truncated toward zero in tmp
// (0 and a failure when it is not a number or does not fit a signed long).
tw_ref::Result<unsigned long> stored_tmp(const colour& c) {
  const auto t = tw_ref::xy2tmp(xy_of(c));
  const auto tmp = tw_ref::tmp_of(t.value);
  return {tmp.core == COLOUR_CORE_SUCCESS ? t.core : tmp.core, tmp.value};
}

void mccamy() {
  add_operation(
      "xy2tmp", [](std::size_t i) { use(Colour_xy2tmp(&g_out[i], in().yxy[i])); },
      [](std::size_t i) {
        const auto r = stored_tmp(in().yxy[i]);
        g_out[i].tmp = r.value;
        use(r.core);
      },
      [](std::string* why) {
        for (std::size_t i = 0; i < kN; ++i) {
          colour o = zeroed();
          const auto f = stored_tmp(in().yxy[i]);
          if (!same_code(i, Colour_xy2tmp(&o, in().yxy[i]), f, why)) return false;
          if (o.tmp != f.value) return *why = "tmp differs", false;
        }
        return true;
      });
  // The core form: McCamy's cubic without the storing into tmp.
  add_operation(
      "COLOUR_xy2tmp",
      [](std::size_t i) {
        const colour& c = in().yxy[i];
        use(COLOUR_xy2tmp(&g_d[i][0], c.x, c.y));
      },
      [](std::size_t i) {
        const auto r = tw_ref::xy2tmp(xy_of(in().yxy[i]));
        keep(i, {r.value});
        use(r.core);
      },
      [](std::string* why) {
        for (std::size_t i = 0; i < kN; ++i) {
          double t = 0;
          const colour& c = in().yxy[i];
          const auto f = tw_ref::xy2tmp(xy_of(c));
          if (!same_code(i, tw_ref::public_code(COLOUR_xy2tmp(&t, c.x, c.y)), f, why) ||
              !same_bits(i, {t}, {f.value}, why)) {
            return false;
          }
        }
        return true;
      });
}

}  // namespace

void register_temperature() {
  tmp2xy<daylight_set>("tmp2xy_daylight");
  add_reference("tmp2xy_daylight", "lcms", "cmsWhitePointFromTemp", [](std::size_t i) {
    use(cmsWhitePointFromTemp(&g_xyY[i], kelvin(in().tmp_day[i])));
  });
  tmp2xy<planckian_set>("tmp2xy_planckian");
  mccamy();
}

}  // namespace tw_bench
