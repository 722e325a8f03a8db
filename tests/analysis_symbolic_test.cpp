/*
 * Checks exact polynomial arithmetic from single numbers up to the parser, the derivative and the
 * printer. Expected values are built by hand from written decimals through the helpers at the top,
 * then compared with what the code under test returns. Most of the parser, derivative and printer
 * checks are tables: a struct holds one case, a stream operator labels it in failure output, and
 * one parameterised test runs for each row. Size limits get their own tests, at the last accepted
 * value and just beyond it. The tests share no mutable state, so they can run in any order.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "analysis/exact_number.h"
#include "analysis/polynomial.h"
#include "analysis/polynomial_derivative.h"
#include "analysis/polynomial_parser.h"
#include "analysis/polynomial_printer.h"

namespace orvik {
namespace {

// ---- numbers ----

// A number as written ("-7", "2.5", "1.23457e+06", powers of ten up to 400 either way), read by the
// analysis' own reader of written decimals rather than by the facility's parser under test; the
// kind is the caller's.
mpq_class written(const char* text)
{
    return exact_of_text(text).value();
}

// The kind is set whatever the text looks like, so integer("1e20") is an integer although it is
// written with an exponent. Nothing here checks that the value is whole; that is up to the caller.
Number integer(const char* text)
{
    return {written(text), false};
}

// decimal("1") and decimal("1.0") give the same number, because the decimal kind comes from this
// function and not from a point in the text.
Number decimal(const char* text)
{
    return {written(text), true};
}

// The coefficient at index k belongs to x**k, so {-5, 3, 2} is 2*x**2 + 3*x - 5. The list is
// stored as given and no zeros are trimmed, so the last entry passed must not be zero; the zero
// polynomial is written Polynomial() instead.
Polynomial polynomial(std::vector<Number> coefficients)  // lowest power first
{
    Polynomial p;
    p.coefficients = std::move(coefficients);
    return p;
}

// Fills the gaps for absent powers in coefficient lists, and is also the expected result where
// terms cancel: a zero of integer kind.
const Number zero{};

// The wording is built from max_number_bits so that the expected messages follow a change of the
// bound. Cases with fixed sizes, such as 1e5000, do not follow it.
std::string too_large_number()
{
    return "number of more than " + std::to_string(max_number_bits) + " bits";
}

// GMP writes the power straight into result through the raw handle. The value is a plain
// mpz_class, so the bound on Number does not apply while it is being built.
mpz_class power(unsigned long base, unsigned long exponent)
{
    mpz_class result;
    mpz_ui_pow_ui(result.get_mpz_t(), base, exponent);
    return result;
}

TEST(Number, AddsAndMultipliesExactly)
{
    EXPECT_EQ(decimal("0.1") + decimal("0.2"), decimal("0.3"));  // not so in binary floating point
    EXPECT_EQ(decimal("1e3") + integer("1"), decimal("1001"));
    EXPECT_EQ(integer("-3") + integer("1"), integer("-2"));
    EXPECT_EQ(decimal("0.25") + decimal("0.75"), decimal("1"));
    EXPECT_EQ(decimal("-0.5") * decimal("0.5"), decimal("-0.25"));
    EXPECT_EQ(decimal("1.23457e+06") * integer("2"), decimal("2469140"));
    EXPECT_EQ(integer("-3") * integer("-3"), integer("9"));
    EXPECT_EQ(decimal("1e-300") * decimal("1e300"), decimal("1"));
}

TEST(Number, ZeroHasNoSign)
{
    // Two decimals that cancel leave the integer zero, printed "0" and not "0.0".
    EXPECT_EQ(print_number(decimal("5") + decimal("-5")), "0");
    EXPECT_EQ(print_number(integer("-3") * integer("0")), "0");
    EXPECT_EQ(print_number(-integer("0")), "0");
    // Negation, unlike a sum that cancels, keeps the decimal kind of a zero, hence "0.0", and
    // still without a minus sign.
    EXPECT_EQ(print_number(-decimal("0.0")), "0.0");
}

TEST(Number, RefusesResultsBeyondTheBound)
{
    // Numerators of exactly max_number_bits bits.
    const Number largest{mpq_class((mpz_class(1) << max_number_bits) - 1), false};
    // With a bound of 4 bits this would be 8 and largest would be 15. Then 8 + (8 - 1) = 15 still
    // fits, while 15 + 1 and 8 * 2 both give 16, which needs a fifth bit.
    const Number largest_power_of_two{mpq_class(mpz_class(1) << (max_number_bits - 1)), false};
    EXPECT_EQ(largest * integer("1"), largest);
    EXPECT_EQ(largest_power_of_two + (largest_power_of_two + integer("-1")), largest);
    EXPECT_THROW(largest + integer("1"), SizeLimitExceeded);
    EXPECT_THROW(largest_power_of_two * integer("2"), SizeLimitExceeded);
    // Denominators are bounded alike.
    const Number smallest{mpq_class(1, mpz_class(1) << (max_number_bits - 1)), true};
    // With a bound of 4 bits, smallest is 1/8 and this is 1/4. The sum 1/8 + 1/8 must be measured
    // in lowest terms, since the plain product of the denominators, 64, would be over the bound.
    // Multiplying 1/8 by 0.5 gives 1/16, whose denominator really needs a fifth bit.
    const Number twice_smallest{mpq_class(1, mpz_class(1) << (max_number_bits - 2)), true};
    EXPECT_EQ(smallest + smallest, twice_smallest);
    EXPECT_THROW(smallest * decimal("0.5"), SizeLimitExceeded);
    // Each term is small, but their sum has five thousand places on either side of the point.
    const Number large{mpq_class(power(10, 5000)), true};
    const Number small{mpq_class(1, power(10, 5000)), true};
    EXPECT_THROW(large + small, SizeLimitExceeded);
}

// ---- polynomials ----

TEST(Polynomial, KeepsIntegersApartFromDecimals)
{
    // One decimal operand is enough to make the result decimal, on either side of the operator;
    // two integers give an integer.
    EXPECT_FALSE((integer("2") * integer("3")).is_decimal);
    EXPECT_TRUE((integer("2") * decimal("0.5")).is_decimal);
    EXPECT_TRUE((decimal("0.5") + integer("2")).is_decimal);
    EXPECT_FALSE((integer("2") + integer("3")).is_decimal);
    EXPECT_FALSE((-integer("2")).is_decimal);
    // A zero is no term, so it has no kind to pass on.
    EXPECT_EQ(decimal("0.5") * integer("0"), zero);
    EXPECT_EQ(decimal("0.5") + decimal("-0.5"), zero);
    // The sum takes its kind from the non-zero operand alone, so 0.0 + 2 is the integer 2.
    EXPECT_FALSE((decimal("0.0") + integer("2")).is_decimal);
    EXPECT_FALSE((integer("0") + decimal("0.0")).is_decimal);
    EXPECT_FALSE((decimal("0.0") + integer("0")).is_decimal);
}

TEST(Polynomial, AddsAndMultiplies)
{
    const Polynomial x_plus_one = polynomial({integer("1"), integer("1")});
    EXPECT_EQ(x_plus_one * x_plus_one, polynomial({integer("1"), integer("2"), integer("1")}));
    EXPECT_EQ(x_plus_one - x_plus_one, Polynomial());
    EXPECT_EQ(x_plus_one + -x_plus_one, Polynomial());
    EXPECT_EQ(Polynomial::variable() + Polynomial::constant(decimal("0.5")),
              polynomial({decimal("0.5"), integer("1")}));
    // A polynomial that is zero has no coefficients at all, rather than a single zero one. The
    // sums above that cancel must end in that same form to compare equal.
    EXPECT_EQ(Polynomial::constant(zero), Polynomial());
    EXPECT_TRUE((Polynomial() * x_plus_one).is_zero());
}

TEST(Polynomial, RefusesDegreesAboveItsBound)
{
    Polynomial high;
    // Squaring this gives degree 500 + 500 = 1000, the highest allowed. The second product
    // multiplies degree 500 by degree 501 and reaches 1001, one too many.
    high.coefficients.assign(501, integer("1"));  // degree 500
    EXPECT_NO_THROW(high * high);
    EXPECT_THROW(high * (high * Polynomial::variable()), SizeLimitExceeded);
}

// ---- the parser ----

struct ParseCase {
    const char* text;
    Polynomial expected;
};

// GoogleTest finds this operator through the type's namespace and uses it to show the parameter of
// a failing case. Without it the report would show the raw bytes of the struct.
std::ostream& operator<<(std::ostream& out, const ParseCase& c)
{
    return out << '"' << c.text << '"';
}

// Needs no members: it gives the TEST_P below its parameter type and its suite name.
class ParsePolynomial : public testing::TestWithParam<ParseCase> {};

TEST_P(ParsePolynomial, ExpandsTheExpression)
{
    EXPECT_EQ(parse_polynomial(GetParam().text), GetParam().expected);
}

// Several rows fix the kind as well as the value. In (0.5*x - 0.5*x) + x the decimal terms cancel
// to a zero without a kind, so the remaining coefficient is the integer 1. Signs may follow an
// operator, as in 3*x+-5, and even an exponent may carry a minus if its value is zero, as in
// 2**-0.
INSTANTIATE_TEST_SUITE_P(
    Symbolic, ParsePolynomial,
    testing::Values(
        ParseCase{"3", polynomial({integer("3")})},
        ParseCase{"007", polynomial({integer("7")})},
        ParseCase{"010", polynomial({integer("10")})},  // decimal digits, not octal ones
        ParseCase{"0.025", polynomial({decimal("0.025")})},
        ParseCase{"2.5", polynomial({decimal("2.5")})},
        ParseCase{".5", polynomial({decimal("0.5")})},
        ParseCase{"5.", polynomial({decimal("5.0")})},
        ParseCase{"1.0", polynomial({decimal("1.0")})},
        ParseCase{"1e+06", polynomial({decimal("1000000.0")})},
        ParseCase{"1E-5", polynomial({decimal("0.00001")})},
        ParseCase{"1.23457e+06", polynomial({decimal("1234570.0")})},
        ParseCase{"2e3", polynomial({decimal("2000.0")})},
        ParseCase{"x", polynomial({zero, integer("1")})},
        ParseCase{"-x", polynomial({zero, integer("-1")})},
        ParseCase{"- - x", polynomial({zero, integer("1")})},
        ParseCase{"+x", polynomial({zero, integer("1")})},
        ParseCase{"2*x**2++3*x+-5", polynomial({integer("-5"), integer("3"), integer("2")})},
        ParseCase{"2*x**2+-3*x+0", polynomial({zero, integer("-3"), integer("2")})},
        ParseCase{"-2*x**2++3*x++1", polynomial({integer("1"), integer("3"), integer("-2")})},
        ParseCase{"0.5*x**2+-1*x+0", polynomial({zero, integer("-1"), decimal("0.5")})},
        ParseCase{"0.5*x**2 + x", polynomial({zero, integer("1"), decimal("0.5")})},
        ParseCase{"(0.5*x - 0.5*x) + x", polynomial({zero, integer("1")})},
        ParseCase{"1*x**2+-0*x+0", polynomial({zero, zero, integer("1")})},
        ParseCase{"1.23457e+06*x**2+0*x+0", polynomial({zero, zero, decimal("1234570.0")})},
        ParseCase{"-x**2", polynomial({zero, zero, integer("-1")})},  // the sign binds looser
        ParseCase{"(-x)**2", polynomial({zero, zero, integer("1")})},
        ParseCase{"(x+1)**3", polynomial({integer("1"), integer("3"), integer("3"), integer("1")})},
        ParseCase{"(x-1)*(x+1)", polynomial({integer("-1"), zero, integer("1")})},
        ParseCase{"x*x*x", polynomial({zero, zero, zero, integer("1")})},
        ParseCase{"2**3**2", polynomial({integer("512")})},  // right to left: 2**9
        ParseCase{"2**-0", polynomial({integer("1")})},
        ParseCase{"x**0", polynomial({integer("1")})},
        ParseCase{"0**0", polynomial({integer("1")})},
        ParseCase{"0.5**2", polynomial({decimal("0.25")})},
        ParseCase{"2*0.5", polynomial({decimal("1.0")})},  // a decimal stays a decimal
        ParseCase{"x**2 - x**2 + 3", polynomial({integer("3")})},
        ParseCase{"0.0*x", Polynomial()},
        ParseCase{" 2 *\tx ", polynomial({zero, integer("2")})},
        ParseCase{"10**30", polynomial({integer("1000000000000000000000000000000")})},
        ParseCase{"x**1000", [] {
                      // x**1000 is 1000 zeros with a one above them, 1001 coefficients in all. It
                      // is the highest degree the parser accepts; the table of errors below holds
                      // x**1001.
                      Polynomial p;
                      p.coefficients.assign(1001, zero);
                      p.coefficients.back() = integer("1");
                      return p;
                  }()},
        ParseCase{"((((x))))", polynomial({zero, integer("1")})}));

// The text is a std::string because some rows build inputs of up to 200000 characters. The last
// field is a fragment that may stand anywhere after the position in the message.
struct ErrorCase {
    std::string text;
    std::size_t position;  // 1-based, as the message gives it
    std::string says;
};

// Only the first 40 characters are shown, so that a failing row with a huge input does not flood
// the report.
std::ostream& operator<<(std::ostream& out, const ErrorCase& c)
{
    return out << '"' << c.text.substr(0, 40) << (c.text.size() > 40 ? "..." : "") << '"';
}

class MalformedExpression : public testing::TestWithParam<ErrorCase> {};

// An exception of another type is not caught and fails the test, so limits hit in the arithmetic
// must also reach the caller as std::invalid_argument with a position. Calling rfind with start 0
// can match only at the very beginning, which makes it a test for a prefix.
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

// The position depends on the kind of error. A literal that is too large is reported where it
// starts, as in x-1e-999999999 at 3. A result that is too large is reported at the operator that
// makes it: in 1e5000+1e-5000 both literals pass and the '+' at 7 fails. A bad exponent is
// reported at its own first character, and a missing part at the end is one past the text, so
// "(x+1" gives 5. In 1**123456789012 the exponent is refused although the result would be 1.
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
                    ErrorCase{"1e10001", 1, too_large_number()},
                    ErrorCase{"0.5e-10000", 1, too_large_number()},
                    // Refused before their value is made: a billion digits, or a billion places.
                    ErrorCase{"1e999999999999999999999", 1, too_large_number()},
                    ErrorCase{"x-1e-999999999", 3, too_large_number()},
                    ErrorCase{"x+" + std::string(10000, '9'), 3, too_large_number()},
                    ErrorCase{"x+" + std::string(40000, '9'), 3, too_large_number()},
                    ErrorCase{"1" + std::string(40000, '0'), 1, too_large_number()},
                    ErrorCase{"1e5000+1e-5000", 7, too_large_number()},
                    ErrorCase{"16**10000", 3, too_large_number()},
                    ErrorCase{"(1e5000*x)**2", 11, too_large_number()},
                    ErrorCase{std::string(101, '(') + "x" + std::string(101, ')'), 101, "nested more than 100"},
                    ErrorCase{"2" + std::string(200000, '(') , 2, "expected an operator"},
                    ErrorCase{std::string(200000, '(') , 101, "nested more than 100"},
                    ErrorCase{"x" + [] {
                                  // Each "**1" nests one level deeper, because powers group from
                                  // the right. The k-th exponent digit stands at 3k + 1, so the
                                  // 101st, the first beyond the limit of 100, is at 304.
                                  std::string powers;
                                  for (int i = 0; i < 1000; ++i)
                                      powers += "**1";
                                  return powers;
                              }(),
                              304, "nested more than 100"}));

// As a plain TEST this runs in the suite ParsePolynomial, while the table above runs as
// Symbolic/ParsePolynomial. A test filter has to match both names to select them all.
TEST(ParsePolynomial, ToleratesLongButHarmlessInput)
{
    // A million signs are read one after the other, not by recursion.
    EXPECT_EQ(parse_polynomial(std::string(1000000, '-') + "x"), polynomial({zero, integer("1")}));
    // An even number of minus signs cancels out and an odd number leaves one, so one sign more
    // than in the line above turns x into -x.
    EXPECT_EQ(parse_polynomial(std::string(1000001, '-') + "x"), polynomial({zero, integer("-1")}));
    // Twenty thousand additions must pass here because the running sum stays at no more than two
    // short coefficients. The same number of additions to a long polynomial is refused in a later
    // test.
    std::string sum = "0";
    for (int i = 0; i < 20000; ++i)
        sum += "+x";
    EXPECT_EQ(parse_polynomial(sum), polynomial({zero, integer("20000")}));
    // Leading zeros do not count towards the size of a number: a million of them before a 1 are
    // fine, while 40000 zeros after a 1 are refused in the table above.
    EXPECT_EQ(parse_polynomial(std::string(1000000, '0') + "1"), polynomial({integer("1")}));
}

TEST(ParsePolynomial, ReadsNumbersUpToTheBoundAndPrintsThemReadably)
{
    // The largest integer, and the smallest power of two, 2^(1 - bits) = 5^(bits - 1) * 10^(1 - bits).
    const mpz_class largest = (mpz_class(1) << max_number_bits) - 1;
    // With a bound of 4 bits this would be "125e-3", which is 0.125 = 1/8, the fraction with the
    // largest power of two that fits as its denominator.
    const std::string smallest_text =
        power(5, max_number_bits - 1).get_str() + "e-" + std::to_string(max_number_bits - 1);
    const Number smallest{mpq_class(1, mpz_class(1) << (max_number_bits - 1)), true};
    // Printing and parsing must give back the same number at both ends of the range. The negative
    // one also passes through the parser's unary minus.
    for (const Number& n : {Number{largest, false}, smallest, -smallest}) {
        const std::string text = print_number(n);
        EXPECT_EQ(parse_polynomial(text), polynomial({n})) << text.substr(0, 40);
    }
    // Reads the same value from a whole number with an exponent, a spelling that does not depend
    // on the printer.
    EXPECT_EQ(parse_polynomial(smallest_text), polynomial({smallest}));

    // One more: a numerator, or a denominator, of one more bit.
    const std::string beyond_largest = mpz_class(largest + 1).get_str();
    // With a bound of 4 bits the two texts would be "16" and "625e-4", which is 1/16. Each needs
    // five bits, the first in its numerator and the second in its denominator.
    const std::string beyond_smallest =
        power(5, max_number_bits).get_str() + "e-" + std::to_string(max_number_bits);
    for (const std::string& text : {beyond_largest, beyond_smallest}) {
        try {
            parse_polynomial(text);
            // ADD_FAILURE records the failure and goes on, so the second text is still tried when
            // the first is wrongly accepted; FAIL would leave the test here.
            ADD_FAILURE() << "accepted " << text.substr(0, 40);
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find(too_large_number()), std::string::npos) << e.what();
        }
    }
}

TEST(ParsePolynomial, StopsExpandingWhenTheWorkGrowsTooLarge)
{
    // Each factor has 501 coefficients of up to 300 digits: their product stays within every other
    // bound but would take far too many digit products.
    try {
        // The degree would be exactly 1000, which is allowed. The product's coefficients are
        // positive and add up to (3+7)**1000 = 10^1000, so none needs more than 3322 bits. That
        // leaves the work itself, 501 * 501 = 251001 products of long numbers, as the reason to
        // refuse.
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
    // The power has 301 coefficients, so copying them for 20000 additions would mean about six
    // million copies of long numbers. The cost has to be counted over the whole expression, as no
    // single addition is expensive.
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
    // Serves as the label in failure output and as the last part of the test's name, so it must be
    // unique in the table and made of letters, digits and underscores only.
    const char* name;
    Polynomial p;
    Polynomial derivative;
};

std::ostream& operator<<(std::ostream& out, const DerivativeCase& c)
{
    return out << c.name;
}

class Differentiate : public testing::TestWithParam<DerivativeCase> {};

// The kind is checked along with the value: 0.5*x**2 must give the decimal 1.0 for x, not the
// integer 1.
TEST_P(Differentiate, IsExactAndKeepsTheKind)
{
    EXPECT_EQ(differentiate(GetParam().p), GetParam().derivative);
}

// The coefficient at index k is multiplied by k and moves down to index k - 1. In "gap", -0.2 at
// index 3 becomes -0.6 at index 2, and the zeros between stay in place. A constant leaves the
// empty polynomial, not a list with one zero.
INSTANTIATE_TEST_SUITE_P(
    Symbolic, Differentiate,
    testing::Values(
        DerivativeCase{"zero", Polynomial(), Polynomial()},
        DerivativeCase{"constant", polynomial({decimal("2.5")}), Polynomial()},
        DerivativeCase{"x", polynomial({zero, integer("1")}), polynomial({integer("1")})},
        DerivativeCase{"quadratic", polynomial({integer("-5"), integer("3"), integer("2")}),
                       polynomial({integer("3"), integer("4")})},
        DerivativeCase{"decimal_half", polynomial({zero, integer("-1"), decimal("0.5")}),
                       polynomial({integer("-1"), decimal("1.0")})},
        DerivativeCase{"large_decimal", polynomial({zero, zero, decimal("1.23457e+06")}),
                       polynomial({zero, decimal("2469140.0")})},
        DerivativeCase{"cubic", polynomial({integer("1"), integer("3"), integer("3"), integer("1")}),
                       polynomial({integer("3"), integer("6"), integer("3")})},
        DerivativeCase{"gap", polynomial({integer("1"), zero, zero, decimal("-0.2")}),
                       polynomial({zero, zero, decimal("-0.6")})}),
    [](const testing::TestParamInfo<DerivativeCase>& info) { return std::string(info.param.name); });

// ---- printing ----

struct NumberTextCase {
    Number number;
    // The expected output, which also labels the case in failure reports.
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

// Integers are written out in full, even 1e20. Decimals keep at least one digit after the point
// and use fixed notation from 0.0001 up to, but not including, 1e15 in absolute value; outside
// that range they get one digit before the point and an exponent. The places needed follow from
// the reduced denominator: 0.125 is 1/8 = 1/2^3 and takes three, while 1.024e-7 is 1/5^10 and
// takes ten.
INSTANTIATE_TEST_SUITE_P(
    Symbolic, PrintNumber,
    testing::Values(NumberTextCase{integer("0"), "0"}, NumberTextCase{integer("12"), "12"},
                    NumberTextCase{integer("-7"), "-7"}, NumberTextCase{integer("1000"), "1000"},
                    NumberTextCase{integer("1"), "1"},
                    NumberTextCase{integer("1e20"), "100000000000000000000"},
                    NumberTextCase{decimal("0.0"), "0.0"}, NumberTextCase{decimal("1.0"), "1.0"},
                    NumberTextCase{decimal("2.5"), "2.5"}, NumberTextCase{decimal("3.0"), "3.0"},
                    NumberTextCase{decimal("0.666666"), "0.666666"},
                    NumberTextCase{decimal("2e6"), "2000000.0"},
                    NumberTextCase{decimal("2.46914e6"), "2469140.0"},
                    NumberTextCase{decimal("-0.25"), "-0.25"},
                    NumberTextCase{decimal("0.0001"), "0.0001"},            // lowest fixed point
                    NumberTextCase{decimal("0.000099999"), "9.9999e-5"},     // just below it
                    NumberTextCase{decimal("0.00002"), "2.0e-5"},
                    NumberTextCase{decimal("0.000012345"), "1.2345e-5"},
                    NumberTextCase{decimal("999999999999999"), "999999999999999.0"},  // highest
                    NumberTextCase{decimal("1e15"), "1.0e15"},
                    NumberTextCase{decimal("-1.5e15"), "-1.5e15"},
                    NumberTextCase{decimal("9.88132e-324"), "9.88132e-324"},
                    NumberTextCase{decimal("2e308"), "2.0e308"},
                    // Denominators of twos alone or fives alone, and whole decimals ending in zeros.
                    NumberTextCase{decimal("0.125"), "0.125"},
                    NumberTextCase{decimal("0.0009765625"), "0.0009765625"},
                    NumberTextCase{decimal("9.5367431640625e-7"), "9.5367431640625e-7"},
                    NumberTextCase{decimal("1.024e-7"), "1.024e-7"},
                    NumberTextCase{decimal("-1234500"), "-1234500.0"},
                    NumberTextCase{decimal("1.2345e20"), "1.2345e20"},
                    NumberTextCase{decimal("100000000000000.5"), "100000000000000.5"}));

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

// Terms run from the highest power down, but if the highest is negative, the first positive term
// is moved to the front to avoid a leading minus. So -x**2 + 2*x - 3 is written "2*x - x**2 - 3",
// and only when no term is positive does the text start with a minus. A coefficient of 1 is left
// out before x if it is an integer, but a decimal 1.0 is written so that its kind stays visible.
INSTANTIATE_TEST_SUITE_P(
    Symbolic, PrintPolynomial,
    testing::Values(
        PolynomialTextCase{polynomial({integer("3"), integer("4")}), "4*x + 3"},
        PolynomialTextCase{polynomial({integer("-3"), integer("4")}), "4*x - 3"},
        PolynomialTextCase{polynomial({integer("3"), integer("-4")}), "3 - 4*x"},
        PolynomialTextCase{polynomial({integer("-3"), integer("-2")}), "-2*x - 3"},
        PolynomialTextCase{polynomial({zero, integer("2")}), "2*x"},
        PolynomialTextCase{polynomial({zero, integer("-4")}), "-4*x"},
        PolynomialTextCase{polynomial({integer("-1"), decimal("1.0")}), "1.0*x - 1"},
        PolynomialTextCase{polynomial({decimal("-2.5"), decimal("3.0")}), "3.0*x - 2.5"},
        PolynomialTextCase{polynomial({integer("1"), decimal("-0.5")}), "1 - 0.5*x"},
        PolynomialTextCase{polynomial({decimal("0.5"), integer("2")}), "2*x + 0.5"},
        PolynomialTextCase{polynomial({zero, decimal("2469140.0")}), "2469140.0*x"},
        PolynomialTextCase{Polynomial(), "0"},
        PolynomialTextCase{polynomial({integer("-5")}), "-5"},
        PolynomialTextCase{polynomial({zero, integer("1")}), "x"},
        PolynomialTextCase{polynomial({zero, integer("-1")}), "-x"},
        PolynomialTextCase{polynomial({integer("-1"), zero, integer("1")}), "x**2 - 1"},
        PolynomialTextCase{polynomial({zero, zero, zero, integer("3")}), "3*x**3"},
        PolynomialTextCase{polynomial({integer("-3"), integer("2"), integer("-1")}), "2*x - x**2 - 3"},
        PolynomialTextCase{polynomial({integer("-3"), integer("-2"), decimal("-1.0")}),
                           "-1.0*x**2 - 2*x - 3"}));

} // namespace
} // namespace orvik
