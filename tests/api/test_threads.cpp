// Thread safety: every pure function, and reads of one matrix handle, called
// from 16 threads at once on shared inputs must give exactly the results of a
// single-threaded run. Run under ThreadSanitizer by the test command.
#include <atomic>
#include <cstring>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "support/ciecam02.h"
#include "support/colours.h"
#include "support/expect.h"

using namespace tw_test;

namespace {

// The bytes a call produced: its result code followed by every output.
class Out {
 public:
  // Appends the whole object representation, so an array passed by name, such as colour[5], is
  // deduced as an array and goes in complete instead of decaying to a pointer.
  template <typename T>
  Out& add(const T& v) {
    bytes_.append(reinterpret_cast<const char*>(&v), sizeof v);
    return *this;
  }
  // For a run of doubles reached through a pointer, where sizeof would give only the size of the
  // pointer; n counts elements, not bytes.
  Out& add(const double* p, size_t n) {
    bytes_.append(reinterpret_cast<const char*>(p), n * sizeof *p);
    return *this;
  }
  const std::string& bytes() const { return bytes_; }

 private:
  // Comparing these strings is stricter than comparing doubles: 0.0 and -0.0 differ, while a NaN
  // equals a NaN with the same bits. Zero bytes are kept, because append is given a length.
  std::string bytes_;
};

// Shared inputs, read by every thread at once.
const colour kSample = xyz(0.4124, 0.2126, 0.0193);
const colour kSample2 = xyz(0.18, 0.19, 0.2);
const colour kWhite = D65();
const colour& kCamSample = kCie159Sample;
const colour& kCamWhite = kCie159White;
const colour kYxy = yxy(0.5, 0.3127, 0.329, sentinel());
const CIEUCSColour kUV = {0.1978300066428368, 0.468319994938791};
const CIELUVColour kLuv = {53.23288178584245, 175.05303573649485, 37.75050503266512};

using Call = std::function<Out()>;

// Builds calls that take no handle. Each one owns its output buffers and fills them with fixed
// values before calling the library, so bytes the library leaves alone are the same in every run
// and cannot cause a false mismatch.
std::vector<Call> pure_calls() {
  std::vector<Call> calls;
  // Functions that write a colour record through one pointer.
  using RecordFn = std::function<uint32_t(colour*)>;
  const RecordFn record_fns[] = {
      [](colour* o) { return Colour_XYZ2xy(o, kSample); },
      [](colour* o) {
        *o = kSample;
        // The record is both input and output here, so the shared sample is first copied over the
        // caller's own record; the shared constant itself is never written.
        return Colour_XYZ2Yxy_UsingOneStruct(o);
      },
      [](colour* o) { return Colour_Yxy2XZ(o, kYxy); },
      [](colour* o) { return Colour_Yxy2XYZ(o, kYxy); },
      [](colour* o) {
        *o = kYxy;
        return Colour_Yxy2XYZ_UsingOneStruct(o);
      },
      [](colour* o) { return Colour_JuddVosCorrection(o, kYxy); },
      [](colour* o) { return Colour_XYZ2Lab(o, kSample, kWhite); },
      [](colour* o) {
        // Zeroed first so that the fields other than L, a and b have the same values in every run.
        colour lab = zeroed();
        lab.L = 53.2;
        lab.a = 80.1;
        lab.b = 67.2;
        return Colour_Lab2XYZ(o, lab, kWhite);
      },
      [](colour* o) { return Colour_uv2xy_CIE1976(o, kUV); },
      [](colour* o) { return Colour_Luv2XYZ(o, kLuv, kWhite); },
      [](colour* o) { return Colour_Luv2Yxy(o, kLuv, kWhite); },
      [](colour* o) {
        return Colour_JCh2XYZ(o, 48.0314, 38.7789, 191.0452, kCamWhite, 18, 200, ciecam02_dim);
      },
      [](colour* o) { return Colour_tmp2xy(o, with_tmp(2856, sentinel())); },  // Planckian
      [](colour* o) { return Colour_tmp2xy(o, with_tmp(6504, sentinel())); },  // daylight
      [](colour* o) { return Colour_xy2tmp(o, kYxy); },
      [](colour* o) { return Colour_getStandardWhitePointValue(o, StdDCI); },
  };
  for (const RecordFn& f : record_fns) {
    // f is captured by value because record_fns is local to this function and is gone by the time
    // the call runs.
    calls.push_back([f] {
      colour o = sentinel();
      const uint32_t r = f(&o);
      return Out().add(r).add(o);
    });
  }
  calls.push_back([] {
    colour rgbw[5];
    // Without a fixed fill, anything left unwritten would be stack leftovers that differ between
    // threads.
    std::memset(rgbw, 0x5a, sizeof rgbw);
    const uint32_t r = Colour_getStandardRGBWgamutValue(rgbw, StdREC2020);
    return Out().add(r).add(rgbw);
  });
  calls.push_back([] {
    CIEUCSColour a = {1, 2}, b = {3, 4};
    const uint32_t r1 = Colour_xy2uv_CIE1976(&a, kYxy);
    const uint32_t r2 = Colour_XYZ2uv_CIE1976(&b, kSample);
    return Out().add(r1).add(a).add(r2).add(b);
  });
  calls.push_back([] {
    CIELUVColour a = {1, 2, 3}, b = {4, 5, 6};
    const uint32_t r1 = Colour_XYZ2Luv(&a, kSample, kWhite);
    const uint32_t r2 = Colour_Yxy2Luv(&b, kYxy, kWhite);
    return Out().add(r1).add(a).add(r2).add(b);
  });
  for (ciecam02_surround s : {ciecam02_average, ciecam02_dim, ciecam02_dark}) {
    // s is a loop variable, so it has to be copied into the closure.
    calls.push_back([s] {
      double v[10];
      std::memset(v, 0x5a, sizeof v);
      const uint32_t r1 = Colour_XYZ2JCh(&v[0], &v[1], &v[2], kCamSample, kCamWhite, 18, 200, s);
      const uint32_t r2 = Colour_XYZ2JChQMsH(&v[3], &v[4], &v[5], &v[6], &v[7], &v[8], &v[9],
                                             kCamSample, kCamWhite, 18, 200, s);
      return Out().add(r1).add(r2).add(v, 10);
    });
  }
  calls.push_back([] {
    double v[8];
    std::memset(v, 0x5a, sizeof v);
    Out o;
    o.add(Colour_cieDeltaE(&v[0], &v[1], &v[2], &v[3], kSample, kSample2, kWhite));
    o.add(Colour_cieDeltaE94(&v[4], kSample, kSample2, kWhite, 1, 1, 1));
    o.add(Colour_cieDeltaE2000(&v[5], kSample, kSample2, kWhite));
    o.add(Colour_CIEDeltaEuv(&v[6], kSample, kSample2, kWhite));
    return o.add(v, 8);
  });
  for (unsigned int size : {256u, 1024u}) {
    calls.push_back([size] {
      // c and d always hold 256 entries, since the functions that fill them are given no size. For
      // size 1024 they stay at -1 and merely add constant bytes to the result.
      std::vector<double> a(size, -1.0), b(size, -1.0), c(256, -1.0), d(256, -1.0);
      Out o;
      o.add(Colour_getStandardLut(a.data(), size, StdSRGB));
      o.add(Colour_getLSTARLut(b.data(), size, 120.0, 0.1));
      if (size == 256) {
        o.add(Colour_getStandardLutValue(c.data(), StdREC709));
        o.add(Colour_getLSTARLutValue(d.data(), 100.0, 0.5));
      }
      return o.add(a.data(), size).add(b.data(), size).add(c.data(), 256).add(d.data(), 256);
    });
  }
  return calls;
}

// Reads of one shared handle: elements, conversions and combining it with
// itself (the product gets a handle of its own, released by the thread).
std::vector<Call> handle_calls(void* shared) {
  std::vector<Call> calls;
  calls.push_back([shared] {
    double m[9];
    Out o;
    // Elements go into m row by row, so row 2, column 1 lands in m[7]. The nine result codes are
    // recorded before the values.
    for (int r = 0; r < 3; ++r) {
      for (int c = 0; c < 3; ++c) o.add(Colour_GetMatrixValue(&m[3 * r + c], shared, r, c));
    }
    return o.add(m, 9);
  });
  calls.push_back([shared] {
    double v[3];
    const uint32_t r = Colour_ConvUsingMatrix(&v[0], &v[1], &v[2], shared, 0.25, 0.5, 0.75);
    return Out().add(r).add(v, 3);
  });
  calls.push_back([] {  // a handle of the thread's own: build, normalise, read, release
    colour rgbw[5];
    Colour_getStandardRGBWgamutValue(rgbw, StdDCI);
    // These handles are local to the call, so normalising them in place cannot disturb another
    // thread or the shared matrix.
    void* own[2] = {nullptr, nullptr};
    double m[2][9];
    Out o;
    for (int k = 0; k < 2; ++k) {
      // The first pass builds RGB2XYZ and normalises it by all rows, the second builds XYZ2RGB and
      // normalises it by Y, so both directions and both normalisations run concurrently.
      o.add(Colour_GetMatrix(&own[k], k ? XYZ2RGB : RGB2XYZ, rgbw[0], rgbw[1], rgbw[2], rgbw[3]));
      o.add(k ? Colour_NormalizeMatrix_byY(&own[k]) : Colour_NormalizeMatrix_byAllRow(&own[k]));
      // e walks the matrix in row order: e = 5 reads row 1, column 2.
      for (int e = 0; e < 9; ++e) o.add(Colour_GetMatrixValue(&m[k][e], own[k], e / 3, e % 3));
      // Released only after its elements have been copied to m; the release code is part of the
      // compared bytes too.
      o.add(m[k], 9).add(Colour_ReleaseMatrix(&own[k]));
    }
    return o;
  });
  calls.push_back([shared] {
    void* p = nullptr;
    Out o;
    o.add(Colour_GetMultiMatrix(&p, shared, shared));
    double d = 0;
    // add takes d by reference and reads it after the inner call has stored the element, so the
    // new value is recorded, not the initial 0.
    o.add(Colour_GetMatrixValue(&d, p, 2, 1)).add(d);
    o.add(Colour_ReleaseMatrix(&p));
    return o;
  });
  return calls;
}

}  // namespace

// Runs each call once on the main thread to get the expected bytes, then lets all threads repeat
// the calls and compare. The shared handle is created before the threads start and released after
// they are joined, because the closures hold only its raw pointer.
TEST(Threads, SixteenThreadsGiveTheSingleThreadedBits) {
  colour rgbw[5];
  ASSERT_EQ(Colour_getStandardRGBWgamutValue(rgbw, StdSRGB), COLOUR_OK);
  void* shared = nullptr;
  ASSERT_EQ(Colour_GetMatrix(&shared, RGB2XYZ, rgbw[0], rgbw[1], rgbw[2], rgbw[3]), COLOUR_OK);

  std::vector<Call> calls = pure_calls();
  const size_t read_shared = calls.size();  // the first handle call reads its elements
  for (Call& c : handle_calls(shared)) calls.push_back(std::move(c));
  std::vector<std::string> expected;
  // Must finish before the first thread starts, since the threads read expected without a lock.
  for (const Call& c : calls) expected.push_back(c().bytes());

  constexpr int kThreads = 16;
  constexpr int kRounds = 20;
  std::atomic<int> go{0};
  // One row per thread: each thread increments only its own counters, so they need neither atomics
  // nor a lock, and they are read only after the joins.
  std::vector<std::vector<int>> mismatches(kThreads, std::vector<int>(calls.size(), 0));
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&, t] {
      // Each thread reports in and then spins until the count reaches 16, so early threads do not
      // finish their rounds before late ones exist.
      go.fetch_add(1);
      while (go.load() < kThreads) std::this_thread::yield();  // start together
      for (int round = 0; round < kRounds; ++round) {
        // Each thread walks the calls from a different starting point, so
        // that different functions overlap.
        for (size_t k = 0; k < calls.size(); ++k) {
          // The modulo wraps the walk round, so every thread still makes each call once per round.
          // With 29 calls, thread 15 at k = 20 runs call 35 % 29 = 6.
          const size_t i = (k + static_cast<size_t>(t)) % calls.size();
          // Counting here and asserting after the joins gives at most one failure per thread and
          // call, with a count of up to 20, instead of a message for every round.
          if (calls[i]().bytes() != expected[i]) ++mismatches[t][i];
        }
      }
    });
  }
  for (std::thread& th : threads) th.join();
  for (int t = 0; t < kThreads; ++t) {
    for (size_t i = 0; i < calls.size(); ++i) {
      EXPECT_EQ(mismatches[t][i], 0) << "thread " << t << ", call " << i;
    }
  }
  // The shared handle was only read: its elements are those it was built with.
  EXPECT_EQ(calls[read_shared]().bytes(), expected[read_shared]);
  // Comes last because the check above still reads through the handle.
  EXPECT_EQ(Colour_ReleaseMatrix(&shared), COLOUR_OK);
}
