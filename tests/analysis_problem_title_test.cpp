// A parabola found by a problem: its exact coefficients reach the analysis and the title, which
// writes a coefficient its general form cannot state as a fraction in lowest terms.
#include <gtest/gtest.h>

#include <string>

#include "analysis/coefficient_texts.h"
#include "analysis/parabola_analysis.h"
#include "analysis/parabola_problems.h"
#include "analysis/title.h"

namespace orvik::problem_title_tests {
namespace {

CoefficientSet found(ProblemKind kind, const std::vector<std::string>& texts, CoefficientSet others = {})
{
    const ProblemSolution s = solve_problem(givens_of_texts(kind, texts).value());
    EXPECT_TRUE(s.found()) << s.refusal;
    return found_coefficients(s, others);
}

std::string first_line(const CoefficientSet& values)
{
    const ParabolaAnalysis p = analyse(values).value();
    const FormulaTexts texts = make_texts(p.coef, p);
    const std::string title = make_title(texts, title_derivative(p.coef, texts));
    return title.substr(0, title.find('\n'));
}

TEST(ProblemTitle, WritesCoefficientsThatAreNoShortDecimalsAsFractions)
{
    const struct {
        ProblemKind kind;
        std::vector<std::string> texts;
        std::string line;
    } cases[] = {
        // y = (1/3)x² − (2/3)x + 1 through (0; 1), (3; 2), (−3; 6)
        {ProblemKind::three_points,
         {"0", "1", "3", "2", "-3", "6"},
         " $y=$(1/3)$x^2$-(2/3)$x$+1     $Dy=$(2/3)x - 2/3     V(1.00;0.67)     F(1.00;1.42)     $asse$  $x=$1.00     "
         "$dir$  $y=$-0.08 "},
        // short decimals stay as the general form writes them, as typed ones do
        {ProblemKind::vertex_point,
         {"1", "-4", "3", "0"},
         " $y=$$x^2$-2$x$-3     $Dy=$2x - 2     V(1.00;-4.00)     F(1.00;-3.75)     $asse$  $x=$1.00     "
         "$dir$  $y=$-4.25 "},
        {ProblemKind::vertex_directrix,
         {"0", "0.5", "0"},
         " $y=$0.5$x^2$+0.5     $Dy=$1.0x     V(0.00;0.50)     F(0.00;1.00)     $asse$  $x=$0.00     $dir$  $y=$0.00 "},
        // a negative fraction in front of x², a constant fraction
        {ProblemKind::vertex_directrix,
         {"0", "1", "1.75"},
         " $y=$-(1/3)$x^2$+1     $Dy=$-(2/3)x     V(0.00;1.00)     F(0.00;0.25)     $asse$  $x=$0.00     "
         "$dir$  $y=$1.75 "},
        // a whole number with more digits than the general form keeps
        {ProblemKind::vertex_point,
         {"0", "0", "1", "1234567"},
         " $y=$1234567$x^2$     $Dy=$2469134x     V(0.00;0.00)     F(0.00;0.00)     $asse$  $x=$0.00     "
         "$dir$  $y=$0.00 "},
    };
    for (const auto& c : cases)
        EXPECT_EQ(first_line(found(c.kind, c.texts)), c.line);
}

TEST(ProblemTitle, TheAnalysisIsExactAndTheOtherValuesCome)
{
    CoefficientSet others;
    others.Xo1 = 3;
    others.typed.Xo1 = "3";
    const ParabolaAnalysis p =
        analyse(found(ProblemKind::three_points, {"0", "1", "3", "2", "-3", "6"}, others)).value();
    EXPECT_EQ(p.exact.k.a, mpq_class(1, 3));
    EXPECT_EQ(p.exact.k.b, mpq_class(-2, 3));
    EXPECT_EQ(p.exact.fy, mpq_class(17, 12));
    EXPECT_EQ(p.exact.yd, mpq_class(-1, 12));
    ASSERT_TRUE(p.exact.to1.has_value());
    EXPECT_EQ(p.exact.to1->y0, 2);
    EXPECT_DOUBLE_EQ(p.coef.a, 1.0 / 3);
    EXPECT_DOUBLE_EQ(p.vy, 2.0 / 3);
    const FormulaTexts texts = make_texts(p.coef, p);
    // slope 2·(1/3)·3 − 2/3 = 4/3, intercept 2 − 4 = −2
    EXPECT_EQ(texts.t_1, "$y=$1.33$x$-2.00");
}

} // namespace
} // namespace orvik::problem_title_tests
