// The C side of the Python benchmark: each kernel of the extension called in
// a plain loop over inputs packed one element after another, through the
// shared library, on one thread, timed here so that no Python is counted. Built by
// bench/python/run.sh with the library's flags.
#include <time.h>

#include <cstddef>
#include <cstring>

#include "engine.h"

namespace {

using tw_py::Context;

struct Loop {
  const char* name;
  const double* in;
  size_t n;
  double* out;
  const Context* ctx;
  double ns = -1;  // stays negative for an unknown kernel

  template <class K>
  void operator()(const char* kernel) {
    if (std::strcmp(kernel, name) != 0) return;
    timespec t0, t1;
    clock_gettime(CLOCK_MONOTONIC, &t0);
    tw_py::run_packed<K>(*ctx, in, n, out);
    clock_gettime(CLOCK_MONOTONIC, &t1);
    ns = (t1.tv_sec - t0.tv_sec) * 1e9 + (t1.tv_nsec - t0.tv_nsec);
  }
};

}  // namespace

// The sRGB RGB->XYZ matrix, for the matrix kernel; release it with tw_release.
extern "C" void* tw_srgb_matrix() {
  colour rgbw[5];
  Colour_getStandardRGBWgamutValue(rgbw, StdSRGB);
  void* h = nullptr;
  Colour_GetMatrix(&h, RGB2XYZ, rgbw[0], rgbw[1], rgbw[2], rgbw[3]);
  return h;
}

extern "C" void tw_release(void* h) {
  Colour_ReleaseMatrix(&h);
}

// Runs kernel `name` over n elements: `in` holds each element's inputs one
// after another, `out` receives its outputs. Returns the loop's time in ns.
extern "C" double tw_c_loop(const char* name, const double* in, size_t n, double* out, int surround,
                            void* matrix) {
  Context ctx;
  ctx.surround = static_cast<ciecam02_surround>(surround);
  ctx.matrix = matrix;
  Loop loop{name, in, n, out, &ctx};
  tw_py::for_each_kernel(loop);
  return loop.ns;
}
