// Null outputs of the library's internal routines: the output pointers of the
// routines that assert them are checked in parameter order, like those of the
// interface (tests/api/test_bad_input.cpp); the L* routine returns a code.
#include "support/null_outputs.h"
#include "tintwell/tintwell.h"

using namespace tw_test;

using BadInputInternalDeathTest = ::testing::Test;

TEST(BadInputInternalDeathTest, NullOutputsOfInternalRoutines) {
  const ciecam02_surround s = ciecam02_dim;
  expect_assertions({
      {"XYZ2Lab_f", "tintwell", {"d"}, [](Outputs& o) { XYZ2Lab_f(o.d(0), 1.0, 1.0); }},
      {"XYZ2JCh_Surround",
       "tintwell",
       {"f", "c", "nc"},
       [&](Outputs& o) { XYZ2JCh_Surround(o.d(0), o.d(1), o.d(2), s); }},
      {"local::planck::t2xy",
       "tintwell",
       {"x", "y"},
       [](Outputs& o) { local::planck::t2xy(o.d(0), o.d(1), 2856.0); }},
      {"local::truncate_to_tmp",
       "tintwell",
       {"tmp"},
       [](Outputs& o) { local::truncate_to_tmp(o.ul(0), 1.0); }},
  });
  EXPECT_EQ(local::LSTAR::getLSTARLut(nullptr, 256, 100, 0), COLOUR_E_INVALIDARG);
}
