// How the worked solution writes numbers: square roots simplified, exact forms before decimals, typed
// values whole.
#include <gtest/gtest.h>

#include "analysis/exact_number.h"
#include "analysis/simplified_surd.h"
#include "solution/solution_numbers.h"

namespace orvik {
namespace {

// The constructor keeps the fraction as given, and GMP expects lowest terms with a positive
// denominator, so 16/1000000 has to become 1/62500 before it is compared or written. den must not
// be 0.
mpq_class ratio(long num, long den)
{
    mpq_class q(num, den);
    q.canonicalize();
    return q;
}

// The split is n = k²·m with no square left in m: 72 = 6²·2, and 2^10·3^3 = 96²·3, where one
// factor 3 stays behind.
TEST(SplitSquare, TakesOutEverySquareFactor)
{
    const mpz_class big_prime("1000000007"), other_prime("998244353");
    const struct {
        mpz_class n, k, m;
    } cases[] = {
        {12, 2, 3},
        {72, 6, 2},
        {1, 1, 1},
        {49, 7, 1},
        {210, 1, 210},
        {2 * 2 * 2 * 2 * 2 * 2 * 2 * 2 * 2 * 2 * 3 * 3 * 3, 96, 3},
        {big_prime * big_prime * 2, big_prime, 2},             // a square of a prime beyond trial division
        {big_prime * other_prime, 1, big_prime * other_prime}, // two large primes, no square
        {mpz_class(1000003) * 1000003 * 99991, 1000003, 99991},
        {mpz_class("99999999999999999999"), 3, mpz_class("11111111111111111111")}, // 9 · 11…1
    };
    for (const auto& c : cases) {
        const SquareSplit split = split_square(c.n);
        EXPECT_EQ(split.k, c.k) << c.n.get_str();
        EXPECT_EQ(split.m, c.m) << c.n.get_str();
    }
}

TEST(SimplifiedSurd, TakesTheRootOfAFractionOverItsDenominator)
{
    // √(7/20) = √140/20 = 2√35/20 = √35/10.
    const std::optional<SimplifiedSurd> s = simplified(Surd(ratio(7, 5), 1, ratio(7, 20)), 20);
    // The result reads p + c·√n with the whole coefficient in c, so the 1/10 of √35/10 is held
    // there and n stays an integer.
    ASSERT_TRUE(s.has_value());
    EXPECT_EQ(s->p, ratio(7, 5));
    EXPECT_EQ(s->c, ratio(1, 10));
    EXPECT_EQ(s->n, 35);
    // 2 − √12 = 2 − 2√3.
    const std::optional<SimplifiedSurd> t = simplified(Surd(2, -1, 12), 20);
    ASSERT_TRUE(t.has_value());
    // The sign of the root is carried by c, while n remains positive.
    EXPECT_EQ(t->c, -2);
    EXPECT_EQ(t->n, 3);
    // A number under the root of 21 digits is left alone.
    EXPECT_FALSE(simplified(Surd(0, 1, mpq_class(mpz_class("100000000000000000001"))), 20).has_value());
}

TEST(SolutionNumbers, ExactFormsComeAsIntegersDecimalsFractionsAndSimplifiedRoots)
{
    using solution::exact;
    // A rational is written as a decimal when it ends and as a fraction otherwise. With a root,
    // the parts may share a denominator: 1/3 + √35/10 becomes (10 + 3√35)/30, while 1.4 + √3 stays
    // apart. A leading minus is the ASCII "-", the one between two terms is "−", and the
    // comparison tells them apart.
    const struct {
        Surd value;
        const char* written;
    } cases[] = {
        {mpq_class(16), "16"},
        {ratio(-49, 8), "-6.125"},
        {ratio(1, 3), "1/3"},
        {ratio(-13, 12), "-13/12"},
        {mpq_class(0), "0"},
        {Surd(2, 1, 12), "2 + 2√3"},
        {Surd(2, -1, 12), "2 − 2√3"},
        {Surd(0, -1, 3), "-√3"},
        {Surd(-4, 2, 3), "-4 + 2√3"},
        {Surd(ratio(-1, 6), ratio(1, 6), 13), "(-1 + √13)/6"},
        {Surd(ratio(7, 5), 1, ratio(7, 20)), "(14 + √35)/10"},
        {Surd(ratio(7, 5), 1, 3), "1.4 + √3"},
        {Surd(ratio(1, 3), 1, ratio(7, 20)), "(10 + 3√35)/30"},
        {Surd(0, 1, ratio(1, 2)), "√2/2"},
    };
    for (const auto& c : cases) {
        const std::optional<Formula> written = exact(c.value);
        ASSERT_TRUE(written.has_value()) << c.written;
        EXPECT_EQ(plain_text(*written), c.written);
    }
    // Too long to read: a denominator of 24 digits, a decimal of 22.
    EXPECT_FALSE(exact(mpq_class(mpz_class(1), mpz_class("282429536481000000000001"))).has_value());
    EXPECT_FALSE(exact(*exact_of_text("0.1234567890123456789012")).has_value());
}

TEST(SolutionNumbers, OperandsArePutInParenthesesWhenNegativeOrOfTwoTerms)
{
    using solution::exact_operand;
    // A lone positive term such as 2√3 needs no parentheses, and (-1 + √13)/6 gets no second pair,
    // because its numerator is already enclosed.
    const struct {
        Surd value;
        const char* written;
    } cases[] = {
        {mpq_class(-2), "(-2)"},        {mpq_class(2), "2"},    {ratio(-1, 3), "(-1/3)"},
        {Surd(2, -1, 12), "(2 − 2√3)"}, {Surd(0, 2, 3), "2√3"}, {Surd(ratio(-1, 6), ratio(1, 6), 13), "(-1 + √13)/6"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(plain_text(exact_operand(c.value).value()), c.written);
}

TEST(SolutionNumbers, PairsAreWrittenWithPlusMinus)
{
    using solution::exact_pair;
    EXPECT_EQ(plain_text(exact_pair(1, mpq_class(2)).value()), "1 ± 2");
    // A centre of 0 is dropped, and the sign then stands right against the number.
    EXPECT_EQ(plain_text(exact_pair(0, mpq_class(2)).value()), "±2");
    EXPECT_EQ(plain_text(exact_pair(2, Surd(0, 1, 12)).value()), "2 ± 2√3");
    EXPECT_EQ(plain_text(exact_pair(ratio(-1, 6), Surd(0, ratio(1, 6), 13)).value()), "(-1 ± √13)/6");
    // A rational half-width stays beside the sign over the common denominator and is not worked
    // out into the two values -1/3 and 0.
    EXPECT_EQ(plain_text(exact_pair(ratio(-1, 6), mpq_class(ratio(1, 6))).value()), "(-1 ± 1)/6");
}

TEST(SolutionNumbers, TypedValuesAreWrittenWhole)
{
    // The writing depends on the value and not on the text typed: 2.5e3 becomes 2500, and -0
    // becomes 0 because a rational has no negative zero. A form with a power of ten is a product,
    // so it gets parentheses as an operand even when positive.
    const struct {
        const char* typed;
        const char* written;
        const char* operand;
    } cases[] = {
        {"123456.789", "123456.789", "123456.789"},
        {"123456789", "123456789", "123456789"},
        {"-99.11", "-99.11", "(-99.11)"},
        {"-0", "0", "0"},
        {"2.5e3", "2500", "2500"},
        {"1e-05", "0.00001", "0.00001"},
        {"-1e20", "-1·10^20", "(-1·10^20)"},
        {"1.5e300", "1.5·10^300", "(1.5·10^300)"},
        {"0.00012345678901234567", "1.2345678901234567·10^-4", "(1.2345678901234567·10^-4)"},
    };
    for (const auto& c : cases) {
        const mpq_class value = exact_of_text(c.typed).value();
        EXPECT_EQ(plain_text(solution::typed(value)), c.written) << c.typed;
        EXPECT_EQ(plain_text(solution::typed_operand(value)), c.operand) << c.typed;
    }
}

TEST(SolutionNumbers, ShortDecimalsNeedNoDecimalAfterThem)
{
    // Being short is about the digits needed: −17/4 is −4.25 and passes, whereas 1/3 and √2 have
    // no finite decimal at all.
    EXPECT_TRUE(solution::is_short_exact(mpq_class(16)));
    EXPECT_TRUE(solution::is_short_exact(ratio(-17, 4)));
    EXPECT_TRUE(solution::is_short_exact(ratio(-49, 8)));
    EXPECT_TRUE(solution::is_short_exact(ratio(16, 1000000)));      // 0.000016, never "≈ 0.00"
    EXPECT_FALSE(solution::is_short_exact(ratio(123456789, 1000))); // 123456.789: nine digits
    EXPECT_FALSE(solution::is_short_exact(ratio(1, 3)));
    EXPECT_FALSE(solution::is_short_exact(Surd(0, 1, 2)));
    // The exact value is −6.125, so a half in the last place is rounded away from zero.
    EXPECT_EQ(solution::decimal(ratio(-49, 8)), "-6.13");
    // Never "≈ 0.00" for a value that is not 0: two significant digits, down to twelve places.
    EXPECT_EQ(solution::decimal(ratio(-1, 1000)), "-0.0010");
    // At two places 0.004999 would show as 0.00, so two significant digits are kept instead; 0.005
    // on the next line already rounds to 0.01 and needs no more places.
    EXPECT_EQ(solution::decimal(ratio(4999, 1000000)), "0.0050");
    EXPECT_EQ(solution::decimal(ratio(5, 1000)), "0.01");
    // √(2·10^-8) is about 0.0001414, cut to two significant digits.
    EXPECT_EQ(solution::decimal(Surd(0, 1, ratio(2, 100000000))), "0.00014");
    // 10^-13 would still be 0 at twelve places, so it falls back to the ordinary two.
    EXPECT_EQ(solution::decimal(ratio(1, 10000000000000)), "0.00");
}

} // namespace
} // namespace orvik
