/*
 * Drives values through the same chain as a plot window and compares the finished title with
 * literal text or with the title of other values. title_for is the usual way in and unwraps the
 * result of analyse, so it suits only values that give a parabola; the extreme cases therefore ask
 * analyse first. One test fills a FormulaTexts by hand instead, so that make_title is checked
 * apart from the arithmetic.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "analysis/derivative.h"
#include "analysis/formula_texts.h"
#include "analysis/title.h"
#include "support/values.h"

namespace orvik {
namespace {

using testing_values::Values;

// The whole chain a plot window runs: analysis, texts, expression, derivative, title.
std::string title_for(const CoefficientSet& values)
{
    // value() throws when analyse refuses the coefficients, so a caller must not pass values such
    // as a = 0.
    const FormulaTexts texts = make_texts(values, analyse(values).value());
    // The derivative is taken from the expression's text, not from the numbers, so a wrong
    // expression text also shows in the Dy part.
    return make_title(texts, Orvik_der::deriv(expression_text(texts)));
}

std::vector<std::string> lines_of(const std::string& text)
{
    // getline adds no empty line after a final line break: "a\nb" and "a\nb\n" both give two
    // lines, and empty text gives none.
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

TEST(Title, StatesEveryValueOfTheWorkedExample)
{
    const std::string title = title_for(testing_values::worked_example());
    // The numbers can be checked by hand: the vertex lies at x = 2/2 = 1, y = 1 - 2 - 3 = -4, and
    // the focus and directrix lie 1/(4a) = 0.25 above and below it. To1 has slope 4, so it touches
    // where 2x - 2 = 4, at (3, 0), and its intercept is -4·3 = -12.
    EXPECT_EQ(title,
              " $y=$$x^2$-2$x$-3     $Dy=$2x - 2     V(1.00;-4.00)     F(1.00;-3.75)     $asse$  $x=$1.00     "
              "$dir$  $y=$-4.25 \n"
              " $To1:$  $y=$4.00$x$-12.00     $To2:$  $y=$-4.00$x$-4.00 \n"
              " $Tp1(1):$  $y=$-2.00$x$-3.00     $Tp1(2):$  $y=$2.00$x$-7.00     $Tp2(1):$  $y=$-4.00$x$-4.00     "
              "$Tp2(2):$  $y=$0.00$x$-4.00 ");
}

TEST(Title, KeepsEveryLabelWhenNothingElseIsGiven)
{
    const std::string title = title_for(Values{.a = 1});
    const std::vector<std::string> lines = lines_of(title);
    ASSERT_EQ(lines.size(), 3u);
    // Zero b and c terms vanish from y and Dy, while zero coordinates are still written as 0.00.
    EXPECT_EQ(lines[0],
              " $y=$$x^2$     $Dy=$2x     V(0.00;0.00)     F(0.00;0.25)     $asse$  $x=$0.00     $dir$  $y=$-0.25 ");
    EXPECT_EQ(lines[1], " $To1:$       $To2:$   ");
    EXPECT_EQ(lines[2], " $Tp1(1):$       $Tp1(2):$       $Tp2(1):$       $Tp2(2):$   ");
}

TEST(Title, LeavesTheLabelsOfAPointInsideEmpty)
{
    // The curve passes through (0, 0) and opens upwards, so both points lie inside it: 4a(f(x) -
    // y) is 4(0 - 1) = -4 and 4(0 - 2) = -8, and a negative value means no tangent.
    const std::string inside = title_for(Values{.a = 1, .Xp1 = 0, .Yp1 = 1, .Xp2 = 0, .Yp2 = 2});
    const std::string not_given = title_for(Values{.a = 1});
    EXPECT_EQ(inside, not_given);
}

// Finite values whose vertex, focus or tangent numbers overflow: the coefficients are refused like
// a = 0, and an optional value counts as not given; nothing of "nan" or "inf" ever reaches the title.
struct ExtremeCase {
    const char* name;
    Values values;
    bool refused;
    Values same_title_as;   // what the values count as when they are not refused
};

void PrintTo(const ExtremeCase& c, std::ostream* out)
{
    *out << c.name;
}

class ExtremeValues : public testing::TestWithParam<ExtremeCase> {};

TEST_P(ExtremeValues, NeverShowNanOrInfinity)
{
    const ExtremeCase& c = GetParam();
    // This must stop the test on a mismatch, because title_for would throw on refused values.
    ASSERT_EQ(!analyse(c.values).has_value(), c.refused);
    if (c.refused)
        return;
    const std::string title = title_for(c.values);
    EXPECT_EQ(title.find("nan"), std::string::npos) << title;
    EXPECT_EQ(title.find("inf"), std::string::npos) << title;
    // Where both sets of values are equal this comparison adds nothing, and the two searches above
    // carry the case.
    EXPECT_EQ(title, title_for(c.same_title_as));
}

// 4a is already 4e308 here, beyond the largest double of about 1.8e308.
const double largest = 1e308;
// The smallest positive double: 1/(4a) would be about 5e322, which overflows.
const double subnormal = 5e-324;

INSTANTIATE_TEST_SUITE_P(Cases, ExtremeValues, testing::Values(
    ExtremeCase{"a_near_the_largest_double", Values{.a = largest}, true, {}},
    ExtremeCase{"negative_a_near_the_largest_double", Values{.a = -largest, .b = 1}, true, {}},
    ExtremeCase{"subnormal_a", Values{.a = subnormal, .b = 1, .c = 1}, true, {}},
    ExtremeCase{"subnormal_a_alone", Values{.a = subnormal}, true, {}},
    ExtremeCase{"huge_b_with_tiny_a", Values{.a = 1e-200, .b = 1e200}, true, {}},
    // The vertex's ordinate is about c itself, so a huge c with a tiny a still fits.
    ExtremeCase{"huge_c_with_tiny_a", Values{.a = 1e-200, .c = 1e200}, false, Values{.a = 1e-200, .c = 1e200}},
    ExtremeCase{"large_a_that_still_fits", Values{.a = 1e300}, false, Values{.a = 1e300}},
    ExtremeCase{"tiny_a_that_still_fits", Values{.a = 1e-300, .b = 1e-300}, false, Values{.a = 1e-300, .b = 1e-300}},
    ExtremeCase{"huge_Xo1", Values{.a = 1, .Xo1 = largest, .Xo2 = 1}, false, Values{.a = 1, .Xo2 = 1}},
    ExtremeCase{"Xo2_whose_intercept_overflows", Values{.a = 1, .Xo1 = 2, .Xo2 = 1e154}, false,
                Values{.a = 1, .Xo1 = 2}},
    ExtremeCase{"huge_P1", Values{.a = 1, .Xp1 = largest, .Yp1 = 0}, false, Values{.a = 1}},
    // The slopes 0 and 4e150 are finite; the intercept -4e150 * 1e160 is not.
    ExtremeCase{"P2_whose_intercept_overflows", Values{.a = 1e-10, .Xp2 = 1e160, .Yp2 = 0}, false,
                Values{.a = 1e-10}},
    // Exact arithmetic holds R = 4·1e308 + 4e600, but the slopes times Xp1 overflow a double.
    ExtremeCase{"huge_Yp1_far_out", Values{.a = 1, .Xp1 = 1e300, .Yp1 = -largest, .Xp2 = 1, .Yp2 = -1}, false,
                Values{.a = 1, .Xp2 = 1, .Yp2 = -1}}),
    [](const testing::TestParamInfo<ExtremeCase>& info) { return std::string(info.param.name); });

TEST(Title, IsAssembledFromTheTextsInOrder)
{
    // Distinct marker texts show that each piece lands in its own place.
    FormulaTexts t;
    // The tangent texts bring their own "$y=$", so make_title adds only their labels; for the
    // parabola and the directrix it writes "$y=$" itself.
    t.a2 = "A2";
    t.b2 = "B2";
    t.c2 = "C2";
    t.vx = "VX";
    t.vy = "VY";
    t.fx = "FX";
    t.fy = "FY";
    t.xa = "XA";
    t.yd = "YD";
    t.t_1 = "T1";
    t.t_2 = "T2";
    t.t_p1 = "P1";
    t.t_p2 = "P2";
    t.t_p12 = "P12";
    t.t_p22 = "P22";
    // These four must not reach the title; if one did, the comparison would show "unused".
    t.a1 = t.b1 = t.c1 = t.a3 = "unused";
    EXPECT_EQ(make_title(t, "D"),
              " $y=$A2B2C2     $Dy=$D     V(VX;VY)     F(FX;FY)     $asse$  $x=$XA     $dir$  $y=$YD \n"
              " $To1:$  T1     $To2:$  T2 \n"
              " $Tp1(1):$  P1     $Tp1(2):$  P2     $Tp2(1):$  P12     $Tp2(2):$  P22 ");
}

TEST(Title, HasThreeLinesWithPairedDollarSignsForAnyValues)
{
    // The fixed seed repeats the same 500 sets of values on every run.
    std::mt19937 random(11);
    std::uniform_real_distribution<double> value(-50, 50);
    for (int i = 0; i < 500; ++i) {
        const std::string title = title_for(Values{.a = value(random), .b = value(random), .c = value(random),
                                                   .Xo1 = value(random), .Xo2 = value(random),
                                                   .Xp1 = value(random), .Yp1 = value(random),
                                                   .Xp2 = value(random), .Yp2 = value(random)});
        ASSERT_EQ(std::count(title.begin(), title.end(), '\n'), 2) << title;
        for (const std::string& line : lines_of(title)) {
            ASSERT_EQ(std::count(line.begin(), line.end(), '$') % 2, 0) << line;
            ASSERT_EQ(line.front(), ' ') << line;
            ASSERT_EQ(line.back(), ' ') << line;
        }
    }
}

} // namespace
} // namespace orvik
