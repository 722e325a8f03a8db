#include <gtest/gtest.h>

#include "analysis/derivative.h"

namespace orvik {
namespace {

// Its own program, so that nothing has called deriv before this test looks at dd_.
TEST(DerivativeState, StartsEmptyAndHoldsTheLatestResult)
{
    EXPECT_EQ(Orvik_der::dd_, "");
    EXPECT_EQ(Orvik_der::deriv("2*x**2++3*x+-5"), "4x + 3");
    EXPECT_EQ(Orvik_der::dd_, "4x + 3");
    EXPECT_EQ(Orvik_der::deriv("-2*x**2++3*x++1"), "3 - 4x");
    EXPECT_EQ(Orvik_der::dd_, "3 - 4x");
    EXPECT_ANY_THROW(Orvik_der::deriv("2*"));
    EXPECT_EQ(Orvik_der::dd_, "3 - 4x");
}

} // namespace
} // namespace orvik
