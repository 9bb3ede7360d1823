// Shared frame of the benchmarks: input sets, the timing loop, the allocation
// probe and the check that a floor kernel gives the library's own bits.
//
// Naming: every benchmark is "<operation>/<side>", side one of
//   tintwell  the library, called through its shared object as a host calls it;
//   floor     the same steps on local doubles: the reference model of the formulas
//             (tests/reference/), inlined (no call into the library, no records);
//   lcms      the nearest Little CMS 2 equivalent doing equal work;
//   kernel    a bare kernel (inline 3x3 multiply, memcpy, ...).
// Each operation is registered once, with its floor and the check of the floor
// (add_operation), and its references (add_reference), whose label names what
// they run. bench/report.py pairs them by operation and reads the targets from
// bench/targets.toml.
#ifndef TINTWELL_BENCH_BENCH_H
#define TINTWELL_BENCH_BENCH_H

#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string>
#include <utility>

#include "alloc_counter.h"
#include "reference/results.h"
#include "tintwell/tintwell2.h"

namespace tw_bench {

// Inputs per set: a power of two, so that the index wraps with a mask, and
// small enough that a set of colour records (144 bytes each) stays in L2.
inline constexpr std::size_t kN = 1024;
inline constexpr std::size_t kMask = kN - 1;

// Calls made by the allocation probe after each timed loop.
inline constexpr std::size_t kProbeCalls = 2 * kN;

// Runs body(i) once per iteration over the input set, then measures the heap
// allocations per call outside the timed loop.
template <class Body>
void measure(benchmark::State& st, Body body) {
  std::size_t i = 0;
  for (auto _ : st) {
    body(i);
    i = (i + 1) & kMask;
  }
  const std::uint64_t before = allocations();
  for (std::size_t k = 0; k < kProbeCalls; ++k) body(k & kMask);
  st.counters["allocs"] = static_cast<double>(allocations() - before) / kProbeCalls;
}

template <class Body>
void add(const std::string& op, const char* side, const char* label, Body body) {
  benchmark::RegisterBenchmark((op + "/" + side).c_str(), [body, label](benchmark::State& st) {
    if (label) st.SetLabel(label);
    measure(st, body);
  });
}

// A floor kernel that does not give the library's bits measures something
// else; the benchmark of such a pair reports an error instead of a time.
// Registered checks run once, before any timing (see main.cpp).
void add_check(const std::string& op, bool (*same)(std::string* why));

// One operation: the library's call (lib(i) on input i), its floor kernel,
// and the check that the floor gives the library's results.
template <class Lib, class Floor>
void add_operation(const std::string& op, Lib lib, Floor floor, bool (*same)(std::string* why)) {
  add(op, "tintwell", nullptr, lib);
  add(op, "floor", nullptr, floor);
  add_check(op, same);
}

// What an operation is also set against: Little CMS doing equal work (side
// "lcms") or a bare kernel ("kernel"); `label` says what it runs.
template <class Body>
void add_reference(const std::string& op, const char* side, const char* label, Body body) {
  add(op, side, label, body);
}

inline std::uint64_t bits(double d) {
  std::uint64_t u;
  std::memcpy(&u, &d, sizeof u);
  return u;
}

// Bit-for-bit comparison of the library's outputs with a floor's, for input i.
inline bool same_bits(std::size_t i, std::initializer_list<double> lib,
                      std::initializer_list<double> flr, std::string* why) {
  auto f = flr.begin();
  int k = 0;
  for (auto l = lib.begin(); l != lib.end(); ++l, ++f, ++k) {
    if (bits(*l) != bits(*f)) {
      *why = "input " + std::to_string(i) + ", output " + std::to_string(k) + ": library " +
             std::to_string(*l) + ", floor " + std::to_string(*f);
      return false;
    }
  }
  return true;
}

// The library's public code against the floor's: its core result mapped as
// the library maps it, or its public code.
inline bool same_code(std::size_t i, std::uint32_t lib, std::uint32_t floor, std::string* why) {
  if (lib == floor) return true;
  *why = "input " + std::to_string(i) + ": result code differs";
  return false;
}

template <class T>
bool same_code(std::size_t i, std::uint32_t lib, const tw_ref::Result<T>& floor, std::string* why) {
  return same_code(i, lib, tw_ref::public_code(floor.core), why);
}

template <class T>
bool same_code(std::size_t i, std::uint32_t lib, const tw_ref::Coded<T>& floor, std::string* why) {
  return same_code(i, lib, floor.code, why);
}

inline tw_ref::XYZ xyz_of(const colour& c) {
  return {c.X, c.Y, c.Z};
}

inline tw_ref::Chromaticity xy_of(const colour& c) {
  return {c.x, c.y};
}

inline colour zeroed() {
  colour c;
  std::memset(&c, 0, sizeof c);
  return c;
}

// Pseudo-random numbers from a fixed seed (xorshift64*), so that every run
// measures the same inputs.
class Rng {
 public:
  explicit Rng(std::uint64_t seed) : s_(seed) {}
  double uniform(double lo, double hi) {
    s_ ^= s_ >> 12;
    s_ ^= s_ << 25;
    s_ ^= s_ >> 27;
    const std::uint64_t r = s_ * 2685821657736338717ull;
    return lo + (hi - lo) * static_cast<double>(r >> 11) * 0x1.0p-53;
  }

 private:
  std::uint64_t s_;
};

// Realistic inputs, generated once.
struct Inputs {
  colour xyz[kN];         // sample XYZ on the 0..1 scale (sRGB gamut, dark ones included)
  colour xyz2[kN];        // second colours for the differences: small and large offsets
  colour xyz100[kN];      // the samples on the 0..100 scale (CIECAM02)
  colour lab[kN];         // L*, a*, b* of the samples (D65)
  colour yxy[kN];         // Y, x, y of the samples
  CIELUVColour luv[kN];   // CIELUV of the samples (D65)
  CIEUCSColour uv[kN];    // u', v' of the samples
  double jch[kN][3];      // CIECAM02 J, C, h of the samples (average surround)
  colour tmp_day[kN];     // tmp in 4000..25000 K
  colour tmp_planck[kN];  // tmp in 2000..3499 K
  double rgb[kN][3];      // linear RGB in 0..1
  colour white;           // D65, Y = 1
  colour white100;        // D65, Y = 100
};

const Inputs& inputs();

// Consumes a value so that the compiler must compute it.
template <class T>
inline void use(T&& v) {
  benchmark::DoNotOptimize(std::forward<T>(v));
}

// Where the floor kernels leave their outputs, as the library leaves its own
// in the caller's records: up to seven outputs of input i.
inline double g_floor_out[kN][7];

inline void keep(std::size_t i, std::initializer_list<double> outputs) {
  int k = 0;
  for (double v : outputs) g_floor_out[i][k++] = v;
}

}  // namespace tw_bench

#endif  // TINTWELL_BENCH_BENCH_H
