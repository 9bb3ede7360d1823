// CIE 1976 UCS and CIELUV (direct-style functions; public interface only).
#include "bench.h"
#include "families.h"

namespace tw_bench {
namespace {

colour g_out[kN];
CIEUCSColour g_uv[kN];
CIELUVColour g_luv[kN];

const Inputs& in() {
  return inputs();
}

bool check_all(std::string* why) {
  const colour& w = in().white;
  for (std::size_t i = 0; i < kN; ++i) {
    const colour& c = in().xyz[i];
    const colour& y = in().yxy[i];
    const CIELUVColour& l = in().luv[i];
    const CIEUCSColour& u = in().uv[i];
    CIEUCSColour ouv{};
    CIELUVColour oluv{};
    colour o = zeroed();
    tw_floor::Out f = tw_floor::xy2uv(y.x, y.y);
    if (!same_code(i, Colour_xy2uv_CIE1976(&ouv, y), f.rc, why) ||
        !same_bits(i, {ouv.u, ouv.v}, {f.v[0], f.v[1]}, why)) {
      return false;
    }
    f = tw_floor::xyz2uv(c.X, c.Y, c.Z);
    if (!same_code(i, Colour_XYZ2uv_CIE1976(&ouv, c), f.rc, why) ||
        !same_bits(i, {ouv.u, ouv.v}, {f.v[0], f.v[1]}, why)) {
      return false;
    }
    f = tw_floor::uv2xy(u.u, u.v);
    if (!same_code(i, Colour_uv2xy_CIE1976(&o, u), f.rc, why) ||
        !same_bits(i, {o.x, o.y}, {f.v[0], f.v[1]}, why)) {
      return false;
    }
    f = tw_floor::xyz2luv(c.X, c.Y, c.Z, w.X, w.Y, w.Z);
    if (!same_code(i, Colour_XYZ2Luv(&oluv, c, w), f.rc, why) ||
        !same_bits(i, {oluv.L, oluv.u, oluv.v}, {f.v[0], f.v[1], f.v[2]}, why)) {
      return false;
    }
    f = tw_floor::yxy2luv(y.Y, y.x, y.y, w.X, w.Y, w.Z);
    if (!same_code(i, Colour_Yxy2Luv(&oluv, y, w), f.rc, why) ||
        !same_bits(i, {oluv.L, oluv.u, oluv.v}, {f.v[0], f.v[1], f.v[2]}, why)) {
      return false;
    }
    f = tw_floor::luv2xyz(l.L, l.u, l.v, w.X, w.Y, w.Z);
    if (!same_code(i, Colour_Luv2XYZ(&o, l, w), f.rc, why) ||
        !same_bits(i, {o.X, o.Y, o.Z}, {f.v[0], f.v[1], f.v[2]}, why)) {
      return false;
    }
    f = tw_floor::luv2yxy(l.L, l.u, l.v, w.X, w.Y, w.Z);
    if (!same_code(i, Colour_Luv2Yxy(&o, l, w), f.rc, why) ||
        !same_bits(i, {o.Y, o.x, o.y}, {f.v[0], f.v[1], f.v[2]}, why)) {
      return false;
    }
  }
  return true;
}

}  // namespace

void register_luv() {
  add("xy2uv_CIE1976", "tintwell",
      [](std::size_t i) { use(Colour_xy2uv_CIE1976(&g_uv[i], in().yxy[i])); });
  add("xy2uv_CIE1976", "floor", [](std::size_t i) {
    const colour& c = in().yxy[i];
    store<2>(i, tw_floor::xy2uv(c.x, c.y));
  });
  add("XYZ2uv_CIE1976", "tintwell",
      [](std::size_t i) { use(Colour_XYZ2uv_CIE1976(&g_uv[i], in().xyz[i])); });
  add("XYZ2uv_CIE1976", "floor", [](std::size_t i) {
    const colour& c = in().xyz[i];
    store<2>(i, tw_floor::xyz2uv(c.X, c.Y, c.Z));
  });
  add("uv2xy_CIE1976", "tintwell",
      [](std::size_t i) { use(Colour_uv2xy_CIE1976(&g_out[i], in().uv[i])); });
  add("uv2xy_CIE1976", "floor", [](std::size_t i) {
    const CIEUCSColour& c = in().uv[i];
    store<2>(i, tw_floor::uv2xy(c.u, c.v));
  });
  add("XYZ2Luv", "tintwell",
      [](std::size_t i) { use(Colour_XYZ2Luv(&g_luv[i], in().xyz[i], in().white)); });
  add("XYZ2Luv", "floor", [](std::size_t i) {
    const colour& c = in().xyz[i];
    const colour& w = in().white;
    store<3>(i, tw_floor::xyz2luv(c.X, c.Y, c.Z, w.X, w.Y, w.Z));
  });
  add("Yxy2Luv", "tintwell",
      [](std::size_t i) { use(Colour_Yxy2Luv(&g_luv[i], in().yxy[i], in().white)); });
  add("Yxy2Luv", "floor", [](std::size_t i) {
    const colour& c = in().yxy[i];
    const colour& w = in().white;
    store<3>(i, tw_floor::yxy2luv(c.Y, c.x, c.y, w.X, w.Y, w.Z));
  });
  add("Luv2XYZ", "tintwell",
      [](std::size_t i) { use(Colour_Luv2XYZ(&g_out[i], in().luv[i], in().white)); });
  add("Luv2XYZ", "floor", [](std::size_t i) {
    const CIELUVColour& c = in().luv[i];
    const colour& w = in().white;
    store<3>(i, tw_floor::luv2xyz(c.L, c.u, c.v, w.X, w.Y, w.Z));
  });
  add("Luv2Yxy", "tintwell",
      [](std::size_t i) { use(Colour_Luv2Yxy(&g_out[i], in().luv[i], in().white)); });
  add("Luv2Yxy", "floor", [](std::size_t i) {
    const CIELUVColour& c = in().luv[i];
    const colour& w = in().white;
    store<3>(i, tw_floor::luv2yxy(c.L, c.u, c.v, w.X, w.Y, w.Z));
  });
  add_check("UCS and CIELUV", check_all);
}

}  // namespace tw_bench
