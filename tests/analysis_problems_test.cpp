// The inverse problems: the parabola found from points, vertex, focus, directrix or axis, exactly,
// and every refusal.
#include <gtest/gtest.h>

#include "support/random_rational.h"

#include <random>
#include <string>
#include <vector>

#include "analysis/exact_analysis.h"
#include "analysis/exact_number.h"
#include "analysis/parabola_problems.h"

namespace orvik::problem_tests {
namespace {

struct Case {
    ProblemKind kind;
    // One text for each field, in the order in which the kind lists its fields.
    std::vector<std::string> texts;
    mpq_class a, b, c;
};

// "1/3" as a fraction, "1e-20" as a decimal.
mpq_class q(const std::string& text)
{
    // The fraction constructor does not reduce, and GMP compares rationals correctly only in
    // lowest terms, so write "1/3" and not "2/6". A text without a slash must be one that
    // exact_of_text can read, since its result is dereferenced unchecked.
    return text.find('/') != std::string::npos ? mpq_class(text) : *exact_of_text(text);
}

// An ASSERT failing in here leaves only this helper, so the loop in the calling test goes on to
// its next case.
void expect_found(const Case& c)
{
    const std::optional<ProblemGivens> givens = givens_of_texts(c.kind, c.texts);
    ASSERT_TRUE(givens.has_value());
    const ProblemSolution s = solve_problem(*givens);
    ASSERT_TRUE(s.found()) << s.refusal;
    // Rationals are compared with no tolerance, so a coefficient that is merely close fails;
    // get_str prints it as a fraction.
    EXPECT_EQ(s.a, c.a) << s.a.get_str();
    EXPECT_EQ(s.b, c.b) << s.b.get_str();
    EXPECT_EQ(s.c, c.c) << s.c.get_str();
}

using K = ProblemKind;

TEST(ParabolaProblems, ThreePoints)
{
    // The points come in no particular order of abscissa. In the second case x = −3 gives 3 + 2 +
    // 1 = 6 and x = 3 gives 3 − 2 + 1 = 2. The large and tiny cases hold the same exactness across
    // very different sizes.
    const Case cases[] = {
        // y = x² − 2x − 3 through (−1; 0), (3; 0), (0; −3)
        {K::three_points, {"-1", "0", "3", "0", "0", "-3"}, 1, -2, -3},
        // y = (1/3)x² − (2/3)x + 1 through (0; 1), (3; 2), (-3; 6)
        {K::three_points, {"0", "1", "3", "2", "-3", "6"}, q("1/3"), q("-2/3"), 1},
        // y = 0.5x² + 0.25 through decimals
        {K::three_points, {"0", "0.25", "1", "0.75", "-0.5", "0.375"}, q("1/2"), 0, q("1/4")},
        // large: y = 1e6·x² through (0; 0), (1e3; 1e12), (−1e3; 1e12)
        {K::three_points, {"0", "0", "1e3", "1e12", "-1e3", "1e12"}, 1000000, 0, 0},
        // tiny: y = 1e-9·x² + 1e-9
        {K::three_points, {"0", "1e-9", "1", "2e-9", "2", "5e-9"}, q("1/1000000000"), 0, q("1/1000000000")},
    };
    for (const Case& c : cases)
        expect_found(c);
}

TEST(ParabolaProblems, VertexAndPoint)
{
    // The expected values follow from a = (yP − yV)/(xP − xV)², b = −2a·xV and c = yV + a·xV². For
    // V(0.5; 1.5) and P(1.5; −0.5) that is a = −2/1 = −2, b = 2 and c = 1.5 − 0.5 = 1.
    const Case cases[] = {
        {K::vertex_point, {"1", "-4", "3", "0"}, 1, -2, -3},
        {K::vertex_point, {"0", "0", "3", "3"}, q("1/3"), 0, 0},
        {K::vertex_point, {"0.5", "1.5", "1.5", "-0.5"}, -2, 2, 1},
        {K::vertex_point, {"1e-5", "0", "2e-5", "1e-20"}, q("1e-10"), q("-2e-15"), q("1e-20")},
        {K::vertex_point, {"0", "1e300", "1", "2e300"}, q("1e300"), 0, q("1e300")},
    };
    for (const Case& c : cases)
        expect_found(c);
}

TEST(ParabolaProblems, FocusAndDirectrix)
{
    // Here a = 1/(2(yF − k)), so a focus below the directrix gives a negative a. In the last case
    // a = 1/(2·10^-8) = 50000000 and the vertex is at height 5·10^-9, so c needs 18 significant
    // digits, more than a double holds.
    const Case cases[] = {
        // x² − 2x − 3: F(1; −3.75), y = −4.25
        {K::focus_directrix, {"1", "-3.75", "-4.25"}, 1, -2, -3},
        // F(0; 0.75), y = −0.75: a = 1/3
        {K::focus_directrix, {"0", "0.75", "-0.75"}, q("1/3"), 0, 0},
        // downward: F(0; −1), y = 1: a = −1/4
        {K::focus_directrix, {"0", "-1", "1"}, q("-1/4"), 0, 0},
        {K::focus_directrix, {"2", "1e-8", "0"}, 50000000, -200000000, q("200000000.000000005")},
    };
    for (const Case& c : cases)
        expect_found(c);
}

TEST(ParabolaProblems, VertexAndFocus)
{
    // The vertex is halfway between focus and directrix, hence a = 1/(4(yF − yV)). For V(−1; 2)
    // and F(−1; 1.5) this is 1/(−2) = −1/2, then b = −1 and c = 2 − 1/2 = 3/2.
    const Case cases[] = {
        {K::vertex_focus, {"1", "-4", "1", "-3.75"}, 1, -2, -3},
        {K::vertex_focus, {"0", "0", "0", "0.75"}, q("1/3"), 0, 0},
        {K::vertex_focus, {"-1", "2", "-1", "1.5"}, q("-1/2"), -1, q("3/2")},
        {K::vertex_focus, {"0", "0", "0", "2.5e-7"}, 1000000, 0, 0},
    };
    for (const Case& c : cases)
        expect_found(c);
}

TEST(ParabolaProblems, VertexAndDirectrix)
{
    // With a = 1/(4(yV − k)), a directrix above the vertex turns the parabola downward: V(3; 1)
    // and y = 1.1 give 1/(−0.4) = −5/2, then b = 15 and c = 1 − 22.5 = −43/2. The text 1.1 has to
    // be read as 11/10, since a binary double cannot hold it exactly.
    const Case cases[] = {
        {K::vertex_directrix, {"1", "-4", "-4.25"}, 1, -2, -3},
        {K::vertex_directrix, {"0", "0", "-0.75"}, q("1/3"), 0, 0},
        {K::vertex_directrix, {"3", "1", "1.1"}, q("-5/2"), 15, q("-43/2")},
        {K::vertex_directrix, {"0", "0", "-1e10"}, q("1/40000000000"), 0, 0},
    };
    for (const Case& c : cases)
        expect_found(c);
}

TEST(ParabolaProblems, AxisAndTwoPoints)
{
    // Subtracting the two conditions removes the vertex height: a = (yA − yB)/((xA − h)² − (xB −
    // h)²). For h = 0.5, A(1.5; 1) and B(2.5; 4) this is (1 − 4)/(1 − 4) = 1.
    const Case cases[] = {
        {K::axis_two_points, {"1", "3", "0", "0", "-3"}, 1, -2, -3},
        // a point on the axis is the vertex
        {K::axis_two_points, {"0", "0", "1", "2", "5"}, 1, 0, 1},
        {K::axis_two_points, {"0", "3", "3", "0", "0"}, q("1/3"), 0, 0},
        {K::axis_two_points, {"0.5", "1.5", "1", "2.5", "4"}, 1, -1, q("1/4")},
        {K::axis_two_points, {"0", "1e4", "1e8", "2e4", "4e8"}, 1, 0, 0},
    };
    for (const Case& c : cases)
        expect_found(c);
}

TEST(ParabolaProblems, RefusesWithTheReason)
{
    // Some inputs meet more than one condition, and the table fixes which reason is given:
    // coinciding points also share their abscissa, yet must be reported as coinciding. Mirror
    // points are told apart by height: with h = 1, abscissas 0 and 2 give one condition when the
    // ordinates agree and a contradiction when they differ. Equal heights at unequal distances
    // from the axis make a = 0, a straight line.
    const struct {
        ProblemKind kind;
        std::vector<std::string> texts;
        std::string refusal;
    } cases[] = {
        {K::three_points,
         {"0", "0", "1", "1", "2", "2"},
         "A, B e C sono allineati: nessuna parabola con asse verticale passa per i tre punti"},
        {K::three_points,
         {"0", "5", "1", "5", "-3", "5"},
         "A, B e C sono allineati: nessuna parabola con asse verticale passa per i tre punti"},
        {K::three_points,
         {"1", "0", "1", "2", "3", "4"},
         "A e B hanno la stessa ascissa: nessuna parabola con asse verticale passa per entrambi"},
        {K::three_points,
         {"0", "0", "1", "2", "1", "4"},
         "B e C hanno la stessa ascissa: nessuna parabola con asse verticale passa per entrambi"},
        {K::three_points, {"1", "2", "3", "4", "1", "2"}, "A e C coincidono: servono tre punti distinti"},
        {K::vertex_point,
         {"1", "2", "1", "5"},
         "P ha l'ascissa di V ma un'altra ordinata: nessuna parabola di vertice V passa per P"},
        {K::vertex_point, {"1", "2", "1", "2"}, "P coincide con V: serve un punto della parabola diverso dal vertice"},
        {K::vertex_point, {"1", "2", "4", "2"}, straight_line_refusal},
        {K::focus_directrix,
         {"1", "2", "2"},
         "F sta sulla direttrice: il fuoco non pu\u00f2 appartenere alla direttrice"},
        {K::vertex_focus,
         {"1", "2", "3", "4"},
         "V e F hanno ascisse diverse: il fuoco sta sull'asse, sulla verticale del vertice"},
        {K::vertex_focus, {"1", "2", "1", "2"}, "V e F coincidono: il fuoco \u00e8 un punto diverso dal vertice"},
        {K::vertex_directrix,
         {"1", "2", "2"},
         "V sta sulla direttrice: il vertice non pu\u00f2 appartenere alla direttrice"},
        {K::axis_two_points,
         {"1", "1", "2", "1", "5"},
         "A e B stanno entrambi sull'asse x = h: servono due punti distinti fuori dall'asse"},
        {K::axis_two_points, {"1", "2", "3", "2", "3"}, "A e B coincidono: servono due punti distinti"},
        {K::axis_two_points,
         {"1", "2", "3", "2", "5"},
         "A e B hanno la stessa ascissa: nessuna parabola con asse verticale passa per entrambi"},
        {K::axis_two_points,
         {"1", "0", "3", "2", "3"},
         "A e B sono simmetrici rispetto all'asse: danno una sola condizione, servono due punti non simmetrici"},
        {K::axis_two_points,
         {"1", "0", "3", "2", "4"},
         "A e B sono simmetrici rispetto all'asse ma hanno ordinate diverse: nessuna parabola con quest'asse passa "
         "per entrambi"},
        {K::axis_two_points, {"1", "2", "3", "5", "3"}, straight_line_refusal},
    };
    for (const auto& c : cases) {
        // Every text in the table is a valid decimal, so the givens can be dereferenced and the
        // refusal comes from solving, not from reading.
        const ProblemSolution s = solve_problem(*givens_of_texts(c.kind, c.texts));
        EXPECT_FALSE(s.found());
        // The whole sentence is compared, so a change of wording or of the points named has to be
        // made here too.
        EXPECT_EQ(s.refusal, c.refusal);
    }
}

TEST(ParabolaProblems, ReadsOnlyDecimalTextsOnePerField)
{
    // A missing text, a text that is no number and an empty text each make the whole set
    // unreadable; none is taken as 0.
    EXPECT_FALSE(givens_of_texts(K::vertex_directrix, {"1", "2"}).has_value());
    EXPECT_FALSE(givens_of_texts(K::vertex_directrix, {"1", "2", "x"}).has_value());
    EXPECT_FALSE(givens_of_texts(K::vertex_directrix, {"1", "", "3"}).has_value());
    // A sign in front, a signed exponent and either case of the letter e are all accepted.
    const std::optional<ProblemGivens> g = givens_of_texts(K::vertex_directrix, {"0.7", "-2.5e+3", "1E-05"});
    ASSERT_TRUE(g.has_value());
    // Givens are looked up by field name, and 0.7 is exactly 7/10 rather than the nearest double.
    EXPECT_EQ((*g)["Vx"], q("7/10"));
    EXPECT_EQ((*g)["Vy"], -2500);
    EXPECT_EQ((*g)["k"], q("1/100000"));
}

TEST(ParabolaProblems, EachHasItsNamedFields)
{
    // Names and order both matter: texts are matched to fields by position, and the givens are
    // then read by name. Each name is followed by a space, which is why the expected strings end
    // in one.
    std::vector<std::string> names;
    for (const ProblemDescription& d : parabola_problems()) {
        std::string fields;
        for (const ProblemField& f : d.fields)
            fields += f.name + " ";
        names.push_back(fields);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Ax Ay Bx By Cx Cy ", "Vx Vy Px Py ", "Fx Fy k ", "Vx Vy Fx Fy ",
                                               "Vx Vy k ", "h Ax Ay Bx By ", "a b c m q ", "a b c mt "}));
}

// A random rational with a small numerator and denominator, never 0 when asked.
mpq_class random_rational(std::mt19937& random, bool nonzero = false)
{
    return testing::random_rational(random, 50, 12, nonzero);
}

// Random parabolas, their points, vertex, focus and directrix worked out, then solved back.
TEST(ParabolaProblems, GivesBackTheParabolaItsElementsCameFrom)
{
    // The fixed seed makes the generator repeat its sequence, so a failing round can be run again.
    std::mt19937 random(33);
    for (int round = 0; round < 300; ++round) {
        const mpq_class a = random_rational(random, true), b = random_rational(random), c = random_rational(random);
        const ExactAnalysis e = exact_analysis(ExactValues{a, b, c, {}, {}, {}, {}, {}, {}});
        const auto y = [&](const mpq_class& x) { return mpq_class(a * x * x + b * x + c); };
        // Adding a step that is never 0 keeps x2 apart from x1, as two points on one vertical
        // would be refused.
        mpq_class x1 = random_rational(random), x2 = x1 + random_rational(random, true);
        mpq_class x3 = x2 + random_rational(random, true);
        if (x3 == x1)
            x3 += 1;
        // Two points not symmetric about the axis.
        mpq_class xb = x2;
        // Equal squared distances catch both xb = x1 and its mirror image. At most two values of
        // xb fail, so the loop ends after two steps at the latest: with the axis at 1/2 and x1 =
        // 1, xb goes from 0 to 1 to 2.
        while ((x1 - e.vx) * (x1 - e.vx) == (xb - e.vx) * (xb - e.vx))
            xb += 1;
        // Each list follows the field order of its kind. For vertex_point, an x2 that falls on the
        // axis is moved by 1, because P would otherwise be the vertex itself and the problem
        // refused.
        const std::vector<ProblemGivens> problems{
            {K::three_points, {x1, y(x1), x2, y(x2), x3, y(x3)}},
            {K::vertex_point, {e.vx, e.vy, x2 == e.vx ? e.vx + 1 : x2, y(x2 == e.vx ? e.vx + 1 : x2)}},
            {K::focus_directrix, {e.vx, e.fy, e.yd}},
            {K::vertex_focus, {e.vx, e.vy, e.vx, e.fy}},
            {K::vertex_directrix, {e.vx, e.vy, e.yd}},
            {K::axis_two_points, {e.vx, x1, y(x1), xb, y(xb)}},
        };
        for (const ProblemGivens& g : problems) {
            const ProblemSolution s = solve_problem(g);
            // The message carries a, b and c because the drawn values appear nowhere else in the
            // output.
            ASSERT_TRUE(s.found()) << s.refusal << " for " << a << " " << b << " " << c;
            EXPECT_EQ(s.a, a);
            EXPECT_EQ(s.b, b);
            EXPECT_EQ(s.c, c);
        }
    }
}

} // namespace
} // namespace orvik::problem_tests
