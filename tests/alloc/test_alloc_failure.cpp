// Allocation failure along every path that allocates. This executable links
// the replacement operator new of tests/support/failing_new.cpp: once armed
// with N, the N-th allocation throws std::bad_alloc. The count of live
// allocations shows whether anything leaked; the sanitizer build's leak check
// confirms it at exit.
#include <cmath>
#include <new>

#include "support/colours.h"
#include "support/expect.h"
#include "support/failing_new.h"
#include "support/matrices.h"
#include "tintwell/MatrixTmp.h"
#include "tintwell/tintwell.h"

using namespace tw_test;

namespace {

using Matrix = matrixtmp<double>;

// Fails the n-th allocation while in scope; calls() tells how many were asked for.
struct FailAt {
  explicit FailAt(long n) : start(tw_alloc::requests()) { tw_alloc::fail_at(n); }
  ~FailAt() { tw_alloc::fail_at(0); }
  long calls() const { return static_cast<long>(tw_alloc::requests() - start); }
  unsigned long start;
};

// Runs `op` with the 1st, 2nd, ... allocation failing until it gets through
// without a failure; `on_failure(n)` checks the state after the n-th failed.
// Returns the number of allocations the operation makes.
template <typename Op, typename Check>
long fail_each_allocation(Op op, Check on_failure) {
  for (long n = 1; n < 10000; ++n) {
    const long live = tw_alloc::live();
    bool failed, threw = false;
    {
      FailAt fail(n);
      try {
        op();
      } catch (const std::bad_alloc&) {
        threw = true;
      }
      failed = fail.calls() >= n;
    }
    if (!failed) {
      EXPECT_FALSE(threw);
      return n - 1;
    }
    on_failure(n, threw);
    EXPECT_EQ(tw_alloc::live(), live) << "leak after failing allocation " << n;
  }
  ADD_FAILURE() << "the operation never completed";
  return 0;
}

uint32_t get_srgb(void** h, direction dir) {
  return get_matrix(h, dir, kSRGB);
}

}  // namespace

TEST(AllocationFailure, InjectionIsLive) {
  const long live = tw_alloc::live();
  void* h = nullptr;
  ASSERT_EQ(get_srgb(&h, RGB2XYZ), COLOUR_OK);
  EXPECT_EQ(tw_alloc::live() - live, 1 + 1 + 3 + 9) << "the object and its three storage levels";
  Colour_ReleaseMatrix(&h);
  EXPECT_EQ(tw_alloc::live(), live);
  FailAt fail(1);
  EXPECT_THROW(Matrix(1, 1), std::bad_alloc);
}

TEST(AllocationFailure, TemplateOperationsReleaseTheirTemporaries) {
  const Matrix a(3, 3), column(3, 1);
  const long steps =
      fail_each_allocation([] { Matrix m(3, 3); }, [](long, bool threw) { EXPECT_TRUE(threw); });
  EXPECT_EQ(steps, 13);
  fail_each_allocation([&] { Matrix m(a); }, [](long, bool threw) { EXPECT_TRUE(threw); });
  fail_each_allocation([&] { Matrix m = a * column; },
                       [](long, bool threw) { EXPECT_TRUE(threw); });
  fail_each_allocation([&] { Matrix m = ~a; }, [](long, bool threw) { EXPECT_TRUE(threw); });
  fail_each_allocation([&] { Matrix m = a * a; }, [](long, bool threw) { EXPECT_TRUE(threw); });

  // A failed assignment leaves the target as it was.
  Matrix target(3, 1);
  target(2, 0) = 5;
  fail_each_allocation([&] { target = a; },
                       [&](long, bool threw) {
                         EXPECT_TRUE(threw);
                         EXPECT_EQ(target.rows, 3);
                         EXPECT_EQ(target.cols, 1);
                         EXPECT_EQ(target(2, 0), 5.0);
                       });
  EXPECT_EQ(target.cols, 3);
}

TEST(AllocationFailure, BuildingFailsWithoutAHandle) {
  for (direction dir : {RGB2XYZ, XYZ2RGB}) {
    void* h = untouched_marker();
    uint32_t code = COLOUR_OK;
    const long steps = fail_each_allocation([&] { code = get_srgb(&h, dir); },
                                            [&](long n, bool threw) {
                                              EXPECT_FALSE(threw) << "no exception crosses";
                                              EXPECT_EQ(code, COLOUR_E_FAIL) << n;
                                              EXPECT_EQ(h, untouched_marker()) << n;
                                            });
    EXPECT_EQ(code, COLOUR_OK);
    EXPECT_GT(steps, 14);
    ASSERT_NE(h, untouched_marker());
    Colour_ReleaseMatrix(&h);

    // The core function lets the exception through, also without a handle.
    void* core = untouched_marker();
    const Primaries& p = kSRGB;
    fail_each_allocation(
        [&] { COLOUR_Get_hMatrix(&core, dir, p.xr, p.yr, p.xg, p.yg, p.xb, p.yb, p.xw, p.yw); },
        [&](long n, bool threw) {
          EXPECT_TRUE(threw) << n;
          EXPECT_EQ(core, untouched_marker()) << n;
        });
    ASSERT_NE(core, untouched_marker());
    COLOUR_Release_hMatrix(&core);
  }
}

TEST(AllocationFailure, CombiningFailsWithoutAHandle) {
  void* first = nullptr;
  void* second = nullptr;
  ASSERT_EQ(get_srgb(&first, RGB2XYZ), COLOUR_OK);
  ASSERT_EQ(get_srgb(&second, XYZ2RGB), COLOUR_OK);
  void* h = untouched_marker();
  uint32_t code = COLOUR_OK;
  fail_each_allocation([&] { code = Colour_GetMultiMatrix(&h, first, second); },
                       [&](long n, bool threw) {
                         EXPECT_FALSE(threw);
                         EXPECT_EQ(code, COLOUR_E_FAIL) << n;
                         EXPECT_EQ(h, untouched_marker()) << n;
                       });
  EXPECT_EQ(code, COLOUR_OK);
  ASSERT_NE(h, untouched_marker());
  Colour_ReleaseMatrix(&h);
  void* core = untouched_marker();
  fail_each_allocation([&] { COLOUR_Get_hMultiMatrix(&core, first, second); },
                       [&](long n, bool threw) {
                         EXPECT_TRUE(threw);
                         EXPECT_EQ(core, untouched_marker()) << n;
                       });
  ASSERT_NE(core, untouched_marker());
  Colour_ReleaseMatrix(&core);
  Colour_ReleaseMatrix(&first);
  Colour_ReleaseMatrix(&second);
}

TEST(AllocationFailure, ReadingNormalisingAndConvertingDoNotAllocate) {
  void* h = nullptr;
  ASSERT_EQ(get_srgb(&h, RGB2XYZ), COLOUR_OK);
  double o1 = 0, o2 = 0, o3 = 0, d = 0;
  {
    FailAt fail(1);
    for (int i = 0; i < 100; ++i) {
      Colour_ConvUsingMatrix(&o1, &o2, &o3, h, 0.01 * i, 0.5, 1.0);
      COLOUR_ConvUsingMatrix(&o1, &o2, &o3, h, o1, o2, o3);
    }
    Colour_GetMatrixValue(&d, h, 1, 1);
    Colour_NormalizeMatrix_byAllRow(&h);
    Colour_NormalizeMatrix_byY(&h);
    EXPECT_EQ(fail.calls(), 0);
  }
  EXPECT_TRUE(std::isfinite(o1) && std::isfinite(o2) && std::isfinite(o3));
  Colour_ReleaseMatrix(&h);
}
