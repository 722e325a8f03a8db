#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "analysis/exact_decimal.h"
#include "analysis/natural_number.h"
#include "analysis/polynomial.h"
#include "analysis/polynomial_derivative.h"
#include "analysis/polynomial_parser.h"
#include "analysis/polynomial_printer.h"

namespace orvik {
namespace {

// ---- whole numbers of any size ----

NaturalNumber natural(const char* digits)
{
    return NaturalNumber::from_digits(digits);
}

TEST(NaturalNumber, ReadsAndWritesDigits)
{
    EXPECT_TRUE(natural("0").is_zero());
    EXPECT_EQ(natural("0").digits(), "0");
    EXPECT_EQ(natural("0").digit_count(), 0u);
    EXPECT_EQ(natural("000123").digits(), "123");
    EXPECT_EQ(natural("000123").digit_count(), 3u);
    EXPECT_EQ(natural("1000000000").digits(), "1000000000");
    EXPECT_EQ(natural("1234567890123456789012345").digits(), "1234567890123456789012345");
    EXPECT_EQ(natural("1234567890123456789012345").digit_count(), 25u);
    EXPECT_EQ(NaturalNumber(4000000000u).digits(), "4000000000");
    EXPECT_THROW(natural("12a"), std::invalid_argument);
}

struct NaturalOperation {
    const char* left;
    char operation;
    const char* right;
    const char* result;
};

std::ostream& operator<<(std::ostream& out, const NaturalOperation& c)
{
    return out << c.left << ' ' << c.operation << ' ' << c.right;
}

class NaturalArithmetic : public testing::TestWithParam<NaturalOperation> {};

TEST_P(NaturalArithmetic, IsExact)
{
    const NaturalOperation& c = GetParam();
    const NaturalNumber x = natural(c.left), y = natural(c.right);
    const NaturalNumber result = c.operation == '+' ? x + y : c.operation == '-' ? x - y : x * y;
    EXPECT_EQ(result.digits(), c.result);
}

INSTANTIATE_TEST_SUITE_P(
    Symbolic, NaturalArithmetic,
    testing::Values(NaturalOperation{"999999999", '+', "1", "1000000000"},
                    NaturalOperation{"999999999999999999", '+', "1", "1000000000000000000"},
                    NaturalOperation{"0", '+', "0", "0"},
                    NaturalOperation{"123", '+', "1000000000000000000000", "1000000000000000000123"},
                    NaturalOperation{"1000000000000000000", '-', "1", "999999999999999999"},
                    NaturalOperation{"123456789123456789", '-', "123456789123456789", "0"},
                    NaturalOperation{"5000000000", '-', "4999999999", "1"},
                    NaturalOperation{"123456789123456789", '*', "987654321987654321",
                                     "121932631356500531347203169112635269"},
                    NaturalOperation{"999999999", '*', "999999999", "999999998000000001"},
                    NaturalOperation{"0", '*', "987654321987654321", "0"},
                    NaturalOperation{"1", '*', "1", "1"}));

TEST(NaturalNumber, RefusesToSubtractALargerNumber)
{
    EXPECT_THROW(natural("5") - natural("6"), std::logic_error);
}

TEST(NaturalNumber, Compares)
{
    EXPECT_EQ(compare(natural("5"), natural("6")), -1);
    EXPECT_EQ(compare(natural("6000000000"), natural("999999999")), 1);
    EXPECT_EQ(compare(natural("42"), natural("42")), 0);
}

TEST(NaturalNumber, ShiftsByPowersOfTen)
{
    EXPECT_EQ(natural("37").times_power_of_ten(0).digits(), "37");
    EXPECT_EQ(natural("37").times_power_of_ten(1).digits(), "370");
    EXPECT_EQ(natural("37").times_power_of_ten(9).digits(), "37000000000");
    EXPECT_EQ(natural("37").times_power_of_ten(20).digits(), "3700000000000000000000");
    EXPECT_TRUE(natural("0").times_power_of_ten(20).is_zero());
}

TEST(NaturalNumber, StripsTrailingZeros)
{
    NaturalNumber n = natural("1200000000000");
    EXPECT_EQ(n.strip_trailing_zeros(), 11);
    EXPECT_EQ(n.digits(), "12");
    NaturalNumber zero;
    EXPECT_EQ(zero.strip_trailing_zeros(), 0);
    NaturalNumber none = natural("7");
    EXPECT_EQ(none.strip_trailing_zeros(), 0);
    EXPECT_EQ(none.digits(), "7");
}

// ---- exact decimals ----

ExactDecimal exact(const char* digits, long long exponent, bool negative = false)
{
    const ExactDecimal value = ExactDecimal::from_digits(digits, exponent);
    return negative ? -value : value;
}

TEST(ExactDecimal, KeepsTrailingZerosInTheExponent)
{
    const ExactDecimal value = exact("00120", -3);  // 0.120
    EXPECT_EQ(value.mantissa().digits(), "12");
    EXPECT_EQ(value.exponent(), -2);
    EXPECT_EQ(exact("5", -1), exact("50", -2));
    EXPECT_EQ(exact("1000", 0).exponent(), 3);
    const ExactDecimal zero = exact("000", 5);
    EXPECT_TRUE(zero.is_zero());
    EXPECT_EQ(zero, ExactDecimal());
}

TEST(ExactDecimal, AddsExactly)
{
    EXPECT_EQ(exact("1", -1) + exact("2", -2), exact("12", -2));  // 0.1 + 0.02
    EXPECT_EQ(exact("1", 3) + exact("1", 0), exact("1001", 0));
    EXPECT_EQ(exact("3", 0, true) + exact("1", 0), exact("2", 0, true));
    EXPECT_EQ(exact("1", 0) + exact("3", 0, true), exact("2", 0, true));
    EXPECT_EQ(exact("25", -2) + exact("75", -2), exact("1", 0));
    const ExactDecimal nothing = exact("5", 0) + exact("5", 0, true);
    EXPECT_TRUE(nothing.is_zero());
    EXPECT_FALSE(nothing.is_negative());
}

TEST(ExactDecimal, MultipliesExactly)
{
    EXPECT_EQ(exact("5", -1, true) * exact("5", -1), exact("25", -2, true));
    EXPECT_EQ(exact("123457", 1) * exact("2", 0), exact("246914", 1));  // 2 * 1.23457e+06
    EXPECT_EQ(exact("3", 0, true) * exact("3", 0, true), exact("9", 0));
    const ExactDecimal nothing = exact("3", 0, true) * ExactDecimal();
    EXPECT_TRUE(nothing.is_zero());
    EXPECT_FALSE(nothing.is_negative());
    EXPECT_FALSE((-ExactDecimal()).is_negative());
}

TEST(ExactDecimal, RefusesNumbersBeyondItsBounds)
{
    EXPECT_NO_THROW(exact(std::string(1000, '7').c_str(), 0));
    EXPECT_THROW(exact(std::string(1001, '7').c_str(), 0), SizeLimitExceeded);
    EXPECT_NO_THROW(exact("1", 10000));
    EXPECT_THROW(exact("1", 10001), SizeLimitExceeded);
    EXPECT_THROW(exact("1", -10001), SizeLimitExceeded);
    EXPECT_THROW(exact("1", 5000) + exact("1", -5000), SizeLimitExceeded);
    const ExactDecimal long_number = exact(std::string(600, '3').c_str(), 0);
    EXPECT_THROW(long_number * long_number, SizeLimitExceeded);
    EXPECT_THROW(exact("1", 6000) * exact("1", 6000), SizeLimitExceeded);
}

// ---- polynomials ----

Number integer(const char* digits, bool negative = false)
{
    return {exact(digits, 0, negative), false};
}

Number decimal(const char* digits, long long exponent, bool negative = false)
{
    return {exact(digits, exponent, negative), true};
}

Polynomial polynomial(std::vector<Number> coefficients)  // lowest power first
{
    Polynomial p;
    p.coefficients = std::move(coefficients);
    return p;
}

const Number zero{};

TEST(Polynomial, KeepsIntegersApartFromDecimals)
{
    EXPECT_FALSE((integer("2") * integer("3")).is_decimal);
    EXPECT_TRUE((integer("2") * decimal("5", -1)).is_decimal);
    EXPECT_TRUE((decimal("5", -1) + integer("2")).is_decimal);
    EXPECT_FALSE((integer("2") + integer("3")).is_decimal);
    EXPECT_FALSE((-integer("2")).is_decimal);
    // A zero is no term, so it has no kind to pass on.
    EXPECT_EQ(decimal("5", -1) * integer("0"), zero);
    EXPECT_EQ(decimal("5", -1) + decimal("5", -1, true), zero);
    EXPECT_FALSE((decimal("0", 0) + integer("2")).is_decimal);
    EXPECT_FALSE((integer("0") + decimal("0", 0)).is_decimal);
    EXPECT_FALSE((decimal("0", 0) + integer("0")).is_decimal);
}

TEST(Polynomial, AddsAndMultiplies)
{
    const Polynomial x_plus_one = polynomial({integer("1"), integer("1")});
    EXPECT_EQ(x_plus_one * x_plus_one, polynomial({integer("1"), integer("2"), integer("1")}));
    EXPECT_EQ(x_plus_one - x_plus_one, Polynomial());
    EXPECT_EQ(x_plus_one + -x_plus_one, Polynomial());
    EXPECT_EQ(Polynomial::variable() + Polynomial::constant(decimal("5", -1)),
              polynomial({decimal("5", -1), integer("1")}));
    EXPECT_EQ(Polynomial::constant(zero), Polynomial());
    EXPECT_TRUE((Polynomial() * x_plus_one).is_zero());
}

TEST(Polynomial, RefusesDegreesAboveItsBound)
{
    Polynomial high;
    high.coefficients.assign(501, integer("1"));  // degree 500
    EXPECT_NO_THROW(high * high);
    EXPECT_THROW(high * (high * Polynomial::variable()), SizeLimitExceeded);
}

// ---- the parser ----

struct ParseCase {
    const char* text;
    Polynomial expected;
};

std::ostream& operator<<(std::ostream& out, const ParseCase& c)
{
    return out << '"' << c.text << '"';
}

class ParsePolynomial : public testing::TestWithParam<ParseCase> {};

TEST_P(ParsePolynomial, ExpandsTheExpression)
{
    EXPECT_EQ(parse_polynomial(GetParam().text), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Symbolic, ParsePolynomial,
    testing::Values(
        ParseCase{"3", polynomial({integer("3")})},
        ParseCase{"007", polynomial({integer("7")})},
        ParseCase{"2.5", polynomial({decimal("25", -1)})},
        ParseCase{".5", polynomial({decimal("5", -1)})},
        ParseCase{"5.", polynomial({decimal("5", 0)})},
        ParseCase{"1.0", polynomial({decimal("1", 0)})},
        ParseCase{"1e+06", polynomial({decimal("1", 6)})},
        ParseCase{"1E-5", polynomial({decimal("1", -5)})},
        ParseCase{"1.23457e+06", polynomial({decimal("123457", 1)})},
        ParseCase{"2e3", polynomial({decimal("2", 3)})},
        ParseCase{"x", polynomial({zero, integer("1")})},
        ParseCase{"-x", polynomial({zero, integer("1", true)})},
        ParseCase{"- - x", polynomial({zero, integer("1")})},
        ParseCase{"+x", polynomial({zero, integer("1")})},
        ParseCase{"2*x**2++3*x+-5", polynomial({integer("5", true), integer("3"), integer("2")})},
        ParseCase{"2*x**2+-3*x+0", polynomial({zero, integer("3", true), integer("2")})},
        ParseCase{"-2*x**2++3*x++1", polynomial({integer("1"), integer("3"), integer("2", true)})},
        ParseCase{"0.5*x**2+-1*x+0", polynomial({zero, integer("1", true), decimal("5", -1)})},
        ParseCase{"0.5*x**2 + x", polynomial({zero, integer("1"), decimal("5", -1)})},
        ParseCase{"(0.5*x - 0.5*x) + x", polynomial({zero, integer("1")})},
        ParseCase{"1*x**2+-0*x+0", polynomial({zero, zero, integer("1")})},
        ParseCase{"1.23457e+06*x**2+0*x+0", polynomial({zero, zero, decimal("123457", 1)})},
        ParseCase{"-x**2", polynomial({zero, zero, integer("1", true)})},  // the sign binds looser
        ParseCase{"(-x)**2", polynomial({zero, zero, integer("1")})},
        ParseCase{"(x+1)**3", polynomial({integer("1"), integer("3"), integer("3"), integer("1")})},
        ParseCase{"(x-1)*(x+1)", polynomial({integer("1", true), zero, integer("1")})},
        ParseCase{"x*x*x", polynomial({zero, zero, zero, integer("1")})},
        ParseCase{"2**3**2", polynomial({integer("512")})},  // right to left: 2**9
        ParseCase{"2**-0", polynomial({integer("1")})},
        ParseCase{"x**0", polynomial({integer("1")})},
        ParseCase{"0**0", polynomial({integer("1")})},
        ParseCase{"0.5**2", polynomial({decimal("25", -2)})},
        ParseCase{"2*0.5", polynomial({decimal("1", 0)})},  // a decimal stays a decimal
        ParseCase{"x**2 - x**2 + 3", polynomial({integer("3")})},
        ParseCase{"0.0*x", Polynomial()},
        ParseCase{" 2 *\tx ", polynomial({zero, integer("2")})},
        ParseCase{"10**30", polynomial({integer("1000000000000000000000000000000")})},
        ParseCase{"x**1000", [] {
                      Polynomial p;
                      p.coefficients.assign(1001, zero);
                      p.coefficients.back() = integer("1");
                      return p;
                  }()},
        ParseCase{"((((x))))", polynomial({zero, integer("1")})}));

struct ErrorCase {
    std::string text;
    std::size_t position;  // 1-based, as the message gives it
    const char* says;
};

std::ostream& operator<<(std::ostream& out, const ErrorCase& c)
{
    return out << '"' << c.text.substr(0, 40) << (c.text.size() > 40 ? "..." : "") << '"';
}

class MalformedExpression : public testing::TestWithParam<ErrorCase> {};

TEST_P(MalformedExpression, IsRefusedWithItsPosition)
{
    const ErrorCase& c = GetParam();
    try {
        parse_polynomial(c.text);
        FAIL() << "accepted";
    } catch (const std::invalid_argument& e) {
        const std::string message = e.what();
        EXPECT_EQ(message.rfind("position " + std::to_string(c.position) + " (counting from 1): ", 0), 0u)
            << message;
        EXPECT_NE(message.find(c.says), std::string::npos) << message;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Symbolic, MalformedExpression,
    testing::Values(ErrorCase{"", 1, "expected a number, x or '(', found the end of the expression"},
                    ErrorCase{"2*", 3, "found the end of the expression"},
                    ErrorCase{"2x", 2, "expected an operator or the end of the expression, found 'x'"},
                    ErrorCase{"2/x", 2, "unexpected '/'"},
                    ErrorCase{"2^2", 2, "unexpected '^'"},
                    ErrorCase{"x+y", 3, "unknown name 'y'"},
                    ErrorCase{"xy", 1, "unknown name 'xy'"},
                    ErrorCase{"x2", 1, "unknown name 'x2'"},
                    ErrorCase{"(x+1", 5, "expected ')' to close the '(' at position 1"},
                    ErrorCase{"x+1)", 4, "found ')'"},
                    ErrorCase{"()", 2, "found ')'"},
                    ErrorCase{".", 1, "'.' without digits"},
                    ErrorCase{"x*.", 3, "'.' without digits"},
                    ErrorCase{"1e", 3, "exponent without digits"},
                    ErrorCase{"1.5e+", 6, "exponent without digits"},
                    ErrorCase{"2 * * x", 5, "expected a number, x or '('"},
                    ErrorCase{"x***2", 4, "expected a number, x or '('"},
                    ErrorCase{"x\x01", 2, "unexpected character 0x01"},
                    ErrorCase{"x\xc3\xa9", 2, "unexpected character 0xC3"},
                    ErrorCase{"x**-1", 4, "negative exponent"},
                    ErrorCase{"x**x", 4, "exponent containing x"},
                    ErrorCase{"x**2.0", 4, "exponent written as a decimal number"},
                    ErrorCase{"x**0.5", 4, "exponent written as a decimal number"},
                    ErrorCase{"2**10001", 4, "exponent above 10000"},
                    ErrorCase{"1**123456789012", 4, "exponent above 10000"},
                    ErrorCase{"x**1001", 2, "degree above 1000"},
                    ErrorCase{"x**500*x**501", 7, "degree above 1000"},
                    ErrorCase{"1e10001", 1, "out of range"},
                    ErrorCase{"0.5e-10000", 1, "out of range"},
                    ErrorCase{"1e999999999999999999999", 1, "out of range"},
                    ErrorCase{"x+" + std::string(1001, '9'), 3, "more than 1000 significant digits"},
                    ErrorCase{"1e5000+1e-5000", 7, "more than 1000 significant digits"},
                    ErrorCase{"3**3000", 2, "more than 1000 significant digits"},
                    ErrorCase{"(1e9999*x)**2", 11, "out of range"},
                    ErrorCase{std::string(101, '(') + "x" + std::string(101, ')'), 101, "nested more than 100"},
                    ErrorCase{"2" + std::string(200000, '(') , 2, "expected an operator"},
                    ErrorCase{std::string(200000, '(') , 101, "nested more than 100"},
                    ErrorCase{"x" + [] {
                                  std::string powers;
                                  for (int i = 0; i < 1000; ++i)
                                      powers += "**1";
                                  return powers;
                              }(),
                              304, "nested more than 100"}));

TEST(ParsePolynomial, ToleratesLongButHarmlessInput)
{
    // A million signs are read one after the other, not by recursion.
    EXPECT_EQ(parse_polynomial(std::string(1000000, '-') + "x"), polynomial({zero, integer("1")}));
    EXPECT_EQ(parse_polynomial(std::string(1000001, '-') + "x"), polynomial({zero, integer("1", true)}));
    std::string sum = "0";
    for (int i = 0; i < 20000; ++i)
        sum += "+x";
    EXPECT_EQ(parse_polynomial(sum), polynomial({zero, integer("20000")}));
    EXPECT_EQ(parse_polynomial(std::string(1000000, '0') + "1"), polynomial({integer("1")}));
}

TEST(ParsePolynomial, StopsExpandingWhenTheWorkGrowsTooLarge)
{
    // Each factor has 501 coefficients of up to 300 digits: their product stays within every other
    // bound but would take far too many digit products.
    try {
        parse_polynomial("(3*x+7)**500*(3*x+7)**500");
        FAIL() << "accepted";
    } catch (const std::invalid_argument& e) {
        EXPECT_NE(std::string(e.what()).find("too large to expand"), std::string::npos) << e.what();
    }
}

TEST(ParsePolynomial, StopsAddingWhenTheWorkGrowsTooLarge)
{
    // A polynomial of hundreds of long coefficients, then thousands of additions, each of which
    // would copy it all.
    std::string text = "(3*x+7)**300";
    for (int i = 0; i < 20000; ++i)
        text += "+x";
    try {
        parse_polynomial(text);
        FAIL() << "accepted";
    } catch (const std::invalid_argument& e) {
        EXPECT_NE(std::string(e.what()).find("too large to expand"), std::string::npos) << e.what();
    }
}

// ---- differentiation ----

struct DerivativeCase {
    const char* name;
    Polynomial p;
    Polynomial derivative;
};

std::ostream& operator<<(std::ostream& out, const DerivativeCase& c)
{
    return out << c.name;
}

class Differentiate : public testing::TestWithParam<DerivativeCase> {};

TEST_P(Differentiate, IsExactAndKeepsTheKind)
{
    EXPECT_EQ(differentiate(GetParam().p), GetParam().derivative);
}

INSTANTIATE_TEST_SUITE_P(
    Symbolic, Differentiate,
    testing::Values(
        DerivativeCase{"zero", Polynomial(), Polynomial()},
        DerivativeCase{"constant", polynomial({decimal("25", -1)}), Polynomial()},
        DerivativeCase{"x", polynomial({zero, integer("1")}), polynomial({integer("1")})},
        DerivativeCase{"quadratic", polynomial({integer("5", true), integer("3"), integer("2")}),
                       polynomial({integer("3"), integer("4")})},
        DerivativeCase{"decimal_half", polynomial({zero, integer("1", true), decimal("5", -1)}),
                       polynomial({integer("1", true), decimal("1", 0)})},
        DerivativeCase{"large_decimal", polynomial({zero, zero, decimal("123457", 1)}),
                       polynomial({zero, decimal("246914", 1)})},
        DerivativeCase{"cubic", polynomial({integer("1"), integer("3"), integer("3"), integer("1")}),
                       polynomial({integer("3"), integer("6"), integer("3")})},
        DerivativeCase{"gap", polynomial({integer("1"), zero, zero, decimal("2", -1, true)}),
                       polynomial({zero, zero, decimal("6", -1, true)})}),
    [](const testing::TestParamInfo<DerivativeCase>& info) { return std::string(info.param.name); });

// ---- printing ----

struct NumberTextCase {
    Number number;
    const char* text;
};

std::ostream& operator<<(std::ostream& out, const NumberTextCase& c)
{
    return out << c.text;
}

class PrintNumber : public testing::TestWithParam<NumberTextCase> {};

TEST_P(PrintNumber, WritesTheExactValue)
{
    EXPECT_EQ(print_number(GetParam().number), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Symbolic, PrintNumber,
    testing::Values(NumberTextCase{integer("0"), "0"}, NumberTextCase{integer("12"), "12"},
                    NumberTextCase{integer("7", true), "-7"}, NumberTextCase{integer("1000"), "1000"},
                    NumberTextCase{integer("1", false), "1"},
                    NumberTextCase{{exact("1", 20), false}, "100000000000000000000"},
                    NumberTextCase{decimal("0", 0), "0.0"}, NumberTextCase{decimal("1", 0), "1.0"},
                    NumberTextCase{decimal("25", -1), "2.5"}, NumberTextCase{decimal("3", 0), "3.0"},
                    NumberTextCase{decimal("666666", -6), "0.666666"},
                    NumberTextCase{decimal("2", 6), "2000000.0"},
                    NumberTextCase{decimal("246914", 1), "2469140.0"},
                    NumberTextCase{decimal("25", -2, true), "-0.25"},
                    NumberTextCase{decimal("1", -4), "0.0001"},            // lowest fixed point
                    NumberTextCase{decimal("99999", -9), "9.9999e-5"},     // just below it
                    NumberTextCase{decimal("2", -5), "2.0e-5"},
                    NumberTextCase{decimal("12345", -9), "1.2345e-5"},
                    NumberTextCase{decimal("999999999999999", 0), "999999999999999.0"},  // highest
                    NumberTextCase{decimal("1", 15), "1.0e15"},
                    NumberTextCase{decimal("15", 14, true), "-1.5e15"},
                    NumberTextCase{decimal("988132", -329), "9.88132e-324"},
                    NumberTextCase{decimal("2", 308), "2.0e308"}));

struct PolynomialTextCase {
    Polynomial p;
    const char* text;
};

std::ostream& operator<<(std::ostream& out, const PolynomialTextCase& c)
{
    return out << c.text;
}

class PrintPolynomial : public testing::TestWithParam<PolynomialTextCase> {};

TEST_P(PrintPolynomial, WritesTheLinearNotation)
{
    EXPECT_EQ(print_polynomial(GetParam().p), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Symbolic, PrintPolynomial,
    testing::Values(
        PolynomialTextCase{polynomial({integer("3"), integer("4")}), "4*x + 3"},
        PolynomialTextCase{polynomial({integer("3", true), integer("4")}), "4*x - 3"},
        PolynomialTextCase{polynomial({integer("3"), integer("4", true)}), "3 - 4*x"},
        PolynomialTextCase{polynomial({integer("3", true), integer("2", true)}), "-2*x - 3"},
        PolynomialTextCase{polynomial({zero, integer("2")}), "2*x"},
        PolynomialTextCase{polynomial({zero, integer("4", true)}), "-4*x"},
        PolynomialTextCase{polynomial({integer("1", true), decimal("1", 0)}), "1.0*x - 1"},
        PolynomialTextCase{polynomial({decimal("25", -1, true), decimal("3", 0)}), "3.0*x - 2.5"},
        PolynomialTextCase{polynomial({integer("1"), decimal("5", -1, true)}), "1 - 0.5*x"},
        PolynomialTextCase{polynomial({decimal("5", -1), integer("2")}), "2*x + 0.5"},
        PolynomialTextCase{polynomial({zero, decimal("246914", 1)}), "2469140.0*x"},
        PolynomialTextCase{Polynomial(), "0"},
        PolynomialTextCase{polynomial({integer("5", true)}), "-5"},
        PolynomialTextCase{polynomial({zero, integer("1")}), "x"},
        PolynomialTextCase{polynomial({zero, integer("1", true)}), "-x"},
        PolynomialTextCase{polynomial({integer("1", true), zero, integer("1")}), "x**2 - 1"},
        PolynomialTextCase{polynomial({zero, zero, zero, integer("3")}), "3*x**3"},
        PolynomialTextCase{polynomial({integer("3", true), integer("2"), integer("1", true)}), "2*x - x**2 - 3"},
        PolynomialTextCase{polynomial({integer("3", true), integer("2", true), decimal("1", 0, true)}),
                           "-1.0*x**2 - 2*x - 3"}));

} // namespace
} // namespace orvik
