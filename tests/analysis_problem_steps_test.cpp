// The worked solution of a problem: the conditions as a system, solved by substitution with every
// number it shows checked exactly, then the parabola found.
#include <gtest/gtest.h>

#include "support/random_rational.h"

#include <random>
#include <string>
#include <vector>

#include "analysis/exact_analysis.h"
#include "solution/problem_steps.h"
#include "analysis_solution_reading.h"

namespace orvik::problem_steps_tests {
namespace {

using K = ProblemKind;

// Joins the parts that have text with one space, so a line without a substitution leaves no double
// gap. The space also matters to forms_of, which looks for links such as " = " with a blank on
// each side: a part starting with "= 2" is only cut off once something stands before it.
std::string line_text(const SolutionLine& line)
{
    std::string text;
    for (const Formula* part : {&line.formula, &line.substitution, &line.result}) {
        const std::string plain = plain_text(*part);
        if (!plain.empty())
            text += (text.empty() ? "" : " ") + plain;
    }
    return text;
}

// Every number a line that states one value shows, after "=" or "≈", is that value or its rounding.
void check_numbers(const std::vector<SolutionStep>& steps)
{
    for (const SolutionStep& step : steps)
        for (const SolutionLine& line : step.lines) {
            // Lines that state a pair, a point, a line or a quadratic are passed over here; the
            // tests compare the final quadratic themselves.
            if (line.stated != SolutionLine::Stated::number)
                continue;
            const std::string text = line_text(line);
            int read = 0;
            for (const sheet_reading::Form& form : sheet_reading::forms_of(text)) {
                // A form written in letters, such as "b² − 4ac", gives nothing and is skipped. One
                // made only of numeric signs that still cannot be evaluated throws, which fails
                // the test.
                const std::optional<sheet_reading::ReadForm> shown =
                    sheet_reading::read_form(form.text, SolutionLine::Stated::number);
                // The first form has no link before it, so nothing claims it equal to the value,
                // even when it is a number.
                if (!shown || form.link.empty())
                    continue;
                ++read;
                const Surd& exact = line.values.front();
                // After "≈" only a plain decimal will do: "1/3" has no entry in decimals and fails
                // before the dereference. For 2/3 the text "0.67" passes, being 0.0033 away where
                // half a unit of the last place is 0.005.
                if (form.link == "≈")
                    EXPECT_TRUE(shown->decimals[0] && sheet_reading::rounds_to(exact, *shown->decimals[0])) << text;
                else
                    EXPECT_TRUE(sheet_reading::same_value(shown->values[0], exact)) << text;
            }
            // Without this count a line showing no readable number after a link would pass with
            // nothing compared.
            EXPECT_GT(read, 0) << text;
        }
}

// The pointer returned points into the step, so the step must outlive it and stay unchanged. Lines
// are searched in order, and null means that no part has a system among its pieces.
const MathPiece* first_system(const SolutionStep& step)
{
    for (const SolutionLine& line : step.lines)
        for (const Formula* part : {&line.formula, &line.substitution, &line.result})
            for (const MathPiece& piece : *part)
                if (piece.kind == MathPiece::Kind::system)
                    return &piece;
    return nullptr;
}

std::vector<SolutionStep> steps_for(const ProblemGivens& givens)
{
    const ProblemSolution s = solve_problem(givens);
    // EXPECT does not leave the function, so a refused problem is reported here and its steps are
    // still returned; the caller has to check for an empty list before indexing.
    EXPECT_TRUE(s.found()) << s.refusal;
    return problem_steps(s);
}

TEST(ProblemSteps, BeginWithTheSystemSolveItAndStateTheParabola)
{
    // Each system has one equation for each of the unknowns a, b and c, with the typed numbers put
    // in but not worked out: the point (3; 2) gives 2 = a·3^2 + b·3 + c, and a negative abscissa
    // goes in parentheses. vertex_focus takes four texts yet has three equations, since both
    // abscissas state the same axis.
    const struct {
        ProblemKind kind;
        std::vector<std::string> texts;
        std::string system;
    } cases[] = {
        {K::three_points,
         {"0", "1", "3", "2", "-3", "6"},
         "{ 1 = a·0^2 + b·0 + c; 2 = a·3^2 + b·3 + c; 6 = a·(−3)^2 + b·(−3) + c }"},
        {K::vertex_point, {"1", "-4", "3", "0"}, "{ −b/2a = 1; −4 = a·1^2 + b·1 + c; 0 = a·3^2 + b·3 + c }"},
        {K::focus_directrix, {"0", "0.75", "-0.75"}, "{ −b/2a = 0; (1 − Δ)/4a = 0.75; (−1 − Δ)/4a = −0.75 }"},
        {K::vertex_focus, {"1", "-4", "1", "-3.75"}, "{ −b/2a = 1; −Δ/4a = −4; (1 − Δ)/4a = −3.75 }"},
        {K::vertex_directrix, {"1", "-4", "-4.25"}, "{ −b/2a = 1; −Δ/4a = −4; (−1 − Δ)/4a = −4.25 }"},
        {K::axis_two_points, {"1", "3", "0", "0", "-3"}, "{ −b/2a = 1; 0 = a·3^2 + b·3 + c; −3 = a·0^2 + b·0 + c }"},
    };
    for (const auto& c : cases) {
        const ProblemSolution s = solve_problem(givens_of_texts(c.kind, c.texts).value());
        const std::vector<SolutionStep> steps = problem_steps(s);
        // An assertion, because the lines below index the three steps; a failure ends the test and
        // the remaining cases do not run.
        ASSERT_EQ(steps.size(), 3u);
        EXPECT_EQ(steps[0].heading, "Problema");
        EXPECT_EQ(steps[1].heading, "Risoluzione per sostituzione");
        EXPECT_EQ(steps[2].heading, "Parabola trovata");
        const MathPiece* system = first_system(steps[0]);
        ASSERT_NE(system, nullptr);
        EXPECT_EQ(system->rows.size(), 3u);
        // Wrapping the one piece in a formula of its own leaves out whatever text stands around
        // the system in its line.
        std::string shown = plain_text(Formula{*system});
        // The plain text writes powers as superscripts; the table writes them with "^".
        for (std::size_t at; (at = shown.find("²")) != std::string::npos;)
            shown.replace(at, std::string("²").size(), "^2");
        EXPECT_EQ(shown, c.system);
        const SolutionLine& found = steps[2].lines.front();
        EXPECT_EQ(found.stated, SolutionLine::Stated::quadratic);
        ASSERT_EQ(found.values.size(), 3u);
        // The comparison is with the solver's own coefficients, so it shows that the working
        // agrees with the solution, not that the solution is right.
        EXPECT_TRUE(sheet_reading::same_value(found.values[0], s.a));
        EXPECT_TRUE(sheet_reading::same_value(found.values[1], s.b));
        EXPECT_TRUE(sheet_reading::same_value(found.values[2], s.c));
        check_numbers(steps);
    }
}

TEST(ProblemSteps, ARefusedProblemHasNone)
{
    // The texts are valid numbers, so the givens are read; it is solve_problem that refuses,
    // because the vertex (1; 2) lies on the directrix y = 2.
    EXPECT_TRUE(problem_steps(solve_problem(givens_of_texts(K::vertex_directrix, {"1", "2", "2"}).value())).empty());
}

// A random rational with a small numerator and denominator, never 0 when asked.
mpq_class random_rational(std::mt19937& random, bool nonzero = false)
{
    return testing::random_rational(random, 40, 8, nonzero);
}

// For random parabolas, every number of every problem's working is exact and the parabola at its end
// the one the elements came from.
TEST(ProblemSteps, EveryNumberShownIsExactForRandomParabolas)
{
    std::mt19937 random(7);
    for (int round = 0; round < 40; ++round) {
        // Only a must not be 0, since y = bx + c has no vertex, focus or directrix.
        const mpq_class a = random_rational(random, true), b = random_rational(random), c = random_rational(random);
        const ExactAnalysis e = exact_analysis(ExactValues{a, b, c, {}, {}, {}, {}, {}, {}});
        // The result is turned into an mpq_class explicitly: gmpxx arithmetic yields expression
        // objects that refer to their operands, and returning one would leave it pointing at
        // temporaries already gone.
        const auto y = [&](const mpq_class& x) { return mpq_class(a * x * x + b * x + c); };
        // Points at distinct distances from the axis, some way off it.
        const mpq_class x1 = e.vx + 1, x2 = e.vx - 2, x3 = e.vx + 3 + random_rational(random, true) / 100;
        // The values follow the field order of each kind. The focus repeats e.vx because it lies
        // on the axis, and x1 and x3 lie at different distances from the axis, as axis_two_points
        // refuses mirror points.
        for (const ProblemGivens& g : std::vector<ProblemGivens>{{K::three_points, {x1, y(x1), x2, y(x2), x3, y(x3)}},
                                                                 {K::vertex_point, {e.vx, e.vy, x3, y(x3)}},
                                                                 {K::focus_directrix, {e.vx, e.fy, e.yd}},
                                                                 {K::vertex_focus, {e.vx, e.vy, e.vx, e.fy}},
                                                                 {K::vertex_directrix, {e.vx, e.vy, e.yd}},
                                                                 {K::axis_two_points, {e.vx, x1, y(x1), x3, y(x3)}}}) {
            const std::vector<SolutionStep> steps = steps_for(g);
            ASSERT_FALSE(steps.empty());
            check_numbers(steps);
            const SolutionLine& found = steps.back().lines.front();
            // Here the working is held against the a, b and c drawn at the start, so an error in
            // the solver shows as well as one in the steps.
            EXPECT_TRUE(sheet_reading::same_value(found.values[0], a));
            EXPECT_TRUE(sheet_reading::same_value(found.values[1], b));
            EXPECT_TRUE(sheet_reading::same_value(found.values[2], c));
        }
    }
}

} // namespace
} // namespace orvik::problem_steps_tests
