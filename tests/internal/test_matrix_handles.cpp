// Matrix handles seen from inside: the built matrices and the allocation-free
// conversion against the reference model's steps, and normalisations of
// hand-made matrices.
#include "reference/matrices.h"
#include "support/colours.h"
#include "support/expect.h"
#include "tintwell/MatrixTmp.h"
#include "tintwell/tintwell.h"

using namespace tw_test;

namespace {

using Matrix = matrixtmp<double>;

Matrix& matrix_of(void* h) {
  return *static_cast<Matrix*>(h);
}

// A handle whose matrix the test chooses, released with the library's release.
struct OwnHandle {
  void* h;
  explicit OwnHandle(const double (&m)[3][3]) : h(new Matrix(3, 3)) {
    for (short r = 0; r < 3; ++r) {
      for (short c = 0; c < 3; ++c) matrix_of(h)(r, c) = m[r][c];
    }
  }
  ~OwnHandle() { COLOUR_Release_hMatrix(&h); }
};

void expect_same(const Matrix& expected, const Matrix& actual) {
  ASSERT_EQ(actual.rows, expected.rows);
  ASSERT_EQ(actual.cols, expected.cols);
  for (short r = 0; r < expected.rows; ++r) {
    for (short c = 0; c < expected.cols; ++c) EXPECT_BITS(expected(r, c), actual(r, c));
  }
}

template <class M>
void expect_same(const tw_ref::Matrix3& expected, const M& actual) {
  for (short r = 0; r < 3; ++r) {
    for (short c = 0; c < 3; ++c) EXPECT_BITS(expected(r, c), actual(r, c)) << r << "," << c;
  }
}

}  // namespace

TEST(MatrixHandles, BuiltMatricesAreTheReferenceSteps) {
  const tw_ref::Primaries cases[] = {
      {{0.64, 0.33}, {0.30, 0.60}, {0.15, 0.06}, {0.3127, 0.329}},       // sRGB
      {{0.708, 0.292}, {0.17, 0.797}, {0.131, 0.046}, {0.3127, 0.329}},  // BT.2020
      {{0.68, 0.32}, {0.265, 0.69}, {0.15, 0.06}, {0.314, 0.351}},       // DCI-P3
  };
  for (const tw_ref::Primaries& p : cases) {
    for (direction dir : {RGB2XYZ, XYZ2RGB}) {
      const tw_ref::Result<tw_ref::Matrix3> M =
          dir == XYZ2RGB ? tw_ref::xyz_to_rgb(p) : tw_ref::rgb_to_xyz(p);
      ASSERT_EQ(M.core, COLOUR_CORE_SUCCESS);
      void* h = nullptr;
      ASSERT_EQ(COLOUR_Get_hMatrix(&h, dir, p.red.x, p.red.y, p.green.x, p.green.y, p.blue.x,
                                   p.blue.y, p.white.x, p.white.y),
                COLOUR_CORE_SUCCESS);
      expect_same(M.value, matrix_of(h));
      COLOUR_Release_hMatrix(&h);
    }
  }
}

TEST(MatrixHandles, ConversionIsTheReferenceProduct) {
  const double m[3][3] = {{0.4123907992659592, 0.3575843393838779, 0.1804807884018343},
                          {-1e308, 1e308, 0.5},
                          {-0.0, 3.0, -7.25e-310}};
  OwnHandle h(m);
  const double vectors[][3] = {
      {1, 1, 1},    {0.1, 0.2, 0.3}, {-0.0, -0.0, -0.0}, {1e10, -1e-10, 3},
      {kInf, 0, 0}, {kNaN, 1, 1},    {1, 1, 0},          {5e-324, 5e-324, 1e-300}};
  for (const auto& v : vectors) {
    const tw_ref::Vector3 expected = tw_ref::apply(matrix_of(h.h), {{v[0], v[1], v[2]}});
    double o[3];
    ASSERT_EQ(COLOUR_ConvUsingMatrix(&o[0], &o[1], &o[2], h.h, v[0], v[1], v[2]),
              COLOUR_CORE_SUCCESS);
    for (short r = 0; r < 3; ++r) EXPECT_BITS(expected.v[r], o[r]) << r;
  }
}

TEST(MatrixHandles, NormalisationByLargestRowSum) {
  struct Case {
    const char* what;
    double m[3][3];
    double divisor;  // 0: fails and leaves the matrix unchanged
  } cases[] = {
      {"largest is row 1", {{0.2, 0.2, 0.2}, {1, 2, 3}, {-5, 1, 1}}, 6},
      {"not a number never wins", {{kNaN, 1, 1}, {0.5, 0.5, 0.5}, {0.25, 0, 0}}, 1.5},
      {"all zero", {{1, -1, 0}, {0, 0, 0}, {-0.5, 0.25, 0.25}}, 0},
      {"all negative", {{-1, 0, 0}, {0, -2, 0}, {0, 0, -3}}, 0},
      {"all not a number", {{kNaN, 0, 0}, {kNaN, 0, 0}, {0, kNaN, 0}}, 0},
  };
  for (const Case& c : cases) {
    OwnHandle core(c.m), pub(c.m);
    Matrix expected = matrix_of(core.h);
    if (c.divisor != 0) {
      for (short r = 0; r < 3; ++r) {
        for (short k = 0; k < 3; ++k) expected(r, k) = expected(r, k) / c.divisor;
      }
    }
    EXPECT_EQ(COLOUR_Normalize_hMatrix(&core.h),
              c.divisor != 0 ? COLOUR_CORE_SUCCESS : COLOUR_CORE_UNDEFINED)
        << c.what;
    EXPECT_EQ(Colour_NormalizeMatrix_byAllRow(&pub.h), c.divisor != 0 ? COLOUR_OK : COLOUR_E_FAIL)
        << c.what;
    expect_same(expected, matrix_of(core.h));
    expect_same(expected, matrix_of(pub.h));
  }
}

TEST(MatrixHandles, NormalisationByYRowFailsUnlessItsSumIsPositive) {
  struct Case {
    const char* what;
    double m[3][3];
    bool ok;
  } cases[] = {
      {"positive", {{1, 1, 1}, {0.25, 0.25, 0.0}, {2, 2, 2}}, true},
      {"zero", {{1, 1, 1}, {0.5, -0.5, 0}, {2, 2, 2}}, false},
      {"negative", {{1, 1, 1}, {-0.5, 0.25, 0}, {2, 2, 2}}, false},
      {"not a number", {{1, 1, 1}, {kNaN, 1, 1}, {2, 2, 2}}, false},
  };
  for (const Case& c : cases) {
    OwnHandle h(c.m);
    Matrix expected = matrix_of(h.h);
    EXPECT_EQ(Colour_NormalizeMatrix_byY(&h.h), c.ok ? COLOUR_OK : COLOUR_E_FAIL) << c.what;
    if (c.ok) {
      for (short r = 0; r < 3; ++r) {
        for (short k = 0; k < 3; ++k) expected(r, k) = expected(r, k) / 0.5;
      }
    }
    expect_same(expected, matrix_of(h.h));
  }
}

TEST(MatrixHandles, HandlesOwnThreeByThreeMatrices) {
  void* a = nullptr;
  void* b = nullptr;
  ASSERT_EQ(COLOUR_Get_hMatrix(&a, XYZ2RGB, 0.64, 0.33, 0.30, 0.60, 0.15, 0.06, 0.3127, 0.329),
            COLOUR_CORE_SUCCESS);
  ASSERT_EQ(COLOUR_Get_hMultiMatrix(&b, a, a), COLOUR_CORE_SUCCESS);
  for (void* h : {a, b}) {
    EXPECT_EQ(matrix_of(h).rows, 3);
    EXPECT_EQ(matrix_of(h).cols, 3);
  }
  expect_same(tw_ref::product(matrix_of(a), matrix_of(a)), matrix_of(b));
  COLOUR_Release_hMatrix(&a);
  COLOUR_Release_hMatrix(&b);
}
