// Colour differences from XYZ: CIE76 (with dL, dC, dH), CIE94, CIEDE2000, dE*uv.
#include <lcms2.h>

#include "bench.h"
#include "families.h"
#include "reference/differences.h"

namespace tw_bench {
namespace {

double g_d[kN][4];

const Inputs& in() {
  return inputs();
}

// Little CMS converts to CIELAB itself: two cmsXYZ2Lab, then its difference.
template <class Difference>
void lcms_pair(std::size_t i, Difference difference) {
  const cmsCIEXYZ white = {in().white.X, in().white.Y, in().white.Z};
  const colour& c1 = in().xyz[i];
  const colour& c2 = in().xyz2[i];
  const cmsCIEXYZ xyz1 = {c1.X, c1.Y, c1.Z}, xyz2 = {c2.X, c2.Y, c2.Z};
  cmsCIELab lab1, lab2;
  cmsXYZ2Lab(&white, &lab1, &xyz1);
  cmsXYZ2Lab(&white, &lab2, &xyz2);
  g_d[i][0] = difference(&lab1, &lab2);
}

// The pair of input i in CIELAB. The differences convert through the CIELAB
// conversion, which forms each hue angle although they do not use it: the
// floor keeps those arctangents.
tw_ref::Result<tw_ref::LabPair> lab_pair(std::size_t i) {
  const auto p = tw_ref::lab_pair(xyz_of(in().xyz[i]), xyz_of(in().xyz2[i]), xyz_of(in().white));
  use(p.value.first.h);
  use(p.value.second.h);
  return p;
}

// Checks a difference of every input pair: lib(i, outputs) against
// floor(pair of i).
template <class Lib, class Floor>
bool same_difference(Lib lib, Floor floor, std::string* why) {
  for (std::size_t i = 0; i < kN; ++i) {
    double o[4] = {};
    const auto p = lab_pair(i);
    const uint32_t r = lib(i, o);
    if (!same_code(i, r, p, why)) return false;
    if (p.core != COLOUR_CORE_SUCCESS) continue;
    const tw_ref::Difference76 f = floor(i, p.value);
    if (!same_bits(i, {o[0], o[1], o[2], o[3]}, {f.dE, f.dL, f.dC, f.dH}, why)) return false;
  }
  return true;
}

const colour& first(std::size_t i) {
  return in().xyz[i];
}
const colour& second(std::size_t i) {
  return in().xyz2[i];
}

void delta_e76() {
  add_operation(
      "cieDeltaE",
      [](std::size_t i) {
        double* o = g_d[i];
        use(Colour_cieDeltaE(&o[0], &o[1], &o[2], &o[3], first(i), second(i), in().white));
      },
      [](std::size_t i) {
        const auto p = lab_pair(i);
        const tw_ref::Difference76 d = tw_ref::cie76(p.value.first, p.value.second);
        keep(i, {d.dE, d.dL, d.dC, d.dH});
        use(p.core);
      },
      [](std::string* why) {
        return same_difference(
            [](std::size_t i, double* o) {
              return Colour_cieDeltaE(&o[0], &o[1], &o[2], &o[3], first(i), second(i), in().white);
            },
            [](std::size_t, tw_ref::LabPair p) { return tw_ref::cie76(p.first, p.second); }, why);
      });
  add_reference("cieDeltaE", "lcms", "2 cmsXYZ2Lab + cmsDeltaE",
                [](std::size_t i) { lcms_pair(i, cmsDeltaE); });
}

// Weights that vary over the inputs in the check.
double kL_of(std::size_t i) {
  return 1 + static_cast<double>(i % 3);
}
double kH_of(std::size_t i) {
  return 1 + static_cast<double>(i % 2);
}

void delta_e94() {
  add_operation(
      "cieDeltaE94",
      [](std::size_t i) {
        use(Colour_cieDeltaE94(&g_d[i][0], first(i), second(i), in().white, 1.0, 1.0, 1.0));
      },
      [](std::size_t i) {
        const auto p = lab_pair(i);
        keep(i, {tw_ref::cie94(p.value.first, p.value.second, 1.0, 1.0, 1.0)});
        use(p.core);
      },
      [](std::string* why) {
        return same_difference(
            [](std::size_t i, double* o) {
              return Colour_cieDeltaE94(o, first(i), second(i), in().white, kL_of(i), 1, kH_of(i));
            },
            [](std::size_t i, tw_ref::LabPair p) {
              return tw_ref::Difference76{tw_ref::cie94(p.first, p.second, kL_of(i), 1, kH_of(i)),
                                          0, 0, 0};
            },
            why);
      });
  // Little CMS's CIE94 has the graphic-arts weights kL = kC = kH = 1 built in.
  add_reference("cieDeltaE94", "lcms", "2 cmsXYZ2Lab + cmsCIE94DeltaE",
                [](std::size_t i) { lcms_pair(i, cmsCIE94DeltaE); });
}

void delta_e2000() {
  add_operation(
      "cieDeltaE2000",
      [](std::size_t i) { use(Colour_cieDeltaE2000(&g_d[i][0], first(i), second(i), in().white)); },
      [](std::size_t i) {
        const auto p = lab_pair(i);
        keep(i, {tw_ref::ciede2000(p.value.first, p.value.second)});
        use(p.core);
      },
      [](std::string* why) {
        return same_difference(
            [](std::size_t i, double* o) {
              return Colour_cieDeltaE2000(o, first(i), second(i), in().white);
            },
            [](std::size_t, tw_ref::LabPair p) {
              return tw_ref::Difference76{tw_ref::ciede2000(p.first, p.second), 0, 0, 0};
            },
            why);
      });
  add_reference("cieDeltaE2000", "lcms", "2 cmsXYZ2Lab + cmsCIE2000DeltaE", [](std::size_t i) {
    lcms_pair(i, [](const cmsCIELab* a, const cmsCIELab* b) {
      return cmsCIE2000DeltaE(a, b, 1.0, 1.0, 1.0);
    });
  });
}

void delta_euv() {
  add_operation(
      "CIEDeltaEuv",
      [](std::size_t i) { use(Colour_CIEDeltaEuv(&g_d[i][0], first(i), second(i), in().white)); },
      [](std::size_t i) {
        const auto r =
            tw_ref::delta_euv_of(xyz_of(first(i)), xyz_of(second(i)), xyz_of(in().white));
        keep(i, {r.value});
        use(r.code);
      },
      [](std::string* why) {
        for (std::size_t i = 0; i < kN; ++i) {
          double o = 0;
          const auto f =
              tw_ref::delta_euv_of(xyz_of(first(i)), xyz_of(second(i)), xyz_of(in().white));
          if (!same_code(i, Colour_CIEDeltaEuv(&o, first(i), second(i), in().white), f, why) ||
              !same_bits(i, {o}, {f.value}, why)) {
            return false;
          }
        }
        return true;
      });
}

}  // namespace

void register_differences() {
  delta_e76();
  delta_e94();
  delta_e2000();
  delta_euv();
}

}  // namespace tw_bench
