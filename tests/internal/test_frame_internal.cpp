// Internal routines of the interface frame: the result-code mapping, the D50
// record and the CIELAB companding step.
#include <climits>
#include <cmath>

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
  for (const Case& c : cases) EXPECT_EQ(local::ResultCode::convert(c.core), c.code) << c.core;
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

TEST(LabCompanding, StepAndZeroReference) {
  double d = 7;
  EXPECT_EQ(XYZ2Lab_f(&d, 0.5, 0.0), COLOUR_CORE_UNDEFINED);
  EXPECT_BITS(0.0, d);
  EXPECT_EQ(XYZ2Lab_f(&d, 0.5, 1.0), COLOUR_CORE_SUCCESS);
  EXPECT_BITS(std::pow(0.5, 0.3333333333333333), d);
  EXPECT_EQ(XYZ2Lab_f(&d, 0.008856, 1.0), COLOUR_CORE_SUCCESS);
  EXPECT_BITS(0.008856 * 7.787 + 0.13793103448275862, d);
  EXPECT_EQ(XYZ2Lab_f(&d, kNaN, 1.0), COLOUR_CORE_SUCCESS);
  EXPECT_BITS(0.0, d);
}
