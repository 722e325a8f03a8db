/*
 * Checks the strings that make_texts builds from a coefficient set and its analysis against exact
 * literals. Each parameterised case pairs input values with the fields it pins down; texts_of runs
 * the analysis and then the formatting, and a member pointer selects the field to compare. Two
 * further tests take the same route: one joins the coefficient texts into a single expression, the
 * other counts dollar signs over pseudo-random values. The table of named fields serves both the
 * failure messages and the dollar count.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <ostream>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "analysis/formula_texts.h"
#include "support/values.h"

namespace orvik {
namespace {

using testing_values::Values;
using TextField = std::string FormulaTexts::*;

// A member pointer carries no printable name at run time, so the spelling is kept beside it.
struct Named {
    const char* name;
    TextField field;
};

// Kept by hand: a field of FormulaTexts without an entry here is skipped by the dollar count and
// shows up as "?" when an example fails.
const Named all_fields[] = {
    {"vx", &FormulaTexts::vx},   {"vy", &FormulaTexts::vy},       {"fx", &FormulaTexts::fx},
    {"fy", &FormulaTexts::fy},   {"xa", &FormulaTexts::xa},       {"yd", &FormulaTexts::yd},
    {"a1", &FormulaTexts::a1},   {"b1", &FormulaTexts::b1},       {"c1", &FormulaTexts::c1},
    {"a2", &FormulaTexts::a2},   {"b2", &FormulaTexts::b2},       {"c2", &FormulaTexts::c2},
    {"a3", &FormulaTexts::a3},   {"t_1", &FormulaTexts::t_1},     {"t_2", &FormulaTexts::t_2},
    {"t_p1", &FormulaTexts::t_p1}, {"t_p2", &FormulaTexts::t_p2}, {"t_p12", &FormulaTexts::t_p12},
    {"t_p22", &FormulaTexts::t_p22},
};

// Finds the name by comparing member pointers, which are equal exactly when they designate the
// same member. The "?" fallback keeps a failure message printable for a field that has no entry.
const char* field_name(TextField field)
{
    for (const Named& named : all_fields) {
        if (named.field == field)
            return named.name;
    }
    return "?";
}

// The analysis must come first, because make_texts takes its result together with the values it
// was computed from. Refused values throw, so a badly chosen case stops its test instead of
// comparing texts that were never made.
FormulaTexts texts_of(const CoefficientSet& values)
{
    const std::optional<ParabolaAnalysis> analysis = analyse(values);
    if (!analysis)
        throw std::logic_error("test values refused");
    return make_texts(values, *analysis);
}

// A case lists only the fields it is about; a field left out of expected is not checked. The name
// also becomes part of the test's name, so it must be unique and hold only letters, digits and
// underscores.
struct TextsCase {
    const char* name;
    Values values;
    std::vector<std::pair<TextField, std::string>> expected;
};

// GoogleTest prints a failing parameter through this operator; without it the message would show
// the raw bytes of the struct.
std::ostream& operator<<(std::ostream& out, const TextsCase& c)
{
    return out << c.name;
}

class TextsExample : public testing::TestWithParam<TextsCase> {};

TEST_P(TextsExample, WritesEachTextExactly)
{
    const FormulaTexts texts = texts_of(GetParam().values);
    for (const auto& [field, text] : GetParam().expected)
        EXPECT_EQ(texts.*field, text) << field_name(field);
}

using F = FormulaTexts;

// Traced for a = 2, b = 3, c = -5: the vertex is at x = -3/4 and y = -5 - 9/8 = -6.125, written
// "-6.13"; the focus and the directrix lie 1/(4a) = 0.125 above and below it, at -6.00 and -6.25.
// The tangent at x = 1 has slope 2·2·1 + 3 = 7 and intercept -5 - 2 = -7. A slope of exactly 1 or
// -1 loses its digits in the tangents from a point ("$y=x$-0.25") but keeps them in the tangent at
// a given abscissa ("$y=$1.00$x$-0.50").
INSTANTIATE_TEST_SUITE_P(
    FormulaTexts, TextsExample,
    testing::Values(
        TextsCase{"unit_parabola", {.a = 1},
                  {{&F::vx, "0.00"}, {&F::vy, "0.00"}, {&F::fx, "0.00"}, {&F::fy, "0.25"}, {&F::xa, "0.00"},
                   {&F::yd, "-0.25"}, {&F::a1, ""}, {&F::b1, "0"}, {&F::c1, "0"}, {&F::a2, "$x^2$"}, {&F::b2, ""},
                   {&F::c2, ""}, {&F::a3, "1"}, {&F::t_1, ""}, {&F::t_2, ""}, {&F::t_p1, ""}, {&F::t_p2, ""},
                   {&F::t_p12, ""}, {&F::t_p22, ""}}},
        TextsCase{"downward_unit_parabola", {.a = -1},
                  {{&F::vx, "0.00"}, {&F::vy, "0.00"}, {&F::fy, "-0.25"}, {&F::yd, "0.25"}, {&F::a1, "-"},
                   {&F::a2, "-$x^2$"}, {&F::a3, "-1"}}},
        TextsCase{"vertex_off_the_axes", {.a = 2, .b = 3, .c = -5},
                  {{&F::vx, "-0.75"}, {&F::vy, "-6.13"}, {&F::fy, "-6.00"}, {&F::yd, "-6.25"}, {&F::a2, "2$x^2$"},
                   {&F::b2, "+3$x$"}, {&F::c2, "-5"}, {&F::a3, "2"}, {&F::b1, "+3"}, {&F::c1, "-5"}}},
        TextsCase{"tangents_at_one_and_minus_one", {.a = 2, .b = 3, .c = -5, .Xo1 = 1, .Xo2 = -1},
                  {{&F::t_1, "$y=$7.00$x$-7.00"}, {&F::t_2, "$y=$-1.00$x$-7.00"}}},
        TextsCase{"vertex_tie_rounded_away_from_zero", {.a = -2, .b = 3, .c = 1},
                  {{&F::vy, "2.13"}, {&F::a2, "-2$x^2$"}, {&F::b2, "+3$x$"}, {&F::c2, "+1"}}},
        TextsCase{"unit_coefficients", {.a = -1, .b = 1, .c = 0.5},
                  {{&F::a2, "-$x^2$"}, {&F::b2, "+$x$"}, {&F::c2, "+0.5"}, {&F::b1, "+1"}, {&F::c1, "+0.5"}}},
        TextsCase{"minus_x", {.a = 0.5, .b = -1, .c = 0},
                  {{&F::a2, "0.5$x^2$"}, {&F::b2, "-$x$"}, {&F::c2, ""}, {&F::b1, "-1"}, {&F::c1, "0"}}},
        TextsCase{"exponent_notation", {.a = 1234567, .b = 0.00001, .c = -1000000},
                  {{&F::a2, "1.23457e+06$x^2$"}, {&F::b2, "+1e-05$x$"}, {&F::c2, "-1e+06"}, {&F::a3, "1.23457e+06"}}},
        TextsCase{"six_significant_digits_and_negative_zero", {.a = 0.1234567, .b = 2.5, .c = -0.0},
                  {{&F::a2, "0.123457$x^2$"}, {&F::b2, "+2.5$x$"}, {&F::c1, "-0"}, {&F::c2, ""}}},
        TextsCase{"negative_zero_b", {.a = 1, .b = -0.0},
                  {{&F::b1, "-0"}, {&F::b2, ""}}},
        TextsCase{"nearly_one_keeps_its_digits", {.a = 1.0000001, .b = 1.0000001},
                  {{&F::a1, "1"}, {&F::a2, "1$x^2$"}, {&F::b2, "+1$x$"}, {&F::a3, "1"}}},
        TextsCase{"every_tangent", testing_values::worked_example(),
                  {{&F::t_1, "$y=$4.00$x$-12.00"}, {&F::t_2, "$y=$-4.00$x$-4.00"}, {&F::t_p1, "$y=$-2.00$x$-3.00"},
                   {&F::t_p2, "$y=$2.00$x$-7.00"}, {&F::t_p12, "$y=$-4.00$x$-4.00"},
                   {&F::t_p22, "$y=$0.00$x$-4.00"}}},
        TextsCase{"slope_zero_at_the_vertex", {.a = 1, .Xo1 = 0}, {{&F::t_1, "$y=$0.00$x$"}}},
        TextsCase{"slopes_minus_one_and_one", {.a = 1, .Xp1 = 0, .Yp1 = -0.25},
                  {{&F::t_p1, "$y=-x$-0.25"}, {&F::t_p2, "$y=x$-0.25"}}},
        TextsCase{"point_on_the_curve", {.a = 1, .Xp1 = 0, .Yp1 = 0},
                  {{&F::t_p1, "$y=$0.00$x$"}, {&F::t_p2, "$y=$0.00$x$"}}},
        TextsCase{"slope_one_at_a_given_abscissa", {.a = 0.5, .Xo1 = 1}, {{&F::t_1, "$y=$1.00$x$-0.50"}}},
        TextsCase{"positive_intercept", {.a = -1, .Xo1 = 1, .Xp2 = 0, .Yp2 = 1},
                  {{&F::t_1, "$y=$-2.00$x$$+$1.00"}, {&F::t_p12, "$y=$-2.00$x$$+$1.00"},
                   {&F::t_p22, "$y=$2.00$x$$+$1.00"}}},
        TextsCase{"point_inside", {.a = -1, .Xp2 = 0, .Yp2 = -1}, {{&F::t_p12, ""}, {&F::t_p22, ""}}},
        TextsCase{"point_without_ordinate", {.a = 1, .Xp1 = 3}, {{&F::t_p1, ""}, {&F::t_p2, ""}}},
        TextsCase{"point_without_abscissa", {.a = 1, .Yp2 = -3}, {{&F::t_p12, ""}, {&F::t_p22, ""}}},
        // Just below y = x^2 at x = 0.5, where the slope is 1: the two slopes are 1 -+ 2e-5, not 1.
        TextsCase{"slope_near_one_keeps_two_decimals", {.a = 1, .Xp1 = 0.5, .Yp1 = 0.2499999999},
                  {{&F::t_p1, "$y=$1.00$x$-0.25"}, {&F::t_p2, "$y=$1.00$x$-0.25"}}},
        TextsCase{"tangent_at_an_unusable_abscissa", {.a = 1, .Xo1 = std::numeric_limits<double>::infinity()}, {{&F::t_1, ""}}}),
    [](const testing::TestParamInfo<TextsCase>& info) { return std::string(info.param.name); });

TEST(ExpressionText, JoinsTheCoefficientTextsWithTheirDoubledSigns)
{
    // The text of b already carries its sign and the join adds a plus of its own, hence "++3" and
    // "+-5". A zero coefficient has no sign, so it gives a single plus.
    EXPECT_EQ(expression_text(texts_of(Values{.a = 2, .b = 3, .c = -5})), "2*x**2++3*x+-5");
    EXPECT_EQ(expression_text(texts_of(Values{.a = -1, .b = -3})), "-1*x**2+-3*x+0");
    EXPECT_EQ(expression_text(texts_of(Values{.a = 1})), "1*x**2+0*x+0");
    EXPECT_EQ(expression_text(texts_of(Values{.a = 1, .b = -0.0})), "1*x**2+-0*x+0");
    // The expression inherits the rounding of the texts to six significant digits: 1234567 goes in
    // and 1.23457e+06, that is 1234570, comes out.
    EXPECT_EQ(expression_text(texts_of(Values{.a = 1234567})), "1.23457e+06*x**2+0*x+0");
}

// Every text holds an even number of "$", so no math segment runs from one text into the next.
TEST(FormulaTexts, PairTheirDollarSigns)
{
    // The fixed seed repeats the same draws on every run with a given standard library, so a
    // failure can be reproduced.
    std::mt19937 random(7);
    std::uniform_int_distribution<int> small(-3, 3);
    for (int i = 0; i < 3000; ++i) {
        // The quarter keeps a away from zero: the second draw gives -1.25, -0.75, -0.25, 0.25 and
        // so on up to 1.75. Braced initialisers are evaluated left to right, so reordering the
        // members changes which draw each one receives.
        const Values values{.a = small(random) == 0 ? 1.0 : small(random) * 0.5 + 0.25,
                            .b = small(random) * 0.5,
                            .c = small(random) * 1.0,
                            .Xo1 = small(random) * 1.0,
                            .Xo2 = small(random) * 1.0,
                            .Xp1 = small(random) * 1.0,
                            .Yp1 = small(random) * 2.0,
                            .Xp2 = small(random) * 1.0,
                            .Yp2 = small(random) * 2.0};
        const FormulaTexts texts = texts_of(values);
        // The assertion ends the test at the first odd count and prints the field with its text.
        // An empty text counts zero signs and passes.
        for (const Named& named : all_fields)
            ASSERT_EQ(std::count((texts.*named.field).begin(), (texts.*named.field).end(), '$') % 2, 0)
                << named.name << " = " << texts.*named.field;
    }
}

} // namespace
} // namespace orvik
