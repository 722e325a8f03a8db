// The exact numbers behind the title: written decimals read exactly, rounding, numbers with a
// square root, and the title's numbers against exact values worked out another way.
#include <gtest/gtest.h>

#include <mpfr.h>

#include <algorithm>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "analysis/derivative.h"
#include "analysis/exact_number.h"
#include "analysis/formula_texts.h"
#include "analysis/title.h"
#include "support/values.h"

namespace orvik {
namespace {

using testing_values::typed;

TEST(ExactOfText, ReadsDecimalsAsProgramsAndPeopleWriteThem)
{
    const struct {
        const char* text;
        mpq_class value;
    } cases[] = {
        {"12.5", mpq_class(25, 2)},   {"-0.49", mpq_class(-49, 100)}, {"0.7", mpq_class(7, 10)},
        {"2.5e+3", mpq_class(2500)},  {"2E3", mpq_class(2000)},       {"1e-05", mpq_class(1, 100000)},
        {"+3", mpq_class(3)},         {".5", mpq_class(1, 2)},        {"5.", mpq_class(5)},
        {"-0", mpq_class(0)},         {"007.50", mpq_class(15, 2)},   {"123456.789", mpq_class(123456789, 1000)},
        {"1e400", mpq_class(mpz_class("1" + std::string(400, '0')))},
    };
    for (const auto& c : cases) {
        const std::optional<mpq_class> read = exact_of_text(c.text);
        ASSERT_TRUE(read.has_value()) << c.text;
        EXPECT_EQ(*read, c.value) << c.text;
    }
}

TEST(ExactOfText, RefusesEverythingElse)
{
    for (const char* text : {"", "-", ".", "-.", "1e", "e3", "1.2.3", "1e+401", "1e-401", "0x10", "inf", "nan",
                             " 1", "1 ", "1,5", "2x", "1e3.5", "--1", "1e--2"})
        EXPECT_FALSE(exact_of_text(text).has_value()) << '"' << text << '"';
}

TEST(RoundedText, RoundsTiesAwayFromZeroAndZeroWithoutSign)
{
    const struct {
        mpq_class value;
        const char* text;
    } cases[] = {
        {mpq_class(1, 8), "0.13"},           {mpq_class(3, 8), "0.38"},
        {mpq_class(-1, 8), "-0.13"},         {mpq_class(-3, 8), "-0.38"},
        {mpq_class(-49, 8), "-6.13"},        // -6.125, a tie
        {mpq_class(2675, 1000), "2.68"},     // the exact 2.675 is a tie, unlike its double
        {mpq_class(2665, 1000), "2.67"},     {mpq_class(-2665, 1000), "-2.67"},
        {mpq_class(-1, 1000), "0.00"},       {mpq_class(-5, 1000), "-0.01"},
        {mpq_class(5, 1000), "0.01"},        {mpq_class(15, 1000), "0.02"},
        {mpq_class(-15, 1000), "-0.02"},     {mpq_class(2, 3), "0.67"},
        {mpq_class(-2, 3), "-0.67"},         {mpq_class(0), "0.00"},
        {mpq_class(-4999, 1000000), "0.00"}, {mpq_class(-1), "-1.00"},
        {mpq_class(123456789125, 1000), "123456789.13"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(rounded_text(c.value), c.text) << c.value.get_str();
}

TEST(ExactDecimalText, WritesFiniteDecimalsWholeAndNothingElse)
{
    EXPECT_EQ(exact_decimal_text(mpq_class(123456789, 1000)), "123456.789");
    EXPECT_EQ(exact_decimal_text(mpq_class(-2000)), "-2000");
    EXPECT_EQ(exact_decimal_text(mpq_class(1, 10000)), "0.0001");
    EXPECT_EQ(exact_decimal_text(mpq_class(-3, 8)), "-0.375");
    EXPECT_EQ(exact_decimal_text(mpq_class(0)), "0");
    EXPECT_FALSE(exact_decimal_text(mpq_class(1, 3)).has_value());
    EXPECT_FALSE(exact_decimal_text(mpq_class(1, 15)).has_value());
}

// The decimal worked out the long way, one factor of 2 or 5 at a time: the reference for the
// quick one.
std::optional<std::string> decimal_one_factor_at_a_time(const mpq_class& value)
{
    mpz_class rest = value.get_den();
    int twos = 0, fives = 0;
    for (; mpz_divisible_ui_p(rest.get_mpz_t(), 2); ++twos)
        rest /= 2;
    for (; mpz_divisible_ui_p(rest.get_mpz_t(), 5); ++fives)
        rest /= 5;
    if (rest != 1)
        return std::nullopt;
    const int decimals = std::max(twos, fives);
    const mpq_class scaled = value * mpq_class(power_of_ten(static_cast<unsigned long>(decimals)));
    return fixed_point_text(scaled.get_num(), decimals);
}

mpz_class integer_power(unsigned long base, unsigned long exponent)
{
    mpz_class result;
    mpz_ui_pow_ui(result.get_mpz_t(), base, exponent);
    return result;
}

// Values with denominators 2^twos·5^fives·other, short and long, ending as decimals and not.
std::vector<mpq_class> decimal_cases()
{
    const mpz_class long_numerator("-98765432109876543210987654321098765432109876543210987654321");
    const struct {
        unsigned long twos, fives, other;
        mpz_class numerator;
    } cases[] = {
        {0, 0, 1, 7},       {1, 0, 1, 1},      {0, 1, 1, -3},     {3, 3, 1, 1234567},
        {0, 300, 1, 1},     {300, 0, 1, -1},   {250, 40, 1, 3},   {7, 1200, 1, long_numerator},
        {2000, 1999, 1, long_numerator},       {64, 64, 1, 999},  {65, 63, 1, -10001},
        {4, 0, 3, 1},       {0, 9, 7, -2},     {100, 100, 11, 5}, {500, 0, 1024 * 3, 1},
        {0, 0, 1, 0},       {20, 20, 1, 1},    {20, 20, 1, -123}, {19, 19, 1, 1},
        {0, 0, 1, integer_power(10, 20)},      {0, 0, 1, integer_power(10, 19) * 9}, {2, 0, 1, long_numerator},
    };
    std::vector<mpq_class> values;
    for (const auto& c : cases) {
        mpq_class value(c.numerator, integer_power(2, c.twos) * integer_power(5, c.fives) * c.other);
        value.canonicalize();
        values.push_back(value);
    }
    return values;
}

std::size_t digits_of(const std::string& text)
{
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }));
}

TEST(ExactDecimalText, AgreesWithDividingOneFactorAtATime)
{
    for (const mpq_class& value : decimal_cases())
        EXPECT_EQ(exact_decimal_text(value), decimal_one_factor_at_a_time(value)) << value.get_str();
}

TEST(ShortDecimalText, IsTheWholeDecimalWhenItHasNoMoreDigitsThanAsked)
{
    for (const mpq_class& value : decimal_cases()) {
        const std::optional<std::string> whole = decimal_one_factor_at_a_time(value);
        for (const std::size_t most : {0, 1, 2, 5, 19, 20, 21, 22, 60, 61, 3000}) {
            const std::optional<std::string> expected =
                whole && digits_of(*whole) <= most ? whole : std::nullopt;
            EXPECT_EQ(short_decimal_text(value, most), expected) << value.get_str() << " within " << most;
        }
    }
}

TEST(FewestDigits, IsTheCountOfDigitsOrOneShort)
{
    for (const char* n : {"0", "7", "-9", "10", "99", "100", "-999999", "1000000", "98765432109876543210"}) {
        const std::size_t written = mpz_class(n).get_str().size() - (n[0] == '-');
        const std::size_t fewest = fewest_digits(mpz_class(n));
        EXPECT_TRUE(fewest == written || fewest + 1 == written) << n << ": " << fewest;
    }
}

TEST(ExactDecimalText, WritesATypedDecimalOfManyDigitsBackAsTyped)
{
    std::string digits = "-0.";
    for (int i = 0; i < 20000; ++i)
        digits += static_cast<char>('1' + i % 9);
    EXPECT_EQ(exact_decimal_text(exact_of_text(digits).value()), digits);
}

// The sign of p + q·√r from the squares of its parts, in GMP's rationals: the reference.
int sign_from_squares(const mpq_class& p, const mpq_class& q, const mpq_class& r)
{
    if (sgn(q) == 0 || sgn(p) == sgn(q) || sgn(p) == 0)
        return sgn(p) != 0 ? sgn(p) : sgn(q);
    const int squares = cmp(mpq_class(p * p), mpq_class(q * q * r));
    return squares == 0 ? 0 : squares > 0 ? sgn(p) : sgn(q);
}

TEST(Surd, SignsOfPartsThatNearlyCancelAgreeWithTheirSquares)
{
    // p against q·√r where p is √2·q cut after 10 to 200 digits, a last unit either way: beyond
    // 128 bits only the exact squares can tell.
    for (const unsigned long places : {10ul, 30ul, 38ul, 39ul, 40ul, 80ul, 200ul}) {
        const mpz_class scale = integer_power(10, places);
        mpz_class cut;
        mpz_sqrt(cut.get_mpz_t(), mpz_class(2 * scale * scale).get_mpz_t());
        for (const long nudge : {-1L, 0L, 1L}) {
            for (const int side : {1, -1}) {
                const mpq_class p(mpz_class(side * (cut + nudge)), scale), q(-side * 3, 3), r(2);
                const Surd value(p, q, r);
                EXPECT_EQ(value.sign(), sign_from_squares(value.p(), value.q(), value.r())) << places << " " << nudge;
                EXPECT_EQ(compare(Surd(0, q, r), mpq_class(-p)), value.sign()) << places << " " << nudge;
            }
        }
    }
}

TEST(Surd, DecidesSignsAndRoundsWithoutATie)
{
    EXPECT_EQ(Surd(2, 2, 3).sign(), 1);
    EXPECT_EQ(Surd(2, -2, 3).sign(), -1);                 // 2 − 2√3 ≈ −1.46
    EXPECT_EQ(Surd(3, -1, 9).sign(), 0);                  // 3 − √9, folded to a rational
    EXPECT_TRUE(Surd(3, -1, 9).is_rational());
    EXPECT_TRUE(Surd(1, 1, mpq_class(9, 4)).is_rational());  // √(9/4) = 3/2
    EXPECT_EQ(Surd(1, 1, mpq_class(9, 4)).p(), mpq_class(5, 2));
    EXPECT_EQ(rounded_text(Surd(2, 2, 3)), "5.46");
    EXPECT_EQ(rounded_text(Surd(2, -2, 3)), "-1.46");
    EXPECT_EQ(rounded_text(Surd(0, 1, 2)), "1.41");
    // Just below and above a hundredth's half: 0.005 ∓ a hair.
    EXPECT_EQ(rounded_text(Surd(mpq_class(5, 1000), -1, mpq_class(1, 1000000000000))), "0.00");
    EXPECT_EQ(rounded_text(Surd(mpq_class(5, 1000), 1, mpq_class(1, 1000000000000))), "0.01");
    EXPECT_EQ(rounded_text(Surd(mpq_class(-5, 1000), 1, mpq_class(1, 1000000000000))), "0.00");
    EXPECT_DOUBLE_EQ(nearest_double(Surd(2, 2, 3)), 2 + 2 * std::sqrt(3.0));
    // Huge values round as surely, in bounded time: every digit of the whole part is needed.
    const mpq_class huge(mpz_class("1" + std::string(300, '0'), 10));
    EXPECT_EQ(rounded_text(Surd(huge, 1, 2)), "1" + std::string(299, '0') + "1.41");
    EXPECT_EQ(rounded_text(Surd(0, huge, 2)).substr(0, 21), "141421356237309504880");
    EXPECT_EQ(rounded_text(Surd(0, huge, 2)).size(), 301u + 3u);
    // Parts of 300 digits that cancel to below one: v = 10^300·√2 − a with a = ⌊10^300·√2⌋.
    const auto isqrt = [](const mpz_class& n) {
        mpz_class root;
        mpz_sqrt(root.get_mpz_t(), n.get_mpz_t());
        return root;
    };
    const mpz_class a = isqrt(2 * huge.get_num() * huge.get_num());
    const mpz_class ten_thousandths = isqrt(2 * huge.get_num() * huge.get_num() * 100000000) - a * 10000;
    const mpz_class hundredths = (ten_thousandths + 50) / 100;  // no tie: the digits run on
    EXPECT_EQ(rounded_text(Surd(mpq_class(-a), huge, 2)), fixed_point_text(hundredths, 2));
}

FormulaTexts exact_texts_of(const CoefficientSet& values)
{
    const ParabolaAnalysis analysis = analyse(values).value();
    return make_texts(analysis.coef, analysis);
}

// Decimal points typed exactly on the parabola keep their one tangent, given twice; the numbers are
// the exact values rounded, with ties away from zero and no "-0.00".
TEST(ExactTitle, StatesTheExactValuesRounded)
{
    using F = FormulaTexts;
    const struct {
        const char* name;
        TypedTexts typed;
        std::vector<std::pair<std::string F::*, const char*>> texts;
    } cases[] = {
        {"point_0.7_on_x_squared", {.a = "1", .Xp1 = "0.7", .Yp1 = "0.49"},
         {{&F::t_p1, "$y=$1.40$x$-0.49"}, {&F::t_p2, "$y=$1.40$x$-0.49"}}},
        {"point_1.1_on_x_squared", {.a = "1", .Xp2 = "1.1", .Yp2 = "1.21"},
         {{&F::t_p12, "$y=$2.20$x$-1.21"}, {&F::t_p22, "$y=$2.20$x$-1.21"}}},
        {"large_point_on_the_curve", {.a = "1", .b = "9876543.21", .Xp1 = "1", .Yp1 = "9876544.21"},
         {{&F::t_p1, "$y=$9876545.21$x$-1.00"}, {&F::t_p2, "$y=$9876545.21$x$-1.00"}}},
        {"origin_without_minus", {.a = "1"},
         {{&F::vx, "0.00"}, {&F::vy, "0.00"}, {&F::fx, "0.00"}, {&F::xa, "0.00"}}},
        {"ties_at_the_third_decimal", {.a = "1", .b = "-0.25"}, {{&F::vx, "0.13"}, {&F::vy, "-0.02"}}},
        {"tie_that_a_double_misses", {.a = "1", .b = "-5.35"}, {{&F::vx, "2.68"}}},
        {"tie_rounding_up", {.a = "1", .b = "-0.75"}, {{&F::vx, "0.38"}}},
        {"negative_tie_away_from_zero", {.a = "2", .b = "3", .c = "-5"}, {{&F::vy, "-6.13"}}},
        {"irrational_slopes", {.a = "1", .Xp1 = "2", .Yp1 = "1"},  // m = 4 ± 2√3
         {{&F::t_p1, "$y=$0.54$x$-0.07"}, {&F::t_p2, "$y=$7.46$x$-13.93"}}},
        {"intercept_rounding_to_zero_has_no_minus", {.a = "1", .Xo1 = "0.001"},
         {{&F::t_1, "$y=$0.00$x$$+$0.00"}}},
    };
    for (const auto& c : cases) {
        const FormulaTexts texts = exact_texts_of(typed(c.typed));
        for (const auto& [field, text] : c.texts)
            EXPECT_EQ(texts.*field, text) << c.name;
    }
}

// --- the title's numbers against exact values worked out another way ----------------------------
// Every typed decimal has at most three places (nine for a point put exactly on the curve), so the
// test scales all of them to integers and writes each result as (p + sign·√rad)/d in integers. A
// rational result it rounds with an integer division; a square root it takes at 2000 bits with
// MPFR, which rounds an irrational value correctly as it can never be a tie.

mpz_class scaled(const std::string& text, int places)
{
    const std::size_t point = text.find('.');
    std::string digits = text.substr(0, point);
    std::string decimals = point == std::string::npos ? "" : text.substr(point + 1);
    decimals.resize(static_cast<std::size_t>(places), '0');
    return mpz_class(digits + decimals, 10);  // base 10: "0500" is not octal here
}

mpz_class ten_to(unsigned long exponent)
{
    mpz_class power;
    mpz_ui_pow_ui(power.get_mpz_t(), 10, exponent);
    return power;
}

// n / d rounded to hundredths, ties away from zero, written with two decimals and no "-0.00".
std::string hundredths(mpz_class n, mpz_class d)
{
    if (d < 0) {
        n = -n;
        d = -d;
    }
    n *= 100;
    mpz_class q, r;
    mpz_fdiv_qr(q.get_mpz_t(), r.get_mpz_t(), n.get_mpz_t(), d.get_mpz_t());
    if (2 * r > d || (2 * r == d && n > 0))
        ++q;
    const bool negative = q < 0;
    std::string digits = mpz_class(abs(q)).get_str();
    if (digits.size() < 3)
        digits.insert(0, 3 - digits.size(), '0');
    digits.insert(digits.size() - 2, ".");
    return (negative ? "-" : "") + digits;
}

// (p + sign·√rad)/d, d > 0, rad >= 0.
struct RootValue {
    mpz_class p;
    int sign;
    mpz_class rad, d;

    bool rational() const { return mpz_perfect_square_p(rad.get_mpz_t()) != 0; }
    mpz_class numerator() const  // when rational
    {
        mpz_class root;
        mpz_sqrt(root.get_mpz_t(), rad.get_mpz_t());
        return p + sign * root;
    }
    std::string text() const
    {
        if (rational())
            return hundredths(numerator(), d);
        mpfr_t x, root;
        mpfr_inits2(2000, x, root, static_cast<mpfr_ptr>(nullptr));
        mpfr_set_z(root, rad.get_mpz_t(), MPFR_RNDN);
        mpfr_sqrt(root, root, MPFR_RNDN);
        mpfr_mul_si(root, root, sign, MPFR_RNDN);
        mpfr_add_z(x, root, p.get_mpz_t(), MPFR_RNDN);
        mpfr_mul_ui(x, x, 100, MPFR_RNDN);
        mpfr_div_z(x, x, d.get_mpz_t(), MPFR_RNDN);
        mpfr_round(x, x);
        mpz_class q;
        mpfr_get_z(q.get_mpz_t(), x, MPFR_RNDN);
        mpfr_clears(x, root, static_cast<mpfr_ptr>(nullptr));
        return hundredths(q, 100);
    }
};

std::string intercept_part(const RootValue& q)
{
    if (q.rational() && q.numerator() == 0)
        return "";
    const std::string text = q.text();
    return text.front() == '-' ? text : "$+$" + text;
}

std::string line_through(const RootValue& m, const RootValue& q)
{
    if (m.rational() && m.numerator() == m.d)
        return "$y=x$" + intercept_part(q);
    if (m.rational() && m.numerator() == -m.d)
        return "$y=-x$" + intercept_part(q);
    return "$y=$" + m.text() + "$x$" + intercept_part(q);
}

class Decimals {
public:
    // -20 to 20 with three decimals.
    std::string value(bool nonzero = false)
    {
        long units = 0;
        do
            units = std::uniform_int_distribution<long>(-20000, 20000)(random_);
        while (nonzero && units == 0);
        return exact_decimal_text(mpq_class(units, 1000)).value();
    }

private:
    std::mt19937_64 random_{20261216};
};

TEST(ExactTitle, EveryNumberIsTheExactValueRoundedForRandomDecimals)
{
    Decimals random;
    int irrational = 0, on_curve = 0, inside = 0;
    for (int i = 0; i < 3000; ++i) {
        TypedTexts t{.a = random.value(true), .b = random.value(), .c = random.value(), .Xo1 = random.value(),
                     .Xp1 = random.value()};
        const mpz_class A = scaled(t.a, 3), B = scaled(t.b, 3), C = scaled(t.c, 3), X = scaled(t.Xo1, 3);
        const mpz_class P = scaled(t.Xp1, 3);
        const mpz_class f9 = A * P * P + B * P * 1000 + C * 1000000;  // a·P² + b·P + c, ×10^9
        // One point in four exactly on the curve, the others anywhere near it.
        t.Yp1 = i % 4 == 0 ? exact_decimal_text(mpq_class(f9, ten_to(9))).value() : random.value();
        SCOPED_TRACE(testing::Message() << "a=" << t.a << " b=" << t.b << " c=" << t.c << " Xo1=" << t.Xo1
                                        << " Xp1=" << t.Xp1 << " Yp1=" << t.Yp1);
        const FormulaTexts texts = exact_texts_of(typed(t));

        // Δ = (B² − 4AC)/10^6; the vertex, focus and directrix over 4a = 4A/1000.
        const mpz_class D = B * B - 4 * A * C;
        EXPECT_EQ(texts.vx, hundredths(-B, 2 * A));
        EXPECT_EQ(texts.vy, hundredths(-D, 4000 * A));
        EXPECT_EQ(texts.fy, hundredths(1000000 - D, 4000 * A));
        EXPECT_EQ(texts.yd, hundredths(-1000000 - D, 4000 * A));
        // At Xo1: m = 2aX + b and q = c − aX².
        const RootValue m1{2 * A * X + 1000 * B, 0, 0, ten_to(6)};
        const RootValue q1{1000000 * C - A * X * X, 0, 0, ten_to(9)};
        EXPECT_EQ(texts.t_1, "$y=$" + m1.text() + "$x$" + intercept_part(q1));

        // Through P1: m = (S ± √(4A(f9 − Y9)))/10^6 and q = Yp − m·P = (Y9 − S·P ∓ P·√…)/10^9.
        const mpz_class Y9 = scaled(t.Yp1, 9), S = 1000 * B + 2 * A * P, rad = 4 * A * (f9 - Y9);
        if (rad < 0) {
            EXPECT_EQ(texts.t_p1, "");
            EXPECT_EQ(texts.t_p2, "");
            ++inside;
            continue;
        }
        const int p_sign = sgn(P);
        const RootValue m_low{S, -1, rad, ten_to(6)}, m_high{S, 1, rad, ten_to(6)};
        const RootValue q_low{Y9 - S * P, p_sign, P * P * rad, ten_to(9)};
        const RootValue q_high{Y9 - S * P, -p_sign, P * P * rad, ten_to(9)};
        EXPECT_EQ(texts.t_p1, line_through(m_low, q_low));
        EXPECT_EQ(texts.t_p2, line_through(m_high, q_high));
        on_curve += rad == 0;
        irrational += !m_low.rational();
        if (HasFailure())
            break;
    }
    // Every kind of point was met.
    EXPECT_GT(on_curve, 500);
    EXPECT_GT(irrational, 500);
    EXPECT_GT(inside, 100);
}

} // namespace
} // namespace orvik
