// Chromaticity, Yxy, the Judd-Vos correction and the version query.
#include "bench.h"
#include "families.h"
#include "floor.h"
#include "tintwell/tintwell.h"

namespace tw_bench {
namespace {

colour g_out[kN];
colour g_xyz_rec[kN];
colour g_yxy_rec[kN];
double g_d[kN][2];

const Inputs& in() {
  return inputs();
}

void xyz2xy() {
  add("XYZ2xy", "tintwell", [](std::size_t i) { use(Colour_XYZ2xy(&g_out[i], in().xyz[i])); });
  add("COLOUR_XYZ2xy", "tintwell", [](std::size_t i) {
    const colour& c = in().xyz[i];
    use(COLOUR_XYZ2xy(&g_d[i][0], &g_d[i][1], c.X, c.Y, c.Z));
  });
  const auto flr = [](std::size_t i) {
    const colour& c = in().xyz[i];
    store<2>(i, tw_floor::xyz2xy(c.X, c.Y, c.Z));
  };
  add("XYZ2xy", "floor", flr);
  add("COLOUR_XYZ2xy", "floor", flr);
  // In place: the record's own X, Y, Z give its x, y, so repeated calls redo the same work.
  for (std::size_t i = 0; i < kN; ++i) g_xyz_rec[i] = in().xyz[i];
  add("XYZ2Yxy_UsingOneStruct", "tintwell",
      [](std::size_t i) { use(Colour_XYZ2Yxy_UsingOneStruct(&g_xyz_rec[i])); });
  add("XYZ2Yxy_UsingOneStruct", "floor", [](std::size_t i) {
    colour& c = g_xyz_rec[i];
    const auto r = tw_floor::xyz2xy(c.X, c.Y, c.Z);
    c.x = r.v[0], c.y = r.v[1];
    use(r.rc);
  });
  add_check("XYZ2xy", [](std::string* why) {
    for (std::size_t i = 0; i < kN; ++i) {
      colour o = zeroed();
      const colour& c = in().xyz[i];
      const auto f = tw_floor::xyz2xy(c.X, c.Y, c.Z);
      if (!same_code(i, Colour_XYZ2xy(&o, c), f.rc, why)) return false;
      if (!same_bits(i, {o.x, o.y}, {f.v[0], f.v[1]}, why)) return false;
    }
    return true;
  });
}

void yxy2xz() {
  add("Yxy2XZ", "tintwell", [](std::size_t i) { use(Colour_Yxy2XZ(&g_out[i], in().yxy[i])); });
  add("Yxy2XYZ", "tintwell", [](std::size_t i) { use(Colour_Yxy2XYZ(&g_out[i], in().yxy[i])); });
  for (std::size_t i = 0; i < kN; ++i) g_yxy_rec[i] = in().yxy[i];
  add("Yxy2XYZ_UsingOneStruct", "tintwell",
      [](std::size_t i) { use(Colour_Yxy2XYZ_UsingOneStruct(&g_yxy_rec[i])); });
  add("COLOUR_Yxy2XZ", "tintwell", [](std::size_t i) {
    const colour& c = in().yxy[i];
    use(COLOUR_Yxy2XZ(&g_d[i][0], &g_d[i][1], c.Y, c.x, c.y));
  });
  const auto flr = [](std::size_t i) {
    const colour& c = in().yxy[i];
    store<2>(i, tw_floor::yxy2xz(c.Y, c.x, c.y));
  };
  add("Yxy2XZ", "floor", flr);
  add("Yxy2XYZ", "floor", flr);
  add("COLOUR_Yxy2XZ", "floor", flr);
  add("Yxy2XYZ_UsingOneStruct", "floor", [](std::size_t i) {
    colour& c = g_yxy_rec[i];
    const auto r = tw_floor::yxy2xz(c.Y, c.x, c.y);
    c.X = r.v[0], c.Z = r.v[1];
    use(r.rc);
  });
  add_check("Yxy2XZ", [](std::string* why) {
    for (std::size_t i = 0; i < kN; ++i) {
      colour o = zeroed();
      const colour& c = in().yxy[i];
      const auto f = tw_floor::yxy2xz(c.Y, c.x, c.y);
      if (!same_code(i, Colour_Yxy2XYZ(&o, c), f.rc, why)) return false;
      if (!same_bits(i, {o.X, o.Y, o.Z}, {f.v[0], c.Y, f.v[1]}, why)) return false;
    }
    return true;
  });
}

void judd_vos() {
  add("JuddVosCorrection", "tintwell",
      [](std::size_t i) { use(Colour_JuddVosCorrection(&g_out[i], in().yxy[i])); });
  add("COLOUR_JuddVosCorrection", "tintwell", [](std::size_t i) {
    const colour& c = in().yxy[i];
    use(COLOUR_JuddVosCorrection(&g_d[i][0], &g_d[i][1], c.x, c.y));
  });
  const auto flr = [](std::size_t i) {
    const colour& c = in().yxy[i];
    store<2>(i, tw_floor::judd_vos(c.x, c.y));
  };
  add("JuddVosCorrection", "floor", flr);
  add("COLOUR_JuddVosCorrection", "floor", flr);
  add_check("JuddVosCorrection", [](std::string* why) {
    for (std::size_t i = 0; i < kN; ++i) {
      colour o = zeroed();
      const colour& c = in().yxy[i];
      const auto f = tw_floor::judd_vos(c.x, c.y);
      if (!same_code(i, Colour_JuddVosCorrection(&o, c), f.rc, why)) return false;
      if (!same_bits(i, {o.x, o.y}, {f.v[0], f.v[1]}, why)) return false;
    }
    return true;
  });
}

}  // namespace

void register_chromaticity() {
  add("COLOUR_GetVersion", "tintwell", [](std::size_t) { use(COLOUR_GetVersion()); });
  add("COLOUR_GetVersion", "floor", [](std::size_t) { use(std::uint32_t{0x01070000u}); });
  xyz2xy();
  yxy2xz();
  judd_vos();
}

}  // namespace tw_bench
