// Internal routines of the interface frame: the result-code mapping, the D50
// record and the CIELAB companding step.
#include <climits>
#include <cmath>

#include "reference/cielab.h"
#include "reference/results.h"
#include "support/colours.h"
#include "support/expect.h"
#include "tintwell/tintwell.h"

using namespace tw_test;

TEST(ResultCode, MapsCoreResults) {
  struct Case {
    int core;
    uint32_t code;
  } cases[] = {{1, COLOUR_OK},
               {0, COLOUR_E_UNEXPECTED},
               {-1, COLOUR_E_FAIL},
               {-2, COLOUR_E_RANGE},
               {2, COLOUR_E_UNEXPECTED},
               {-3, COLOUR_E_UNEXPECTED},
               {INT_MAX, COLOUR_E_UNEXPECTED},
               {INT_MIN, COLOUR_E_UNEXPECTED}};
  for (const Case& c : cases) {
    EXPECT_EQ(local::ResultCode::convert(c.core), c.code) << c.core;
    EXPECT_EQ(tw_ref::public_code(c.core), c.code) << "the reference model's mapping, " << c.core;
  }
}

TEST(D50, RecordAtUnitAndZeroLuminance) {
  const colour d = Colour_D50(1.0);
  colour expected = zeroed();
  expected.X = 0.9642;
  expected.Y = 1.0;
  expected.Z = 0.8249;
  expected.x = 0.345702914918791;
  expected.y = 0.3585385966799326;
  EXPECT_TRUE(same_bytes(expected, d));

  EXPECT_TRUE(same_bytes(zeroed(), Colour_D50(0.0))) << "the xy step fails on the zero sum";
}

// f(v / vn) of the reference model on both sides of the threshold 0.008856
// (the linear segment includes it) and for a ratio that is not a number; a
// reference value of exactly 0 is undefined with *d = 0.
TEST(LabCompanding, StepAndZeroReference) {
  double d = 7;
  EXPECT_EQ(XYZ2Lab_f(&d, 0.5, 0.0), COLOUR_CORE_UNDEFINED);
  EXPECT_BITS(0.0, d);
  const double t = 0.008856;
  for (double v :
       {0.5, t, std::nextafter(t, 1.0), std::nextafter(t, 0.0), 0.0088565, 0.0, -0.5, kInf, kNaN}) {
    EXPECT_EQ(XYZ2Lab_f(&d, v, 1.0), COLOUR_CORE_SUCCESS);
    EXPECT_BITS(tw_ref::lab_f(v), d) << v;
    EXPECT_EQ(XYZ2Lab_f(&d, 2 * v, 2.0), COLOUR_CORE_SUCCESS);
    EXPECT_BITS(tw_ref::lab_f(2 * v / 2.0), d) << v;
  }
  EXPECT_BITS(0.0, tw_ref::lab_f(kNaN));
}
