// Colour differences from XYZ: CIE76 (with dL, dC, dH), CIE94, CIEDE2000, dE*uv.
#include <lcms2.h>

#include "bench.h"
#include "families.h"
#include "tintwell/tintwell.h"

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

#define TW_SAMPLE_PAIR                                                 \
  const colour &c1 = in().xyz[i], &c2 = in().xyz2[i], &w = in().white; \
  (void)c1;                                                            \
  (void)c2;                                                            \
  (void)w

void delta_e76() {
  add("cieDeltaE", "tintwell", [](std::size_t i) {
    double* o = g_d[i];
    use(Colour_cieDeltaE(&o[0], &o[1], &o[2], &o[3], in().xyz[i], in().xyz2[i], in().white));
  });
  add("COLOUR_cieDeltaE", "tintwell", [](std::size_t i) {
    TW_SAMPLE_PAIR;
    double* o = g_d[i];
    use(COLOUR_cieDeltaE(&o[0], &o[1], &o[2], &o[3], c1.X, c1.Y, c1.Z, c2.X, c2.Y, c2.Z, w.X, w.Y,
                         w.Z));
  });
  const auto flr = [](std::size_t i) {
    TW_SAMPLE_PAIR;
    store<4>(i, tw_floor::delta_e76(c1.X, c1.Y, c1.Z, c2.X, c2.Y, c2.Z, w.X, w.Y, w.Z));
  };
  add("cieDeltaE", "floor", flr);
  add("COLOUR_cieDeltaE", "floor", flr);
  add("cieDeltaE", "lcms", [](std::size_t i) { lcms_pair(i, cmsDeltaE); });
  add_check("cieDeltaE", [](std::string* why) {
    for (std::size_t i = 0; i < kN; ++i) {
      TW_SAMPLE_PAIR;
      double o[4] = {};
      const auto f = tw_floor::delta_e76(c1.X, c1.Y, c1.Z, c2.X, c2.Y, c2.Z, w.X, w.Y, w.Z);
      if (!same_code(i, Colour_cieDeltaE(&o[0], &o[1], &o[2], &o[3], c1, c2, w), f.rc, why) ||
          !same_bits(i, {o[0], o[1], o[2], o[3]}, {f.v[0], f.v[1], f.v[2], f.v[3]}, why)) {
        return false;
      }
    }
    return true;
  });
}

void delta_e94() {
  add("cieDeltaE94", "tintwell", [](std::size_t i) {
    use(Colour_cieDeltaE94(&g_d[i][0], in().xyz[i], in().xyz2[i], in().white, 1.0, 1.0, 1.0));
  });
  add("COLOUR_cieDeltaE94", "tintwell", [](std::size_t i) {
    TW_SAMPLE_PAIR;
    const double k = 1.0;
    use(COLOUR_cieDeltaE94(&g_d[i][0], c1.X, c1.Y, c1.Z, c2.X, c2.Y, c2.Z, w.X, w.Y, w.Z, k, k, k));
  });
  const auto flr = [](std::size_t i) {
    TW_SAMPLE_PAIR;
    store<1>(i,
             tw_floor::delta_e94(c1.X, c1.Y, c1.Z, c2.X, c2.Y, c2.Z, w.X, w.Y, w.Z, 1.0, 1.0, 1.0));
  };
  add("cieDeltaE94", "floor", flr);
  add("COLOUR_cieDeltaE94", "floor", flr);
  // Little CMS's CIE94 has the graphic-arts weights kL = kC = kH = 1 built in.
  add("cieDeltaE94", "lcms", [](std::size_t i) { lcms_pair(i, cmsCIE94DeltaE); });
  add_check("cieDeltaE94", [](std::string* why) {
    for (std::size_t i = 0; i < kN; ++i) {
      TW_SAMPLE_PAIR;
      double o = 0;
      const double kL = 1 + (i % 3), kC = 1, kH = 1 + (i % 2);
      const auto f =
          tw_floor::delta_e94(c1.X, c1.Y, c1.Z, c2.X, c2.Y, c2.Z, w.X, w.Y, w.Z, kL, kC, kH);
      if (!same_code(i, Colour_cieDeltaE94(&o, c1, c2, w, kL, kC, kH), f.rc, why) ||
          !same_bits(i, {o}, {f.v[0]}, why)) {
        return false;
      }
    }
    return true;
  });
}

void delta_e2000() {
  add("cieDeltaE2000", "tintwell", [](std::size_t i) {
    use(Colour_cieDeltaE2000(&g_d[i][0], in().xyz[i], in().xyz2[i], in().white));
  });
  add("COLOUR_cieDeltaE2000", "tintwell", [](std::size_t i) {
    TW_SAMPLE_PAIR;
    use(COLOUR_cieDeltaE2000(&g_d[i][0], c1.X, c1.Y, c1.Z, c2.X, c2.Y, c2.Z, w.X, w.Y, w.Z));
  });
  const auto flr = [](std::size_t i) {
    TW_SAMPLE_PAIR;
    store<1>(i, tw_floor::delta_e2000(c1.X, c1.Y, c1.Z, c2.X, c2.Y, c2.Z, w.X, w.Y, w.Z));
  };
  add("cieDeltaE2000", "floor", flr);
  add("COLOUR_cieDeltaE2000", "floor", flr);
  add("cieDeltaE2000", "lcms", [](std::size_t i) {
    lcms_pair(i, [](const cmsCIELab* a, const cmsCIELab* b) {
      return cmsCIE2000DeltaE(a, b, 1.0, 1.0, 1.0);
    });
  });
  add_check("cieDeltaE2000", [](std::string* why) {
    for (std::size_t i = 0; i < kN; ++i) {
      TW_SAMPLE_PAIR;
      double o = 0;
      const auto f = tw_floor::delta_e2000(c1.X, c1.Y, c1.Z, c2.X, c2.Y, c2.Z, w.X, w.Y, w.Z);
      if (!same_code(i, Colour_cieDeltaE2000(&o, c1, c2, w), f.rc, why) ||
          !same_bits(i, {o}, {f.v[0]}, why)) {
        return false;
      }
    }
    return true;
  });
}

void delta_euv() {
  add("CIEDeltaEuv", "tintwell", [](std::size_t i) {
    use(Colour_CIEDeltaEuv(&g_d[i][0], in().xyz[i], in().xyz2[i], in().white));
  });
  add("CIEDeltaEuv", "floor", [](std::size_t i) {
    TW_SAMPLE_PAIR;
    store<1>(i, tw_floor::delta_euv(c1.X, c1.Y, c1.Z, c2.X, c2.Y, c2.Z, w.X, w.Y, w.Z));
  });
  add_check("CIEDeltaEuv", [](std::string* why) {
    for (std::size_t i = 0; i < kN; ++i) {
      TW_SAMPLE_PAIR;
      double o = 0;
      const auto f = tw_floor::delta_euv(c1.X, c1.Y, c1.Z, c2.X, c2.Y, c2.Z, w.X, w.Y, w.Z);
      if (!same_code(i, Colour_CIEDeltaEuv(&o, c1, c2, w), f.rc, why) ||
          !same_bits(i, {o}, {f.v[0]}, why)) {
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
