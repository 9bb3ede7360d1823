// Chromaticity, Yxy, the Judd-Vos correction and the version query.
#include "bench.h"
#include "families.h"
#include "reference/chromaticity.h"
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

bool same_xyz2xy(std::string* why) {
  for (std::size_t i = 0; i < kN; ++i) {
    colour o = zeroed();
    double x = 0, y = 0;
    const colour& c = in().xyz[i];
    const auto f = tw_ref::xyz2xy(xyz_of(c));
    if (!same_code(i, Colour_XYZ2xy(&o, c), f, why)) return false;
    if (!same_bits(i, {o.x, o.y}, {f.value.x, f.value.y}, why)) return false;
    const uint32_t core = tw_ref::public_code(COLOUR_XYZ2xy(&x, &y, c.X, c.Y, c.Z));
    if (!same_code(i, core, f, why) || !same_bits(i, {x, y}, {f.value.x, f.value.y}, why)) {
      return false;
    }
  }
  return true;
}

void floor_xyz2xy(std::size_t i) {
  const auto r = tw_ref::xyz2xy(xyz_of(in().xyz[i]));
  keep(i, {r.value.x, r.value.y});
  use(r.core);
}

void xyz2xy() {
  add_operation(
      "XYZ2xy", [](std::size_t i) { use(Colour_XYZ2xy(&g_out[i], in().xyz[i])); }, floor_xyz2xy,
      same_xyz2xy);
  // The core form of the smallest operation: what the public layer adds to a
  // call (records by value, the mapping of the result).
  add_operation(
      "COLOUR_XYZ2xy",
      [](std::size_t i) {
        const colour& c = in().xyz[i];
        use(COLOUR_XYZ2xy(&g_d[i][0], &g_d[i][1], c.X, c.Y, c.Z));
      },
      floor_xyz2xy, same_xyz2xy);
  // In place: the record's own X, Y, Z give its x, y, so repeated calls redo the same work.
  for (std::size_t i = 0; i < kN; ++i) g_xyz_rec[i] = in().xyz[i];
  add_operation(
      "XYZ2Yxy_UsingOneStruct",
      [](std::size_t i) { use(Colour_XYZ2Yxy_UsingOneStruct(&g_xyz_rec[i])); },
      [](std::size_t i) {
        colour& c = g_xyz_rec[i];
        const auto r = tw_ref::xyz2xy(xyz_of(c));
        c.x = r.value.x, c.y = r.value.y;
        use(r.core);
      },
      same_xyz2xy);
}

void floor_yxy2xz(std::size_t i) {
  const colour& c = in().yxy[i];
  const auto r = tw_ref::yxy2xz(c.Y, xy_of(c));
  keep(i, {r.value.X, r.value.Z});
  use(r.core);
}

bool same_yxy2xz(std::string* why) {
  for (std::size_t i = 0; i < kN; ++i) {
    colour o = zeroed(), p = zeroed();
    const colour& c = in().yxy[i];
    const auto f = tw_ref::yxy2xz(c.Y, xy_of(c));
    if (!same_code(i, Colour_Yxy2XYZ(&o, c), f, why)) return false;
    if (!same_bits(i, {o.X, o.Y, o.Z}, {f.value.X, c.Y, f.value.Z}, why)) return false;
    if (!same_code(i, Colour_Yxy2XZ(&p, c), f, why)) return false;
    if (!same_bits(i, {p.X, p.Z}, {f.value.X, f.value.Z}, why)) return false;
  }
  return true;
}

void yxy2xz() {
  add_operation(
      "Yxy2XZ", [](std::size_t i) { use(Colour_Yxy2XZ(&g_out[i], in().yxy[i])); }, floor_yxy2xz,
      same_yxy2xz);
  add_operation(
      "Yxy2XYZ", [](std::size_t i) { use(Colour_Yxy2XYZ(&g_out[i], in().yxy[i])); }, floor_yxy2xz,
      same_yxy2xz);
  for (std::size_t i = 0; i < kN; ++i) g_yxy_rec[i] = in().yxy[i];
  add_operation(
      "Yxy2XYZ_UsingOneStruct",
      [](std::size_t i) { use(Colour_Yxy2XYZ_UsingOneStruct(&g_yxy_rec[i])); },
      [](std::size_t i) {
        colour& c = g_yxy_rec[i];
        const auto r = tw_ref::yxy2xz(c.Y, xy_of(c));
        c.X = r.value.X, c.Z = r.value.Z;
        use(r.core);
      },
      same_yxy2xz);
}

void judd_vos() {
  add_operation(
      "JuddVosCorrection",
      [](std::size_t i) { use(Colour_JuddVosCorrection(&g_out[i], in().yxy[i])); },
      [](std::size_t i) {
        const auto r = tw_ref::judd_vos(xy_of(in().yxy[i]));
        keep(i, {r.value.x, r.value.y});
        use(r.core);
      },
      [](std::string* why) {
        for (std::size_t i = 0; i < kN; ++i) {
          colour o = zeroed();
          const colour& c = in().yxy[i];
          const auto f = tw_ref::judd_vos(xy_of(c));
          if (!same_code(i, Colour_JuddVosCorrection(&o, c), f, why)) return false;
          if (!same_bits(i, {o.x, o.y}, {f.value.x, f.value.y}, why)) return false;
        }
        return true;
      });
}

}  // namespace

void register_chromaticity() {
  // The core form only: the query has no public one.
  add_operation(
      "COLOUR_GetVersion", [](std::size_t) { use(COLOUR_GetVersion()); },
      [](std::size_t) { use(std::uint32_t{0x01070000u}); },
      [](std::string* why) {
        if (COLOUR_GetVersion() == 0x01070000u) return true;
        return *why = "version differs", false;
      });
  xyz2xy();
  yxy2xz();
  judd_vos();
}

}  // namespace tw_bench
