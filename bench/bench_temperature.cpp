// Colour temperature: the CIE daylight locus, the Planckian locus and
// McCamy's correlated colour temperature.
#include <lcms2.h>

#include <cmath>
#include <limits>

#include "bench.h"
#include "families.h"
#include "tintwell/tintwell.h"

namespace tw_bench {
namespace {

#include "tintwell/cmf02.inc"

colour g_out[kN];
double g_d[kN][2];
cmsCIExyY g_xyY[kN];

const Inputs& in() {
  return inputs();
}

// The bare loop of the Planckian branch: Planck's law in air at the 401
// wavelengths of the CIE 1931 table, summed against the colour-matching
// functions in increasing wavelength, then x and y.
tw_floor::Out planck(double T) {
  constexpr double hc = 1.9864458571489286e-25, k = 1.38064903e-23, c1 = 3.741771852192758e-16;
  constexpr double n = 1.00028, n2 = 1.0005600784000002;
  double S[401];
  for (int i = 0; i < 401; ++i) {
    const double l = cmf02[i][0] * 1e-09;
    const double e = hc / (((n * l) * k) * T);
    const double p = n2 * l * l * l * l * l;
    S[i] = c1 / ((std::exp(e) - 1) * p);
  }
  double X = 0.0, Y = 0.0, Z = 0.0;
  for (int i = 0; i < 401; ++i) {
    X += S[i] * cmf02[i][1];
    Y += S[i] * cmf02[i][2];
    Z += S[i] * cmf02[i][3];
  }
  tw_floor::Out o{};
  o.v[0] = X / ((X + Y) + Z);
  o.v[1] = Y / ((X + Y) + Z);
  return o.rc = 1, o;
}

template <class Floor>
bool same_tmp2xy(const colour* temperatures, Floor flr, std::string* why) {
  for (std::size_t i = 0; i < kN; ++i) {
    colour o = zeroed();
    const auto f = flr(static_cast<double>(temperatures[i].tmp));
    if (!same_code(i, Colour_tmp2xy(&o, temperatures[i]), f.rc, why) ||
        !same_bits(i, {o.x, o.y}, {f.v[0], f.v[1]}, why)) {
      return false;
    }
  }
  return true;
}

void daylight() {
  add("tmp2xy_daylight", "tintwell",
      [](std::size_t i) { use(Colour_tmp2xy(&g_out[i], in().tmp_day[i])); });
  add("COLOUR_tmp2xy_daylight", "tintwell", [](std::size_t i) {
    const double T = static_cast<double>(in().tmp_day[i].tmp);
    use(COLOUR_tmp2xy(&g_d[i][0], &g_d[i][1], T));
  });
  const auto flr = [](std::size_t i) {
    store<2>(i, tw_floor::tmp2xy_daylight(static_cast<double>(in().tmp_day[i].tmp)));
  };
  add("tmp2xy_daylight", "floor", flr);
  add("COLOUR_tmp2xy_daylight", "floor", flr);
  add("tmp2xy_daylight", "lcms", [](std::size_t i) {
    use(cmsWhitePointFromTemp(&g_xyY[i], static_cast<double>(in().tmp_day[i].tmp)));
  });
  add_check("tmp2xy_daylight", [](std::string* why) {
    return same_tmp2xy(in().tmp_day, tw_floor::tmp2xy_daylight, why);
  });
}

void planckian() {
  add("tmp2xy_planckian", "tintwell",
      [](std::size_t i) { use(Colour_tmp2xy(&g_out[i], in().tmp_planck[i])); });
  add("COLOUR_tmp2xy_planckian", "tintwell", [](std::size_t i) {
    const double T = static_cast<double>(in().tmp_planck[i].tmp);
    use(COLOUR_tmp2xy(&g_d[i][0], &g_d[i][1], T));
  });
  const auto flr = [](std::size_t i) {
    store<2>(i, planck(static_cast<double>(in().tmp_planck[i].tmp)));
  };
  add("tmp2xy_planckian", "floor", flr);
  add("COLOUR_tmp2xy_planckian", "floor", flr);
  add_check("tmp2xy_planckian",
            [](std::string* why) { return same_tmp2xy(in().tmp_planck, planck, why); });
}

// The public form also stores the temperature truncated toward zero in tmp
// (0 and a failure when it is not a number or does not fit a signed long).
tw_floor::Out xy2tmp_stored(double x, double y, unsigned long* tmp) {
  tw_floor::Out o = tw_floor::xy2tmp(x, y);
  const double bound = std::ldexp(1.0, std::numeric_limits<long>::digits);
  const double whole = std::trunc(o.v[0]);
  if (!(whole >= -bound && whole < bound)) {
    *tmp = 0;
    return o.rc = -1, o;
  }
  *tmp = static_cast<unsigned long>(static_cast<long>(whole));
  return o;
}

void mccamy() {
  add("xy2tmp", "tintwell", [](std::size_t i) { use(Colour_xy2tmp(&g_out[i], in().yxy[i])); });
  add("xy2tmp", "floor", [](std::size_t i) {
    const colour& c = in().yxy[i];
    use(xy2tmp_stored(c.x, c.y, &g_out[i].tmp).rc);
  });
  add("COLOUR_xy2tmp", "tintwell", [](std::size_t i) {
    const colour& c = in().yxy[i];
    use(COLOUR_xy2tmp(&g_d[i][0], c.x, c.y));
  });
  const auto flr = [](std::size_t i) {
    const colour& c = in().yxy[i];
    store<1>(i, tw_floor::xy2tmp(c.x, c.y));
  };
  add("COLOUR_xy2tmp", "floor", flr);
  add_check("xy2tmp", [](std::string* why) {
    for (std::size_t i = 0; i < kN; ++i) {
      double t = 0;
      const colour& c = in().yxy[i];
      const auto f = tw_floor::xy2tmp(c.x, c.y);
      if (!same_code(i, static_cast<uint32_t>(COLOUR_xy2tmp(&t, c.x, c.y) == 1 ? 0 : 1), f.rc,
                     why) ||
          !same_bits(i, {t}, {f.v[0]}, why)) {
        return false;
      }
      colour o = zeroed();
      unsigned long tmp = 0;
      const auto g = xy2tmp_stored(c.x, c.y, &tmp);
      if (!same_code(i, Colour_xy2tmp(&o, c), g.rc, why)) return false;
      if (o.tmp != tmp) return *why = "tmp differs", false;
    }
    return true;
  });
}

}  // namespace

void register_temperature() {
  daylight();
  planckian();
  mccamy();
}

}  // namespace tw_bench
