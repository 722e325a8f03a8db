// Inputs that broke a property under fuzzing, kept so the fault stays fixed.
#include <gmpxx.h>
#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>
#include <string>

#include "analysis/derivative.h"
#include "analysis/size_limits.h"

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

// The largest integer within the bound on numbers, 2^max_number_bits - 1, written out.
std::string largest_integer()
{
    const mpz_class largest = (mpz_class(1) << max_number_bits) - 1;
    return largest.get_str();
}

// The expression itself is within the bounds of the symbolic facility; only its derivative is not.
// deriv used to let the facility's own SizeLimitExceeded escape, which no caller expects.
TEST_P(DerivativeBeyondTheBounds, FailsWithTheDocumentedError)
{
    try {
        Orvik_der::deriv(GetParam().expression);
        FAIL() << "deriv gave a result";
    } catch (const std::invalid_argument& e) {
        EXPECT_EQ(std::string(e.what()).rfind("position 1 (counting from 1): ", 0), 0u) << e.what();
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, DerivativeBeyondTheBounds, testing::Values(
    // Twice the largest integer has one bit more.
    TooLargeDerivative{"DigitsGrowPastTheBound", largest_integer() + "*x**2"},
    // 10^9864 has 32768 bits, twice that one more.
    TooLargeDerivative{"PowerOfTenGrowsPastTheBound", "1e9864*x**2"},
    TooLargeDerivative{"InsideASum", "x+" + largest_integer() + "*x**3-1"}
), [](const auto& info) { return std::string(info.param.name); });

TEST(DerivativeAtTheBounds, StillDifferentiatesWhenTheCoefficientsDoNotGrow)
{
    EXPECT_EQ(Orvik_der::deriv(largest_integer() + "*x+1"), largest_integer());
    EXPECT_EQ(Orvik_der::deriv("1e9864*x+1"), "1.0e9864");       // a decimal number, in exponent form
    EXPECT_EQ(Orvik_der::deriv("1e9863*x**2"), "2.0e9863x");     // 10^9863 has 32765 bits
}

} // namespace
} // namespace orvik
