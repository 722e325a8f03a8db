/*
 * Checks the analysis of a parabola y = ax² + bx + c by giving `analyse` a set of values and
 * comparing the result with numbers worked out by hand. Table rows drive most of the checks:
 * member pointers pick the quantity or the function to test, so one test body serves many rows.
 * Doubles are compared exactly, and the sign of zero is compared as well, so a change in the order
 * of the arithmetic can fail a test. The later tests cover refused coefficients, optional values
 * that are dropped, and the NaN that a line function returns when its tangent does not exist.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <ostream>

#include "analysis/parabola_analysis.h"
#include "support/values.h"

namespace orvik {
namespace {

using testing_values::Values;
using testing_values::worked_example;

constexpr double inf = std::numeric_limits<double>::infinity();

// What a case states about the analysis; a field left empty is not checked.
struct Expected {
    // The rows fill these members by designated initialisers, which must follow the order of
    // declaration; has_tp1, for example, has to come after q2 and before mm1. Moving a member here
    // can stop the table from compiling.
    std::optional<double> delta{}, vx{}, vy{}, fy{}, yd{};
    std::optional<double> y2_01{}, m1{}, q1{}, y2_02{}, m2{}, q2{};
    std::optional<bool> has_tp1{};
    std::optional<double> mm1{}, mm2{}, qq1{}, qq2{};
    std::optional<bool> has_tp2{};
    std::optional<double> mm12{}, mm22{}, qq12{}, qq22{};
};

// Joins the expected and the computed side of one quantity, so a single loop can compare them.
// Both pointers are to doubles, which is why has_tp1 and has_tp2 are checked apart from the loop.
struct Field {
    const char* name;
    std::optional<double> Expected::*expected;
    double ParabolaAnalysis::*actual;
};

// A double added to Expected must get a row here too; without one, a case could state it and the
// test would never compare it.
const Field fields[] = {
    {"delta", &Expected::delta, &ParabolaAnalysis::delta}, {"vx", &Expected::vx, &ParabolaAnalysis::vx},
    {"vy", &Expected::vy, &ParabolaAnalysis::vy},          {"fy", &Expected::fy, &ParabolaAnalysis::fy},
    {"yd", &Expected::yd, &ParabolaAnalysis::yd},          {"y2_01", &Expected::y2_01, &ParabolaAnalysis::y2_01},
    {"m1", &Expected::m1, &ParabolaAnalysis::m1},          {"q1", &Expected::q1, &ParabolaAnalysis::q1},
    {"y2_02", &Expected::y2_02, &ParabolaAnalysis::y2_02}, {"m2", &Expected::m2, &ParabolaAnalysis::m2},
    {"q2", &Expected::q2, &ParabolaAnalysis::q2},          {"mm1", &Expected::mm1, &ParabolaAnalysis::mm1},
    {"mm2", &Expected::mm2, &ParabolaAnalysis::mm2},       {"qq1", &Expected::qq1, &ParabolaAnalysis::qq1},
    {"qq2", &Expected::qq2, &ParabolaAnalysis::qq2},       {"mm12", &Expected::mm12, &ParabolaAnalysis::mm12},
    {"mm22", &Expected::mm22, &ParabolaAnalysis::mm22},    {"qq12", &Expected::qq12, &ParabolaAnalysis::qq12},
    {"qq22", &Expected::qq22, &ParabolaAnalysis::qq22},
};

// The name becomes part of the test's name, so it must be unique in the table and hold only
// letters, digits and underscores.
struct AnalysisCase {
    const char* name;
    Values values;
    Expected expected;
};

// GoogleTest prints the parameter with this operator; without it, a failure would show the bytes
// of the struct.
std::ostream& operator<<(std::ostream& out, const AnalysisCase& c)
{
    return out << c.name;
}

class WorkedExample : public testing::TestWithParam<AnalysisCase> {};

// The doubles are the exact values rounded to nearest, so a zero is always +0.
TEST_P(WorkedExample, GivesTheExactValuesAsDoubles)
{
    const AnalysisCase& c = GetParam();
    const std::optional<ParabolaAnalysis> analysis = analyse(c.values);
    // Stops the test here when there is no analysis, because the loop below dereferences the
    // optional.
    ASSERT_TRUE(analysis.has_value());
    for (const Field& field : fields) {
        // The dot binds tighter than .*, so field.expected is read first and then applied to
        // c.expected.
        const std::optional<double>& expected = c.expected.*field.expected;
        if (!expected)
            continue;
        const double actual = (*analysis).*field.actual;
        EXPECT_EQ(actual, *expected) << field.name;
        // +0 and -0 compare equal, so the check above would accept a -0 where 0.0 is expected;
        // only the sign bit tells them apart.
        EXPECT_EQ(std::signbit(actual), std::signbit(*expected)) << field.name << " has the wrong sign of zero";
    }
    // The condition asks whether the case states a value, not whether that value is true: a row
    // with .has_tp1 = false still enters and checks for false.
    if (c.expected.has_tp1) {
        EXPECT_EQ(analysis->has_tp1, *c.expected.has_tp1);
    }
    if (c.expected.has_tp2) {
        EXPECT_EQ(analysis->has_tp2, *c.expected.has_tp2);
    }
}

// For a = 2, b = 3, c = -5: delta = 9 + 40 = 49, vx = -3/4 = -0.75, vy = -49/8 = -6.125, fy = (1 -
// 49)/8 = -6 and yd = (-1 - 49)/8 = -6.25. Where a point has two different tangents, the smaller
// slope is in the first field, for a downward parabola too: from (0, 1) to y = -x² the slopes are
// -2 and then 2.
INSTANTIATE_TEST_SUITE_P(
    Analysis, WorkedExample,
    testing::Values(
        AnalysisCase{"unit_parabola", {.a = 1, .b = 0, .c = 0},
                     {.delta = 0.0, .vx = 0.0, .vy = 0.0, .fy = 0.25, .yd = -0.25}},
        AnalysisCase{"downward_unit_parabola", {.a = -1, .b = 0, .c = 0},
                     {.vx = 0.0, .vy = 0.0, .fy = -0.25, .yd = 0.25}},
        AnalysisCase{"every_value_given", worked_example(),
                     {.delta = 16, .vx = 1, .vy = -4, .fy = -3.75, .yd = -4.25,
                      .y2_01 = 0, .m1 = 4, .q1 = -12, .y2_02 = 0, .m2 = -4, .q2 = -4,
                      .has_tp1 = true, .mm1 = -2, .mm2 = 2, .qq1 = -3, .qq2 = -7,
                      .has_tp2 = true, .mm12 = -4, .mm22 = 0, .qq12 = -4, .qq22 = -4}},
        AnalysisCase{"vertex_off_the_axes", {.a = 2, .b = 3, .c = -5},
                     {.delta = 49, .vx = -0.75, .vy = -6.125, .fy = -6, .yd = -6.25}},
        AnalysisCase{"tangent_at_the_y_axis", {.a = 2, .b = 3, .c = -5, .Xo1 = 0},
                     {.y2_01 = -5, .m1 = 3, .q1 = -5}},
        AnalysisCase{"tangents_with_slopes_minus_one_and_one", {.a = 1, .b = 0, .c = 0, .Xp1 = 0, .Yp1 = -0.25},
                     {.has_tp1 = true, .mm1 = -1, .mm2 = 1, .qq1 = -0.25, .qq2 = -0.25}},
        AnalysisCase{"point_on_the_curve", {.a = 1, .b = 0, .c = 0, .Xp1 = 0, .Yp1 = 0},
                     {.has_tp1 = true, .mm1 = 0.0, .mm2 = 0.0, .qq1 = 0.0, .qq2 = 0.0}},
        AnalysisCase{"point_inside", {.a = 1, .b = 0, .c = 0, .Xp1 = 0, .Yp1 = 1}, {.has_tp1 = false}},
        AnalysisCase{"point_above_a_downward_parabola", {.a = -1, .b = 0, .c = 0, .Xp2 = 0, .Yp2 = 1},
                     {.has_tp2 = true, .mm12 = -2, .mm22 = 2, .qq12 = 1, .qq22 = 1}},
        AnalysisCase{"point_inside_a_downward_parabola", {.a = -1, .b = 0, .c = 0, .Xp2 = 0, .Yp2 = -1},
                     {.has_tp2 = false}},
        AnalysisCase{"only_the_abscissa_of_the_point", {.a = 1, .b = 0, .c = 0, .Xp1 = 2}, {.has_tp1 = false}},
        AnalysisCase{"only_the_ordinate_of_the_point", {.a = 1, .b = 0, .c = 0, .Yp1 = -3}, {.has_tp1 = false}},
        AnalysisCase{"second_point_with_one_coordinate", {.a = 1, .b = 0, .c = 0, .Yp2 = -3}, {.has_tp2 = false}},
        // P2 = (0, 1) is inside at its own abscissa; tested at Xp1 = 3 it would be outside.
        AnalysisCase{"inside_test_uses_the_points_own_abscissa",
                     {.a = 1, .b = 0, .c = 0, .Xp1 = 3, .Yp1 = 5, .Xp2 = 0, .Yp2 = 1}, {.has_tp1 = true, .has_tp2 = false}},
        // f(-0.24) equals -5.1390592 exactly, yet the expanded radicand rounds to -3.55e-15: the point
        // keeps its tangent, with two equal slopes.
        AnalysisCase{"radicand_rounded_below_zero",
                     {.a = 1.433, .b = -2.41, .c = -5.8, .Xp1 = -0.24, .Yp1 = -5.1390592},
                     {.has_tp1 = true, .mm1 = -3.09784, .mm2 = -3.09784, .qq1 = -5.8825408, .qq2 = -5.8825408}}),
    [](const testing::TestParamInfo<AnalysisCase>& info) { return std::string(info.param.name); });

TEST(Analyse, RefusesAZeroCoefficientOfXSquared)
{
    // Both zeros are refused, as -0.0 equals 0.0, but there is no tolerance around them: 1e-300
    // still counts as a parabola.
    EXPECT_FALSE(analyse(Values{.a = 0.0, .b = 1, .c = 1}).has_value());
    EXPECT_FALSE(analyse(Values{.a = -0.0, .b = 1, .c = 1}).has_value());
    EXPECT_TRUE(analyse(Values{.a = 1e-300, .b = 1, .c = 1}).has_value());
}

TEST(Analyse, RefusesCoefficientsThatAreNotFinite)
{
    const double nan = std::nan("");
    // One coefficient at a time is infinite or NaN, so each of the three has to be checked by
    // itself. The optional values follow another rule, tested further down.
    EXPECT_FALSE(analyse(Values{.a = inf, .b = 0, .c = 0}).has_value());
    EXPECT_FALSE(analyse(Values{.a = 1, .b = -inf, .c = 0}).has_value());
    EXPECT_FALSE(analyse(Values{.a = 1, .b = 0, .c = nan}).has_value());
}

TEST(Analyse, KeepsACopyOfTheValues)
{
    const Values values{.a = 1, .b = -2, .c = -3, .Xo1 = 3, .Xo2 = -0.0, .Xp1 = 1, .Yp1 = -5};
    const ParabolaAnalysis analysis = analyse(values).value();
    EXPECT_EQ(analysis.coef.a, 1);
    EXPECT_EQ(analysis.coef.b, -2);
    EXPECT_EQ(analysis.coef.c, -3);
    EXPECT_EQ(analysis.coef.Xo1, 3);
    ASSERT_TRUE(analysis.coef.Xo2.has_value());
    // Comparing with -0.0 by == would also pass for +0, so the sign bit shows that the value was
    // kept as given.
    EXPECT_TRUE(std::signbit(*analysis.coef.Xo2));
    EXPECT_EQ(analysis.coef.Xp1, 1);
    EXPECT_EQ(analysis.coef.Yp1, -5);
    EXPECT_FALSE(analysis.coef.Xp2.has_value());
    EXPECT_FALSE(analysis.coef.Yp2.has_value());
}

// One bad optional value does not spoil the whole analysis. It becomes empty, its partner
// coordinate stays (Xp1 is still 0), and the point gets no tangents because it now has only one
// coordinate.
TEST(Analyse, TreatsAnOptionalValueThatIsNotFiniteAsAbsent)
{
    const ParabolaAnalysis analysis =
        analyse(Values{.a = 1, .b = 0, .c = 0, .Xo1 = inf, .Xo2 = 2, .Xp1 = 0, .Yp1 = -inf, .Xp2 = std::nan(""), .Yp2 = -1})
            .value();
    EXPECT_FALSE(analysis.coef.Xo1.has_value());
    EXPECT_EQ(analysis.coef.Xo2, 2);
    EXPECT_EQ(analysis.coef.Xp1, 0);
    EXPECT_FALSE(analysis.coef.Yp1.has_value());
    EXPECT_FALSE(analysis.coef.Xp2.has_value());
    EXPECT_FALSE(analysis.has_tp1);
    EXPECT_FALSE(analysis.has_tp2);
    EXPECT_TRUE(std::isnan(analysis.to1_at(0)));
    // The second tangent is unaffected by the dropped Xo1: at x = 2 on y = x² the slope is 4 and
    // the ordinate 4, so 4 (2 - 2) + 4 = 4.
    EXPECT_EQ(analysis.to2_at(2), 4);
}

TEST(Analyse, GivesNoTangentsWhoseSlopesOverflow)
{
    // s is finite, but s * s overflows, so neither slope has a value.
    const ParabolaAnalysis analysis = analyse(Values{.a = 1, .b = 0, .c = 0, .Xp1 = 1e200, .Yp1 = 0}).value();
    // The point lies outside the curve, yet 1e200 squared is 1e400, far above the largest double
    // of about 1.8e308. It ends like a point inside: the flag is false and the line function gives
    // NaN.
    EXPECT_FALSE(analysis.has_tp1);
    EXPECT_TRUE(std::isnan(analysis.tp1_1_at(0)));
}

// Holds a pointer to a const member function, so the parabola and its tangents share one test
// body.
struct LineCase {
    const char* name;
    double (ParabolaAnalysis::*line)(double) const;
    double x;
    double y;
};

// Adds x because several rows have the same name; for that reason the names cannot serve as test
// names, and the instantiation leaves the numbering to GoogleTest.
std::ostream& operator<<(std::ostream& out, const LineCase& c)
{
    return out << c.name << "(" << c.x << ")";
}

// The lines of the worked example.
class LineFunction : public testing::TestWithParam<LineCase> {};

TEST_P(LineFunction, GivesTheOrdinateOfItsLine)
{
    const ParabolaAnalysis analysis = analyse(worked_example()).value();
    const LineCase& c = GetParam();
    // The parentheses are needed, since a call binds tighter than .*.
    const double y = (analysis.*c.line)(c.x);
    EXPECT_EQ(y, c.y);
    EXPECT_EQ(std::signbit(y), std::signbit(c.y));
}

// The zero ordinates also test the sign: to2_at(-1) computes -4 * 0 = -0, and adding the ordinate
// +0 turns it into +0, as the row expects.
INSTANTIATE_TEST_SUITE_P(
    Analysis, LineFunction,
    testing::Values(LineCase{"parabola_at", &ParabolaAnalysis::parabola_at, 0, -3},
                    LineCase{"parabola_at", &ParabolaAnalysis::parabola_at, 1, -4},
                    LineCase{"parabola_at", &ParabolaAnalysis::parabola_at, -2.5, 8.25},
                    LineCase{"to1_at", &ParabolaAnalysis::to1_at, 3, 0},      // 4 (x - 3) + 0
                    LineCase{"to1_at", &ParabolaAnalysis::to1_at, 0, -12},
                    LineCase{"to1_at", &ParabolaAnalysis::to1_at, 5, 8},
                    LineCase{"to2_at", &ParabolaAnalysis::to2_at, -1, 0},     // -4 (x + 1) + 0
                    LineCase{"to2_at", &ParabolaAnalysis::to2_at, 1, -8},
                    LineCase{"tp1_1_at", &ParabolaAnalysis::tp1_1_at, 1, -5}, // -2 (x - 1) - 5
                    LineCase{"tp1_1_at", &ParabolaAnalysis::tp1_1_at, 0, -3},
                    LineCase{"tp1_2_at", &ParabolaAnalysis::tp1_2_at, 0, -7}, // 2 (x - 1) - 5
                    LineCase{"tp1_2_at", &ParabolaAnalysis::tp1_2_at, 4, 1},
                    LineCase{"tp2_1_at", &ParabolaAnalysis::tp2_1_at, 2, -12},  // -4 (x - 0) - 4
                    LineCase{"tp2_2_at", &ParabolaAnalysis::tp2_2_at, 7, -4},   // 0 (x - 0) - 4
                    // The difference first: 0 * (-7 - 0) is -0, and -0 + -4 is -4.
                    LineCase{"tp2_2_at", &ParabolaAnalysis::tp2_2_at, -7, -4}));

TEST(LineFunctions, GiveNothingForTangentsThatDoNotExist)
{
    // Tangents are missing here for different reasons: Xo1 and Xo2 are not given, P1 = (0, 1) is
    // inside y = x², and P2 has no coordinates. The parabola itself can still be evaluated.
    const ParabolaAnalysis analysis = analyse(Values{.a = 1, .b = 0, .c = 0, .Xp1 = 0, .Yp1 = 1}).value();
    EXPECT_EQ(analysis.parabola_at(2), 4);
    EXPECT_TRUE(std::isnan(analysis.to1_at(1)));
    EXPECT_TRUE(std::isnan(analysis.to2_at(1)));
    EXPECT_TRUE(std::isnan(analysis.tp1_1_at(1)));
    EXPECT_TRUE(std::isnan(analysis.tp1_2_at(1)));
    EXPECT_TRUE(std::isnan(analysis.tp2_1_at(1)));
    EXPECT_TRUE(std::isnan(analysis.tp2_2_at(1)));
}

TEST(LineFunctions, FormTheDifferenceFirst)
{
    // m (x - Xo1) + y2_01 with m = 5.28 and y2_01 = 10.953: m x - m Xo1 + y2_01 gives
    // 4.089000000000003, (m x + y2_01) - m Xo1 gives 4.089000000000004.
    ParabolaAnalysis analysis = analyse(Values{.a = 0.7, .b = 1.5, .c = 1.8, .Xo1 = 2.7}).value();
    // Overwriting the fields fixes the exact doubles in the formula, whatever rounding `analyse`
    // leaves in them. It works because to1_at reads the stored slope and ordinate at each call.
    analysis.m1 = 5.28;
    analysis.y2_01 = 10.953;
    EXPECT_EQ(analysis.to1_at(1.4), 5.28 * (1.4 - 2.7) + 10.953);
    // Shows that these inputs do tell the two orders apart; with numbers that rounded alike, the
    // check above would prove nothing.
    EXPECT_NE(analysis.to1_at(1.4), 5.28 * 1.4 - 5.28 * 2.7 + 10.953);
}

TEST(LineFunctions, EvaluateInTheWrittenOrder)
{
    // ((a (x x)) + (b x)) + c. Grouping (b x) + c first gives -1.0989999999999995, and
    // (a x) x instead of a (x x) gives -1.099.
    const ParabolaAnalysis analysis = analyse(Values{.a = 2.1, .b = -2, .c = -1}).value();
    // Must stay an exact comparison: the three groupings differ by so few units in the last place
    // that EXPECT_DOUBLE_EQ, which allows four, would accept them all.
    EXPECT_EQ(analysis.parabola_at(0.9), -1.0989999999999998);
}

} // namespace
} // namespace orvik
