// CIE 1976 UCS and CIELUV (direct-style functions; public interface only).
#include "bench.h"
#include "families.h"
#include "reference/cieluv.h"

namespace tw_bench {
namespace {

colour g_out[kN];
CIEUCSColour g_uv[kN];
CIELUVColour g_luv[kN];

const Inputs& in() {
  return inputs();
}

tw_ref::UV uv_of(const CIEUCSColour& c) {
  return {c.u, c.v};
}

tw_ref::Luv luv_of(const CIELUVColour& c) {
  return {c.L, c.u, c.v};
}

// Every function of the family on every input, against the reference model.
bool check_all(std::string* why) {
  const tw_ref::XYZ w = xyz_of(in().white);
  for (std::size_t i = 0; i < kN; ++i) {
    const colour& c = in().xyz[i];
    const colour& y = in().yxy[i];
    const CIELUVColour& l = in().luv[i];
    CIEUCSColour ouv{};
    CIELUVColour oluv{};
    colour o = zeroed();
    const auto a = tw_ref::xy2uv(xy_of(y));
    if (!same_code(i, Colour_xy2uv_CIE1976(&ouv, y), a, why) ||
        !same_bits(i, {ouv.u, ouv.v}, {a.value.u, a.value.v}, why)) {
      return false;
    }
    const auto b = tw_ref::xyz2uv(xyz_of(c));
    if (!same_code(i, Colour_XYZ2uv_CIE1976(&ouv, c), b, why) ||
        !same_bits(i, {ouv.u, ouv.v}, {b.value.u, b.value.v}, why)) {
      return false;
    }
    const auto d = tw_ref::uv2xy(uv_of(in().uv[i]));
    if (!same_code(i, Colour_uv2xy_CIE1976(&o, in().uv[i]), d, why) ||
        !same_bits(i, {o.x, o.y}, {d.value.x, d.value.y}, why)) {
      return false;
    }
    const auto e = tw_ref::xyz2luv(xyz_of(c), w);
    if (!same_code(i, Colour_XYZ2Luv(&oluv, c, in().white), e, why) ||
        !same_bits(i, {oluv.L, oluv.u, oluv.v}, {e.value.L, e.value.u, e.value.v}, why)) {
      return false;
    }
    const auto f = tw_ref::yxy2luv(y.Y, xy_of(y), w);
    if (!same_code(i, Colour_Yxy2Luv(&oluv, y, in().white), f, why) ||
        !same_bits(i, {oluv.L, oluv.u, oluv.v}, {f.value.L, f.value.u, f.value.v}, why)) {
      return false;
    }
    const auto g = tw_ref::luv2xyz(luv_of(l), w);
    if (!same_code(i, Colour_Luv2XYZ(&o, l, in().white), g, why) ||
        !same_bits(i, {o.X, o.Y, o.Z}, {g.value.X, g.value.Y, g.value.Z}, why)) {
      return false;
    }
    const auto h = tw_ref::luv2yxy(luv_of(l), w);
    if (!same_code(i, Colour_Luv2Yxy(&o, l, in().white), h, why) ||
        !same_bits(i, {o.Y, o.x, o.y}, {h.value.Y, h.value.xy.x, h.value.xy.y}, why)) {
      return false;
    }
  }
  return true;
}

}  // namespace

void register_luv() {
  add_operation(
      "xy2uv_CIE1976", [](std::size_t i) { use(Colour_xy2uv_CIE1976(&g_uv[i], in().yxy[i])); },
      [](std::size_t i) {
        const auto r = tw_ref::xy2uv(xy_of(in().yxy[i]));
        keep(i, {r.value.u, r.value.v});
        use(r.code);
      },
      check_all);
  add_operation(
      "XYZ2uv_CIE1976", [](std::size_t i) { use(Colour_XYZ2uv_CIE1976(&g_uv[i], in().xyz[i])); },
      [](std::size_t i) {
        const auto r = tw_ref::xyz2uv(xyz_of(in().xyz[i]));
        keep(i, {r.value.u, r.value.v});
        use(r.code);
      },
      check_all);
  add_operation(
      "uv2xy_CIE1976", [](std::size_t i) { use(Colour_uv2xy_CIE1976(&g_out[i], in().uv[i])); },
      [](std::size_t i) {
        const auto r = tw_ref::uv2xy(uv_of(in().uv[i]));
        keep(i, {r.value.x, r.value.y});
        use(r.code);
      },
      check_all);
  add_operation(
      "XYZ2Luv", [](std::size_t i) { use(Colour_XYZ2Luv(&g_luv[i], in().xyz[i], in().white)); },
      [](std::size_t i) {
        const auto r = tw_ref::xyz2luv(xyz_of(in().xyz[i]), xyz_of(in().white));
        keep(i, {r.value.L, r.value.u, r.value.v});
        use(r.code);
      },
      check_all);
  add_operation(
      "Yxy2Luv", [](std::size_t i) { use(Colour_Yxy2Luv(&g_luv[i], in().yxy[i], in().white)); },
      [](std::size_t i) {
        const colour& c = in().yxy[i];
        const auto r = tw_ref::yxy2luv(c.Y, xy_of(c), xyz_of(in().white));
        keep(i, {r.value.L, r.value.u, r.value.v});
        use(r.code);
      },
      check_all);
  add_operation(
      "Luv2XYZ", [](std::size_t i) { use(Colour_Luv2XYZ(&g_out[i], in().luv[i], in().white)); },
      [](std::size_t i) {
        const auto r = tw_ref::luv2xyz(luv_of(in().luv[i]), xyz_of(in().white));
        keep(i, {r.value.X, r.value.Y, r.value.Z});
        use(r.code);
      },
      check_all);
  add_operation(
      "Luv2Yxy", [](std::size_t i) { use(Colour_Luv2Yxy(&g_out[i], in().luv[i], in().white)); },
      [](std::size_t i) {
        const auto r = tw_ref::luv2yxy(luv_of(in().luv[i]), xyz_of(in().white));
        keep(i, {r.value.Y, r.value.xy.x, r.value.xy.y});
        use(r.code);
      },
      check_all);
}

}  // namespace tw_bench
