// A line against the parabola and the tangent of a given slope, exact: the position from Δ, the points
// on both curves, the segment's area against the integral, the tangent by Δ = 0 and by the slope.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "analysis/exact_number.h"
#include "support/rational_text.h"
#include "solution/line_problem_steps.h"
#include "analysis/line_problems.h"
#include "analysis/parabola_problems.h"

namespace orvik::line_problem_tests {
namespace {

// A decimal ("-0.5") or a fraction ("-1/12").
mpq_class q(const char* text)
{
    // Going through text keeps "0.1" at exactly 1/10. A rational built from the double 0.1 would
    // hold the nearest binary fraction, and the exact comparisons below would fail.
    return testing::rational_of(text);
}

// The value of A·x² + B·x + C at x = p + k√r, exactly: its rational part and the factor of √r.
std::pair<mpq_class, mpq_class> quadratic_at(const mpq_class& A, const mpq_class& B, const mpq_class& C, const Surd& x)
{
    // Squaring p + q√r gives p² + q²r + 2pq√r: the first two terms belong to the rational part,
    // the last to the root. For x = 1/2 - √17/2 the rational part of x² is 1/4 + 17/4 = 9/2 and
    // the factor of √17 is -1/2.
    const mpq_class rational = A * (x.p() * x.p() + x.q() * x.q() * x.r()) + B * x.p() + C;
    const mpq_class root = 2 * A * x.p() * x.q() + B * x.q();
    return {rational, root};
}

// Equal values: √8/2 is √2.
bool same(const Surd& u, const Surd& v)
{
    // Both √8/2 and √2 have q²r = 2, so the way the root is written does not matter. The signs are
    // compared separately because squaring loses them: -√2 would otherwise equal √2. The rational
    // parts must match on their own.
    return u.p() == v.p() && sgn(u.q()) == sgn(v.q()) && u.q() * u.q() * u.r() == v.q() * v.q() * v.r();
}

// The first three texts are the parabola's coefficients, the next two the slope and intercept of
// the line. Points are listed from left to right, and area is compared only for a secant, so the
// other cases just put zero there.
struct MeetingCase {
    const char *a, *b, *c, *m, *q;
    LinePosition position;
    mpq_class delta;
    std::vector<std::pair<Surd, Surd>> points;
    Surd area;
};

TEST(LineMeeting, TellsThePositionAndThePointsExactly)
{
    const Surd root2(0, 1, 2);
    // Delta is (b - m)² - 4a(c - q): in the first case 9 + 16 = 25. The area is |a|(x₂ - x₁)³/6,
    // there 5³/6 = 125/6; in the third case it is 0.5·17√17/6 = 17√17/12.
    const MeetingCase cases[] = {
        // Secant, rational points: x² − 3x − 4 = 0.
        {"1",
         "-2",
         "-3",
         "1",
         "1",
         LinePosition::secant,
         25,
         {{Surd(-1), Surd(0)}, {Surd(4), Surd(5)}},
         Surd(q("125/6"))},
        // Secant, irrational points: x² = 2, a segment of 8√2/3.
        {"1",
         "0",
         "0",
         "0",
         "2",
         LinePosition::secant,
         8,
         {{root2 * mpq_class(-1), Surd(2)}, {root2, Surd(2)}},
         Surd(0, q("8/3"), 2)},
        // Opening downwards, decimals: −x²/2 + x/2 + 2 = 0, x = (1 ∓ √17)/2.
        {"-0.5",
         "1",
         "2",
         "0.5",
         "0",
         LinePosition::secant,
         q("17/4"),
         {{Surd(q("1/2"), q("-1/2"), 17), Surd(q("1/4"), q("-1/4"), 17)},
          {Surd(q("1/2"), q("1/2"), 17), Surd(q("1/4"), q("1/4"), 17)}},
         Surd(0, q("17/12"), 17)},
        // Tangent at T(1 ; 1).
        {"1", "0", "0", "2", "-1", LinePosition::tangent, 0, {{Surd(1), Surd(1)}}, Surd(0)},
        // External: x² + 1 = 0.
        {"1", "0", "1", "0", "0", LinePosition::external, -4, {}, Surd(0)},
    };
    for (const MeetingCase& t : cases) {
        // The intercept is called k because a variable named q would hide the function that reads
        // the texts.
        const mpq_class a = q(t.a), b = q(t.b), c = q(t.c), m = q(t.m), k = q(t.q);
        const LineMeeting l = line_meeting(a, b, c, m, k);
        SCOPED_TRACE(std::string(t.a) + " " + t.b + " " + t.c + " " + t.m + " " + t.q);
        EXPECT_EQ(l.position, t.position);
        EXPECT_EQ(l.delta, t.delta);
        // Must stop the test on a mismatch, since the loop indexes the expected points by the
        // computed count.
        ASSERT_EQ(l.points.size(), t.points.size());
        for (std::size_t i = 0; i < l.points.size(); ++i) {
            EXPECT_TRUE(same(l.points[i].x, t.points[i].first)) << i;
            EXPECT_TRUE(same(l.points[i].y, t.points[i].second)) << i;
            // On the parabola and on the line, exactly.
            const auto on_parabola = quadratic_at(a, b, c - l.points[i].y.p(), l.points[i].x);
            // The rational part of y was subtracted from the constant term, so nothing rational
            // may remain. The root parts are then compared as squares times radicand, which
            // ignores their sign; the comparison with the expected point covers that.
            EXPECT_EQ(on_parabola.first, 0);
            EXPECT_EQ(on_parabola.second * on_parabola.second * l.points[i].x.r(),
                      l.points[i].y.q() * l.points[i].y.q() * l.points[i].y.r());
            // A leading coefficient of 0 turns the quadratic into the line mx + k.
            const auto on_line = quadratic_at(0, m, k - l.points[i].y.p(), l.points[i].x);
            EXPECT_EQ(on_line.first, 0);
        }
        // Only a secant has a segment and two points to put in order; the smaller abscissa must
        // come first even when a is negative.
        if (t.position == LinePosition::secant) {
            EXPECT_TRUE(same(l.area, t.area));
            EXPECT_LT(nearest_double(l.points[0].x), nearest_double(l.points[1].x));
        }
        EXPECT_EQ(position_name(l.position), t.position == LinePosition::secant    ? "secante"
                                             : t.position == LinePosition::tangent ? "tangente"
                                                                                   : "esterna");
    }
}

// The area between line and parabola, by Simpson's rule on the difference (a quadratic, which the
// rule integrates without error) and, for rational ends, by its antiderivative exactly.
TEST(LineMeeting, TheSegmentsAreaIsTheIntegralAndFourThirdsOfTheTriangle)
{
    const struct {
        const char *a, *b, *c, *m, *q;
    } cases[] = {{"1", "-2", "-3", "1", "1"},
                 {"1", "0", "0", "0", "2"},
                 {"-0.5", "1", "2", "0.5", "0"},
                 {"0.25", "-1", "3", "-2", "10"},
                 {"-3", "0.5", "1.5", "4", "-7"}};
    for (const auto& t : cases) {
        const mpq_class a = q(t.a), b = q(t.b), c = q(t.c), m = q(t.m), k = q(t.q);
        const LineMeeting l = line_meeting(a, b, c, m, k);
        ASSERT_EQ(l.position, LinePosition::secant) << t.a;
        const double x1 = nearest_double(l.points[0].x), x2 = nearest_double(l.points[1].x);
        // Between the two intersections the difference keeps one sign, so the absolute value lets
        // the same formula serve parabolas opening either way.
        const auto gap = [&](double x) {
            return std::abs(m.get_d() * x + k.get_d() - (a.get_d() * x * x + b.get_d() * x + c.get_d()));
        };
        // For the first case the gap is zero at both ends and 6.25 at x = 1.5, so the rule gives
        // 5/6 · 4 · 6.25 = 20.8333, which is 125/6.
        const double simpson = (x2 - x1) / 6 * (gap(x1) + 4 * gap((x1 + x2) / 2) + gap(x2));
        EXPECT_NEAR(nearest_double(l.area), simpson, 1e-9 * simpson) << t.a;
        // Archimedes: the triangle with the third vertex where the tangent is parallel to the line.
        const double y1 = nearest_double(l.points[0].y), y2 = nearest_double(l.points[1].y);
        const double tx = nearest_double(l.apex_x), ty = nearest_double(l.apex_y);
        // Half the cross product of the two sides leaving the first point. In the first case the
        // corners (-1, 0), (4, 5) and (1.5, -3.75) give |-18.75 - 12.5|/2 = 15.625, and 4/3 of
        // that is 125/6 again.
        const double shoelace = std::abs((x2 - x1) * (ty - y1) - (tx - x1) * (y2 - y1)) / 2;
        EXPECT_NEAR(nearest_double(l.triangle), shoelace, 1e-9 * shoelace) << t.a;
        EXPECT_TRUE(same(l.triangle * q("4/3"), l.area)) << t.a;
        EXPECT_EQ(2 * a * l.apex_x + b, m) << t.a;
        // Only the first case has rational ends, -1 and 4, and reaches this exact check; the
        // others have a root in their abscissas.
        if (l.points[0].x.is_rational()) {
            const auto integral = [&](const mpq_class& x) {
                // The explicit mpq_class evaluates the sum before returning. Arithmetic in gmpxx
                // yields expression objects that refer to their operands, and some of those would
                // be gone once the lambda ends.
                return mpq_class((m - b) * x * x / 2 + (k - c) * x - a * x * x * x / 3);
            };
            mpq_class exact = integral(l.points[1].x.p()) - integral(l.points[0].x.p());
            // Line minus parabola is negative between the intersections when a < 0, so the
            // integral's sign is dropped.
            if (exact < 0)
                exact = -exact;
            EXPECT_TRUE(same(l.area, Surd(exact))) << t.a;
        }
    }
}

TEST(SlopeTangent, IsTheLineOfThatSlopeWithΔZero)
{
    // The tangent touches where 2ax + b = m. In the first row x0 = 2/(2·0.5) = 2, y0 = 0.5·4 - 1 =
    // 1 and q = 1 - 2·2 = -3.
    const struct {
        const char *a, *b, *c, *m, *x0, *y0, *q;
    } cases[] = {
        {"0.5", "0", "-1", "2", "2", "1", "-3"},
        {"1", "-2", "-3", "0", "1", "-4", "-4"}, // slope 0: the tangent at the vertex
        {"-2", "3", "1", "-1", "1", "2", "3"},
        {"3", "1", "0", "0.5", "-1/12", "-1/16", "-1/48"},
        {"0.1", "0", "0", "-7", "-35", "122.5", "-122.5"},
    };
    for (const auto& t : cases) {
        const mpq_class a = q(t.a), b = q(t.b), c = q(t.c), m = q(t.m);
        const SlopeTangent s = slope_tangent(a, b, c, m);
        EXPECT_EQ(s.x0, q(t.x0)) << t.a;
        EXPECT_EQ(s.y0, q(t.y0)) << t.a;
        EXPECT_EQ(s.q, q(t.q)) << t.a;
        // Coefficients of parabola minus line; a double root there means tangency. The
        // discriminant is worked out here by hand, then line_meeting must reach the same verdict
        // from the intercept just found.
        const mpq_class b1 = b - m, c1 = c - s.q;
        EXPECT_EQ(b1 * b1 - 4 * a * c1, 0) << t.a;
        EXPECT_EQ(line_meeting(a, b, c, m, s.q).position, LinePosition::tangent) << t.a;
    }
}

// The texts follow the order a, b, c, m and, for a given line, its intercept. A zero for a still
// gets through the reading step; it is solve_problem that refuses it.
ProblemSolution solved(ProblemKind kind, const std::vector<std::string>& texts)
{
    return solve_problem(givens_of_texts(kind, texts).value());
}

TEST(LineProblems, GiveTheParabolaAsTypedAndRefuseAZero)
{
    const ProblemSolution s = solved(ProblemKind::line_parabola, {"1", "-2", "-3", "1", "1"});
    ASSERT_TRUE(s.found());
    EXPECT_EQ(s.a, 1);
    EXPECT_EQ(s.b, -2);
    EXPECT_EQ(s.c, -3);
    const ProblemSolution zero = solved(ProblemKind::slope_tangent, {"0", "2", "1", "3"});
    EXPECT_FALSE(zero.found());
    EXPECT_EQ(zero.refusal, "a = 0: y = bx + c \u00e8 una retta, non una parabola");
}

// Searches only lines that state a number under the given heading. The pointer refers into steps,
// so when a caller passes a temporary vector it may only be tested for null within that
// expression.
const SolutionLine* line_with(const std::vector<SolutionStep>& steps, const std::string& heading, const Surd& value)
{
    for (const SolutionStep& step : steps)
        if (step.heading == heading)
            for (const SolutionLine& line : step.lines)
                if (line.stated == SolutionLine::Stated::number && same(line.values.at(0), value))
                    return &line;
    return nullptr;
}

// The newline after each line keeps a searched phrase from matching across the end of one line and
// the start of the next.
std::string all_words(const std::vector<SolutionStep>& steps)
{
    std::string text;
    for (const SolutionStep& step : steps)
        for (const SolutionLine& line : step.lines)
            text += plain_text(line.words) + "\n";
    return text;
}

TEST(LineProblemSteps, WorkTheSegmentByArchimedesAndTheFormula)
{
    // The line y = 2 cuts y = x² at ∓√2, so Δ = 8, the triangle with its apex at the origin has
    // area 2√2·2/2 = 2√2, and the segment 4/3 of it, 8√2/3.
    const std::vector<SolutionStep> steps =
        line_problem_steps(solved(ProblemKind::line_parabola, {"1", "0", "0", "0", "2"}));
    ASSERT_EQ(steps.size(), 3u);
    EXPECT_EQ(steps[0].heading, "Retta e parabola");
    EXPECT_EQ(steps[1].heading, "Punti di intersezione");
    EXPECT_TRUE(line_with(steps, "Retta e parabola", Surd(8)));
    // The triangle, then the area twice: 4/3 of it, and by |a|(x₂ − x₁)³/6.
    EXPECT_TRUE(line_with(steps, "Area del segmento parabolico", Surd(0, q("2"), 2)));
    // Each matching line adds one; a count of 2 shows that both methods state the same area.
    int area_lines = 0;
    for (const SolutionLine& line : steps[2].lines)
        area_lines += line.stated == SolutionLine::Stated::number && same(line.values.at(0), Surd(0, q("8/3"), 2));
    EXPECT_EQ(area_lines, 2);
    EXPECT_NE(all_words(steps).find("secante"), std::string::npos);
}

TEST(LineProblemSteps, SayThereIsNoAreaForATangentOrAnExternalLine)
{
    // The line y = 2x - 1 touches y = x² at (1 ; 1), and y = 0 stays below y = x² + 1.
    const struct {
        std::vector<std::string> texts;
        const char* said;
    } cases[] = {{{"1", "0", "0", "2", "-1"}, "La retta è tangente: non delimita alcun segmento parabolico"},
                 {{"1", "0", "1", "0", "0"}, "La retta è esterna: non delimita alcun segmento parabolico"}};
    for (const auto& t : cases) {
        const std::vector<SolutionStep> steps = line_problem_steps(solved(ProblemKind::line_parabola, t.texts));
        ASSERT_FALSE(steps.empty());
        EXPECT_EQ(steps.back().heading, "Area del segmento parabolico");
        // The last step holds a single line, so the explanation stands without any computed area
        // beside it.
        EXPECT_EQ(steps.back().lines.size(), 1u);
        EXPECT_NE(all_words(steps).find(t.said), std::string::npos) << all_words(steps);
    }
}

TEST(LineProblemSteps, FindTheTangentBothWays)
{
    const std::vector<SolutionStep> steps =
        line_problem_steps(solved(ProblemKind::slope_tangent, {"0.5", "0", "-1", "2"}));
    ASSERT_EQ(steps.size(), 2u);
    // q = −3 by Δ = 0 and again from T(2 ; 1).
    EXPECT_TRUE(line_with({steps[0]}, steps[0].heading, Surd(-3)));
    // Each step is searched by itself, in a vector of one, so that a -3 stated in the other step
    // cannot satisfy the check.
    EXPECT_TRUE(line_with({steps[1]}, steps[1].heading, Surd(-3)));
    EXPECT_TRUE(line_with({steps[1]}, steps[1].heading, Surd(2)));
    // The point of tangency is stated as a point with two values, which line_with skips because it
    // accepts only numbers.
    bool point = false;
    for (const SolutionLine& line : steps[1].lines)
        point = point || (line.stated == SolutionLine::Stated::point && same(line.values[0], Surd(2)) &&
                          same(line.values[1], Surd(1)));
    EXPECT_TRUE(point);
    // Problems that find their parabola have no such steps.
    EXPECT_TRUE(line_problem_steps(solved(ProblemKind::vertex_point, {"1", "-4", "3", "0"})).empty());
}

} // namespace
} // namespace orvik::line_problem_tests
