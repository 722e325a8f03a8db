/*
 * Checks the sample positions of even_sampling and the slopes of numerical_derivative against
 * values worked out by hand, including ranges without width and lists too short for a slope.
 */
#include <cmath>
#include <gtest/gtest.h>

#include "analysis/sampling.h"

namespace orvik {
namespace {

TEST(EvenSampling, IncludesBothEndsExactly)
{
    struct Case {
        double u, w;
        int n;
    };
    // The ends are compared exactly, so a last sample reached by adding up rounded steps could
    // miss 0.7. In the last case all samples coincide, hence "not greater" below instead of
    // "less".
    for (const Case c : {Case{-4, 6, 50}, Case{-30, 20, 500}, Case{0.1, 0.7, 80}, Case{-3.3, -3.3, 80}}) {
        const auto s = even_sampling(c.u, c.w, c.n);
        ASSERT_EQ(s.size(), static_cast<std::size_t>(c.n));
        EXPECT_EQ(s.front(), c.u);
        EXPECT_EQ(s.back(), c.w);
        for (int i = 1; i < c.n; ++i)
            EXPECT_LE(s[i - 1], s[i]);
    }
    EXPECT_EQ(even_sampling(-4, 6, 50)[1], -4 + 10.0 / 49);
}

TEST(NumericalDerivative, EndsAreOneSidedAndInnerValuesCentral)
{
    const std::vector<double> s = {0, 1, 3, 4};          // uneven inside
    const std::vector<double> v = {0, 1, 9, 16};         // x²
    const auto d = numerical_derivative(s, v);
    ASSERT_EQ(d.size(), 4u);
    EXPECT_DOUBLE_EQ(d[0], 1);                            // (1 - 0) / 1
    // The slopes beside it are 1 over a gap of 1 and 4 over a gap of 2; each weighted by the
    // other's gap, (2 * 1 + 1 * 4) / 3 = 2. The plain quotient (9 - 0) / 3 would give 3.
    EXPECT_DOUBLE_EQ(d[1], 2);                            // exact for a parabola, uneven spacing
    EXPECT_DOUBLE_EQ(d[2], 6);
    EXPECT_DOUBLE_EQ(d[3], 7);                            // (16 - 9) / 1
}

TEST(NumericalDerivative, CoincidingSamplesGiveNonFiniteValuesWithoutFailing)
{
    const std::vector<double> s(80, 2.5);
    const std::vector<double> v(80, 6.25);
    const auto d = numerical_derivative(s, v);
    ASSERT_EQ(d.size(), 80u);
    for (double x : d)
        EXPECT_FALSE(std::isfinite(x));
    EXPECT_TRUE(numerical_derivative({1}, {1}).empty());
}

} // namespace
} // namespace orvik
