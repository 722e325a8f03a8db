// Inputs that broke a property under fuzzing, kept so the fault stays fixed.
#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>
#include <string>

#include "analysis/derivative.h"

namespace orvik {
namespace {

struct TooLargeDerivative {
    const char* name;
    std::string expression;
};

std::ostream& operator<<(std::ostream& out, const TooLargeDerivative& row)
{
    return out << row.name;
}

class DerivativeBeyondTheBounds : public testing::TestWithParam<TooLargeDerivative> {};

// The expression itself is within the bounds of the symbolic facility; only its derivative is not.
// deriv used to let the facility's own SizeLimitExceeded escape, which no caller expects.
TEST_P(DerivativeBeyondTheBounds, FailsWithTheDocumentedErrorAndKeepsTheLastResult)
{
    Orvik_der::dd_ = "4x + 3";
    try {
        Orvik_der::deriv(GetParam().expression);
        FAIL() << "deriv gave a result";
    } catch (const std::invalid_argument& e) {
        EXPECT_EQ(std::string(e.what()).rfind("position 1 (counting from 1): ", 0), 0u) << e.what();
    }
    EXPECT_EQ(Orvik_der::dd_, "4x + 3");
}

INSTANTIATE_TEST_SUITE_P(Cases, DerivativeBeyondTheBounds, testing::Values(
    // 2 times a thousand nines has a thousand and one digits.
    TooLargeDerivative{"DigitsGrowPastTheBound", std::string(1000, '9') + "*x**2"},
    // 10 times 10^10000 is 10^10001.
    TooLargeDerivative{"PowerOfTenGrowsPastTheBound", "1e10000*x**10"},
    TooLargeDerivative{"InsideASum", "x+" + std::string(1000, '5') + "*x**3-1"}
), [](const auto& info) { return std::string(info.param.name); });

TEST(DerivativeAtTheBounds, StillDifferentiatesWhenTheCoefficientsDoNotGrow)
{
    const std::string nines(1000, '9');
    EXPECT_EQ(Orvik_der::deriv(nines + "*x+1"), nines);
    EXPECT_EQ(Orvik_der::deriv("1e10000*x**2"), "2.0e10000x");  // a decimal number, in exponent form
}

} // namespace
} // namespace orvik
