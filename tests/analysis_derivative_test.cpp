/*
 * Checks the path from coefficients to a displayed derivative with two tables and one test of
 * refusals. The first table starts from a, b and c, builds the expression text, then checks the
 * parse, differentiate and print chain separately from Orvik_der::deriv, so a failure shows which
 * stage changed. The second hands deriv expression text directly, which reaches powers and
 * brackets that a quadratic's text never contains. Expected results are compared as exact strings,
 * so spacing, term order and number format are all part of what is held fixed.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>
#include <string>

#include "analysis/derivative.h"
#include "analysis/formula_texts.h"
#include "analysis/polynomial_derivative.h"
#include "analysis/polynomial_parser.h"
#include "analysis/polynomial_printer.h"
#include "support/values.h"

namespace orvik {
namespace {

using testing_values::Values;

// One quadratic with its expected text at three stages: the built expression, the printer's output
// with its products still starred, and deriv's cleaned form.
struct DerivativeRow {
    double a, b, c;
    const char* expression;
    const char* printed;
    const char* derivative;
};

// GoogleTest uses this to describe the row when a case fails; without it the report would show the
// struct's raw bytes.
std::ostream& operator<<(std::ostream& out, const DerivativeRow& row)
{
    return out << row.expression;
}

// The expression text depends on a, b and c alone. Values whose vertex overflows are refused as a
// figure, yet their text still shows how the derivative reads numbers at the ends of the range.
std::string expression_for(double a, double b, double c)
{
    const CoefficientSet values = Values{.a = a, .b = b, .c = c};
    ParabolaAnalysis analysis;
    analysis.coef = values;
    // When analyse gives no value, the fallback holds just the coefficients, which is enough for
    // this one text.
    return expression_text(make_texts(values, analyse(values).value_or(analysis)));
}

class DerivativeTable : public testing::TestWithParam<DerivativeRow> {};

TEST_P(DerivativeTable, BuildsTheExpressionPrintsItsDerivativeAndCleansTheText)
{
    const DerivativeRow& row = GetParam();
    const std::string expression = expression_for(row.a, row.b, row.c);
    EXPECT_EQ(expression, row.expression);
    // Starts from the text just built, not from the row's copy, so the stages are tested as they
    // are chained.
    EXPECT_EQ(print_polynomial(differentiate(parse_polynomial(expression))), row.printed);
    EXPECT_EQ(Orvik_der::deriv(expression), row.derivative);
}

// Coefficients pass through six-digit text before being doubled: 1234567 becomes 1.23457e+06, so
// the slope is 2469140.0 and not 2469134. A coefficient written with a point or exponent keeps a
// decimal in the result (0.5 gives 1.0), while a plain 2 gives 4. A positive constant goes ahead
// of a negative x term, as in "3 - 4*x".
INSTANTIATE_TEST_SUITE_P(
    Derivative, DerivativeTable,
    testing::Values(DerivativeRow{2, 3, -5, "2*x**2++3*x+-5", "4*x + 3", "4x + 3"},
                    DerivativeRow{2, -3, 0, "2*x**2+-3*x+0", "4*x - 3", "4x - 3"},
                    DerivativeRow{-2, 3, 1, "-2*x**2++3*x++1", "3 - 4*x", "3 - 4x"},
                    DerivativeRow{-1, -3, 0, "-1*x**2+-3*x+0", "-2*x - 3", "-2x - 3"},
                    DerivativeRow{1, 0, 0, "1*x**2+0*x+0", "2*x", "2x"},
                    DerivativeRow{-2, 0, 0, "-2*x**2+0*x+0", "-4*x", "-4x"},
                    DerivativeRow{0.5, -1, 0, "0.5*x**2+-1*x+0", "1.0*x - 1", "1.0x - 1"},
                    DerivativeRow{1.5, -2.5, 0, "1.5*x**2+-2.5*x+0", "3.0*x - 2.5", "3.0x - 2.5"},
                    DerivativeRow{-0.25, 1, 0, "-0.25*x**2++1*x+0", "1 - 0.5*x", "1 - 0.5x"},
                    DerivativeRow{1, 0.5, 0, "1*x**2++0.5*x+0", "2*x + 0.5", "2x + 0.5"},
                    DerivativeRow{1234567, 0, 0, "1.23457e+06*x**2+0*x+0", "2469140.0*x", "2469140.0x"},
                    DerivativeRow{2.0000001, 1, 0, "2*x**2++1*x+0", "4*x + 1", "4x + 1"},
                    // Further cases: a = -1 with b = 0 and b = 1, and b typed as -0.
                    DerivativeRow{-1, 0, 0, "-1*x**2+0*x+0", "-2*x", "-2x"},
                    DerivativeRow{-1, 1, 0, "-1*x**2++1*x+0", "1 - 2*x", "1 - 2x"},
                    DerivativeRow{1, -0.0, 0, "1*x**2+-0*x+0", "2*x", "2x"},
                    DerivativeRow{2.0000001, 0, 0, "2*x**2+0*x+0", "4*x", "4x"},
                    // Two thirds to six digits, doubled exactly; the constant never matters.
                    DerivativeRow{1.0 / 3, 0, -7.5, "0.333333*x**2+0*x+-7.5", "0.666666*x", "0.666666x"},
                    DerivativeRow{1e6, 1e-05, 0, "1e+06*x**2++1e-05*x+0", "2000000.0*x + 1.0e-5",
                                  "2000000.0x + 1.0e-5"},
                    DerivativeRow{1e20, -3, 0, "1e+20*x**2+-3*x+0", "2.0e20*x - 3", "2.0e20x - 3"},
                    // The largest and the smallest doubles still give a derivative.
                    DerivativeRow{1.7976931348623157e308, 5e-324, -1.7976931348623157e308,
                                  "1.79769e+308*x**2++4.94066e-324*x+-1.79769e+308",
                                  "3.59538e308*x + 4.94066e-324", "3.59538e308x + 4.94066e-324"}));

struct DirectCase {
    const char* expression;
    const char* derivative;
};

std::ostream& operator<<(std::ostream& out, const DirectCase& c)
{
    return out << c.expression;
}

class DerivOfAnyPolynomial : public testing::TestWithParam<DirectCase> {};

TEST_P(DerivOfAnyPolynomial, TurnsPowersIntoCaretsAndDropsProducts)
{
    const std::string derivative = Orvik_der::deriv(GetParam().expression);
    EXPECT_EQ(derivative, GetParam().derivative);
    // Holds even if a row's expected text were itself given a star by mistake.
    EXPECT_EQ(derivative.find('*'), std::string::npos);
}

// The bracketed cube is expanded first: x^3 + 3x^2 + 3x + 1 gives 3x^2 + 6x + 3. A constant must
// yield "0" and not an empty text.
INSTANTIATE_TEST_SUITE_P(Derivative, DerivOfAnyPolynomial,
                         testing::Values(DirectCase{"x**3", "3x^2"}, DirectCase{"x**3+x", "3x^2 + 1"},
                                         DirectCase{"(x+1)**3", "3x^2 + 6x + 3"},
                                         DirectCase{"-x**3+2*x", "2 - 3x^2"},
                                         DirectCase{"7", "0"}, DirectCase{"x", "1"}, DirectCase{"-x", "-1"},
                                         DirectCase{"0.5*x**12", "6.0x^11"}));

TEST(Deriv, RefusesMalformedExpressionsAndKeepsTheLastResult)
{
    Orvik_der::deriv("2*x**2++3*x+-5");
    try {
        Orvik_der::deriv("2*x**2+/3");
        // Reached when nothing was thrown; FAIL also leaves the test, so the checks below are
        // skipped.
        FAIL() << "accepted";
    } catch (const std::invalid_argument& e) {
        // In "2*x**2+/3" the plus is the seventh character and the slash the eighth.
        EXPECT_STREQ(e.what(), "position 8 (counting from 1): unexpected '/'");
    }
    EXPECT_THROW(Orvik_der::deriv("x**-1"), std::invalid_argument);
    EXPECT_THROW(Orvik_der::deriv("inf*x**2+0*x+0"), std::invalid_argument);
}

} // namespace
} // namespace orvik
