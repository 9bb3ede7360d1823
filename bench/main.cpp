// Benchmark driver: builds the input sets, checks every floor kernel against
// the library bit for bit, registers the families and runs Google Benchmark.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench.h"
#include "families.h"
#include "floor.h"

namespace tw_bench {
namespace {

struct Check {
  std::string op;
  bool (*same)(std::string*);
};

std::vector<Check>& checks() {
  static std::vector<Check> all;
  return all;
}

// XYZ (D65, Y = 1) of linear sRGB, with the IEC 61966-2-1 matrix.
void srgb_to_xyz(double r, double g, double b, colour* c) {
  *c = zeroed();
  c->X = 0.4124 * r + 0.3576 * g + 0.1805 * b;
  c->Y = 0.2126 * r + 0.7152 * g + 0.0722 * b;
  c->Z = 0.0193 * r + 0.1192 * g + 0.9505 * b;
}

Inputs build_inputs() {
  Inputs in;
  Rng rng(0x7417e11u);
  in.white = zeroed();
  in.white.X = 0.95047, in.white.Y = 1.0, in.white.Z = 1.08883;
  in.white100 = in.white;
  in.white100.X *= 100, in.white100.Y *= 100, in.white100.Z *= 100;
  for (std::size_t i = 0; i < kN; ++i) {
    // One colour in eight is dark, so that the linear segments are taken too.
    const double scale = i % 8 == 0 ? 0.008 : 1.0;
    const double r = rng.uniform(0, 1) * scale, g = rng.uniform(0, 1) * scale,
                 b = rng.uniform(0, 1) * scale;
    in.rgb[i][0] = r, in.rgb[i][1] = g, in.rgb[i][2] = b;
    srgb_to_xyz(r, g, b, &in.xyz[i]);
    // Half the second colours are near the first (typical tolerances), half anywhere.
    if (i % 2 == 0) {
      srgb_to_xyz(r + rng.uniform(0, 0.03), g + rng.uniform(0, 0.03), b + rng.uniform(0, 0.03),
                  &in.xyz2[i]);
    } else {
      srgb_to_xyz(rng.uniform(0, 1), rng.uniform(0, 1), rng.uniform(0, 1), &in.xyz2[i]);
    }
    const colour& c = in.xyz[i];
    in.xyz100[i] = c;
    in.xyz100[i].X *= 100, in.xyz100[i].Y *= 100, in.xyz100[i].Z *= 100;
    const auto lab = tw_floor::xyz2lab(c.X, c.Y, c.Z, in.white.X, in.white.Y, in.white.Z);
    in.lab[i] = zeroed();
    in.lab[i].L = lab.v[0], in.lab[i].a = lab.v[1], in.lab[i].b = lab.v[2];
    const auto xy = tw_floor::xyz2xy(c.X, c.Y, c.Z);
    in.yxy[i] = zeroed();
    in.yxy[i].Y = c.Y, in.yxy[i].x = xy.v[0], in.yxy[i].y = xy.v[1];
    const auto luv = tw_floor::xyz2luv(c.X, c.Y, c.Z, in.white.X, in.white.Y, in.white.Z);
    in.luv[i] = {luv.v[0], luv.v[1], luv.v[2]};
    const auto uv = tw_floor::xyz2uv(c.X, c.Y, c.Z);
    in.uv[i] = {uv.v[0], uv.v[1]};
    in.tmp_day[i] = zeroed();
    in.tmp_day[i].tmp = static_cast<unsigned long>(rng.uniform(4000, 25000));
    in.tmp_planck[i] = zeroed();
    in.tmp_planck[i].tmp = static_cast<unsigned long>(rng.uniform(2000, 3499));
  }
  tw_floor::Cam m;
  tw_floor::cam_setup(&m, in.white100.X, in.white100.Y, in.white100.Z, 20, 64, 1.0, 0.69, 1.0);
  for (std::size_t i = 0; i < kN; ++i) {
    double cart[6];
    const auto f = tw_floor::cam_forward(m, in.xyz100[i].X, in.xyz100[i].Y, in.xyz100[i].Z, cart);
    in.jch[i][0] = f.v[0], in.jch[i][1] = f.v[1], in.jch[i][2] = f.v[2];
  }
  return in;
}

}  // namespace

const Inputs& inputs() {
  static const Inputs* in = new Inputs(build_inputs());
  return *in;
}

void add_check(const std::string& op, bool (*same)(std::string* why)) {
  checks().push_back({op, same});
}

}  // namespace tw_bench

int main(int argc, char** argv) {
  using namespace tw_bench;
  // The counter must see allocations, or every "allocs" figure would be a blind 0.
  void* (*volatile allocate)(std::size_t) = std::malloc;
  const std::uint64_t before = allocations();
  std::free(allocate(64));
  if (allocations() != before + 1) {
    std::fprintf(stderr, "the allocation counter is not interposed\n");
    return 1;
  }
  inputs();
  register_chromaticity();
  register_lab();
  register_luv();
  register_ciecam02();
  register_differences();
  register_temperature();
  register_matrices();
  register_standards();
  // A floor that does not give the library's bits would measure other work.
  int failed = 0;
  for (const Check& c : checks()) {
    std::string why;
    if (!c.same(&why)) {
      std::fprintf(stderr, "floor of %s differs from the library: %s\n", c.op.c_str(), why.c_str());
      ++failed;
    }
  }
  if (failed) return 1;
  std::fprintf(stderr, "%zu floor kernels give the library's bits\n", checks().size());
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
