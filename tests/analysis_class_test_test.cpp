// The class test's exercises: made again from their seed, different in every version, with nice
// numbers, and answers that hold when checked from the definitions, apart from the analysis.
#include <gtest/gtest.h>

#include "analysis/class_test.h"
#include "analysis/exercise_texts.h"
#include "analysis/nice_exercises.h"

#include <set>

namespace orvik {
namespace {

// Gathers the answers' texts along with the statements, in order, so that comparing two lists
// compares all the exercises' wording and not the questions alone.
std::vector<std::string> statements_of(const ClassTest& test)
{
    std::vector<std::string> texts;
    for (const TestVersion& v : test.versions)
        for (const Exercise& e : v.exercises) {
            texts.push_back(e.statement);
            for (const ExerciseAnswer& a : e.answers)
                texts.push_back(a.text);
        }
    return texts;
}

TEST(ClassTest, TheSameSeedMakesTheSameTest)
{
    const ClassTestRequest request{3, 16, 12345, {}, "Verifica"};
    EXPECT_EQ(statements_of(make_class_test(request)), statements_of(make_class_test(request)));
    ClassTestRequest other = request;
    other.seed = 12346;
    // Neighbouring seeds must already part ways, though one differing text anywhere is enough to
    // pass.
    EXPECT_NE(statements_of(make_class_test(request)), statements_of(make_class_test(other)));
}

TEST(ClassTest, EveryVersionHasTheSameKindsAndDifficultiesWithNumbersOfItsOwn)
{
    const ClassTest test = make_class_test({most_versions, 16, 7, {}, "Verifica"});
    ASSERT_EQ(test.versions.size(), 26u);
    // The versions are lettered, so 26 of them end exactly at Z.
    EXPECT_EQ(test.versions.front().name, "Fila A");
    EXPECT_EQ(test.versions.back().name, "Fila Z");
    for (std::size_t slot = 0; slot < 16; ++slot) {
        // A set drops repeats, so it ends as large as the number of versions only if no two
        // versions share the statement in this slot.
        std::set<std::string> statements;
        for (const TestVersion& v : test.versions) {
            const Exercise& e = v.exercises[slot];
            EXPECT_EQ(e.kind, test.versions[0].exercises[slot].kind);
            EXPECT_EQ(e.variant, test.versions[0].exercises[slot].variant);
            statements.insert(e.statement);
        }
        EXPECT_EQ(statements.size(), test.versions.size()) << "exercise " << slot + 1;
    }
}

TEST(ClassTest, KindsAreTakenInTurnAndNamedOnTheCommandLine)
{
    const auto kinds = kinds_of_list("retta,analisi");
    ASSERT_TRUE(kinds);
    // Five exercises from two kinds: the list starts over after its second kind, so the fifth is a
    // line_position again.
    EXPECT_EQ(exercise_order(*kinds, 5), (std::vector<ExerciseKind>{ExerciseKind::line_position, ExerciseKind::analysis,
                                                                    ExerciseKind::line_position, ExerciseKind::analysis,
                                                                    ExerciseKind::line_position}));
    // One bad name refuses the whole list instead of being skipped, and so does an empty one, be
    // it the whole list or what follows a trailing comma.
    EXPECT_FALSE(kinds_of_list("retta,parabole"));
    EXPECT_FALSE(kinds_of_list(""));
    EXPECT_FALSE(kinds_of_list("retta,"));
    // The default mix has a kind of each family in its first four.
    EXPECT_EQ(exercise_order({}, 4),
              (std::vector<ExerciseKind>{ExerciseKind::analysis, ExerciseKind::three_points,
                                         ExerciseKind::line_position, ExerciseKind::tangent_at}));
}

TEST(ClassTest, StatementsReadAsATextbookWritesThem)
{
    Exercise e;
    e.kind = ExerciseKind::analysis;
    e.a = 1;
    e.b = -4;
    e.c = 3;
    EXPECT_EQ(parabola_text(e.a, e.b, e.c), "y = x\u00b2 \u2212 4x + 3");
    // A zero coefficient leaves no term behind, and a fraction takes brackets before x² but none
    // as the constant. The minus is the sign U+2212, not a hyphen.
    EXPECT_EQ(parabola_text(mpq_class(-1, 2), 0, mpq_class(3, 2)), "y = \u2212(1/2)x\u00b2 + 3/2");
    EXPECT_EQ(line_text(Surd(2, 1, 3), Surd(-1, -2, 3)), "y = (2 + \u221a3)x \u2212 1 \u2212 2\u221a3");
    // Surd(p, q, r) reads p + q·√r; halves in both parts go over one denominator.
    EXPECT_EQ(surd_text(Surd(mpq_class(1, 2), mpq_class(-1, 2), 5)), "(1 \u2212 \u221a5)/2");
    // Square factors leave the root: (1/2)·√12 = (1/2)·2·√3 = √3.
    EXPECT_EQ(surd_text(Surd(0, mpq_class(1, 2), 12)), "\u221a3");
    EXPECT_EQ(point_text("V", mpq_class(-3, 2), Surd(0)), "V(\u22123/2; 0)");
}

// A statement is laid out in units, each formula one unit with the punctuation written against it,
// and the units read back as the statement.
TEST(ClassTest, AStatementsFormulasAreUnitsALineNeverDivides)
{
    const ClassTest test = make_class_test({1, 8, 3, {}, "Verifica"});
    for (const Exercise& e : test.versions[0].exercises) {
        std::string joined;
        for (const std::string& unit : e.statement_units) {
            joined += (joined.empty() ? "" : " ") + unit;
            // The control character 0x1F must not reach the units, for it would be laid out as
            // part of the text.
            EXPECT_EQ(unit.find('\x1f'), std::string::npos);
            EXPECT_FALSE(unit.empty()) << e.statement;
        }
        EXPECT_EQ(joined, e.statement);
    }
    const Exercise& first = test.versions[0].exercises[0];
    // With no kinds asked for, the first exercise is an analysis, whose statement gives the
    // equation followed by a comma. The two must come as one unit, spaces inside the formula
    // included.
    const std::string equation = parabola_text(first.a, first.b, first.c) + ",";
    EXPECT_NE(std::find(first.statement_units.begin(), first.statement_units.end(), equation),
              first.statement_units.end())
        << first.statement;
}

// ---- The answers against the definitions, in a surd algebra of the test's own: p + q·√r with the
// exercise's one radicand r.

struct Root {
    // The number p + q·√r. The radicand is not kept here but in the Algebra that made the value,
    // so values of two Algebras must not be mixed.
    mpq_class p, q;
};

// Exact arithmetic on such numbers for one exercise. The first irrational value given to of() sets
// the radicand, and each later one must agree with it; hence a new object for each exercise.
class Algebra {
public:
    // Every irrational value of an exercise must have the same radicand: one √ an exercise.
    Root of(const Surd& s)
    {
        if (s.is_rational())
            return {s.p(), 0};
        // Zero means that no irrational value has come yet. Until then all the q parts made by
        // of() are 0, so products do not depend on r.
        if (r == 0)
            r = s.r();
        EXPECT_EQ(s.r(), r) << "a second square root in one exercise";
        return {s.p(), s.q()};
    }
    // (2 + √3)(2 − √3) with r = 3: the rational part is 4 − 3 = 1 and the root's part −2 + 2 = 0.
    Root times(const Root& x, const Root& y) const { return {x.p * y.p + x.q * y.q * r, x.p * y.q + x.q * y.p}; }
    static Root plus(const Root& x, const Root& y) { return {x.p + y.p, x.q + y.q}; }
    static Root scaled(const Root& x, const mpq_class& k) { return {x.p * k, x.q * k}; }
    Root parabola(const Exercise& e, const Root& x) const
    {
        return plus(plus(scaled(times(x, x), e.a), scaled(x, e.b)), {e.c, 0});
    }
    static bool zero(const Root& x) { return x.p == 0 && x.q == 0; }
    // Comparing part by part is true equality only because √r is irrational: then a number has
    // just one pair p, q.
    static bool equal(const Root& x, const Root& y) { return x.p == y.p && x.q == y.q; }

private:
    mpq_class r = 0;
};

// Finds the answer with this label, or a later one of the same label when `which` is above 0. The
// count goes down only on a matching label, since && skips the decrement otherwise.
const ExerciseAnswer& answer(const Exercise& e, const std::string& label, int which = 0)
{
    for (const ExerciseAnswer& a : e.answers)
        if (a.label == label && which-- == 0)
            return a;
    // A missing answer ends the test with an exception, as there is nothing to refer to.
    throw std::logic_error("no answer " + label);
}

// For answers that only some exercises have, where answer() would throw.
bool has_answer(const Exercise& e, const std::string& label)
{
    for (const ExerciseAnswer& a : e.answers)
        if (a.label == label)
            return true;
    return false;
}

// The points an exercise names lie on the parabola, and on the line when there is one.
void expect_on_parabola(Algebra& k, const Exercise& e, const ExerciseAnswer& point)
{
    // A point's values are its abscissa, then its ordinate. The abscissa goes through the
    // exercise's own a, b and c, and the result must equal the ordinate exactly, with no
    // tolerance.
    EXPECT_TRUE(k.equal(k.parabola(e, k.of(point.values[0])), k.of(point.values[1]))) << point.text;
}

void expect_on_line(Algebra& k, const Root& m, const Root& q, const ExerciseAnswer& point)
{
    const Root y = k.plus(k.times(m, k.of(point.values[0])), q);
    EXPECT_TRUE(k.equal(y, k.of(point.values[1]))) << point.text;
}

// Works out each element again from a, b and c. For y = x² − 4x + 3 the vertex is (2; −1), the
// focus lies 1/(4a) above it at y = −3/4, the directrix as far below at y = −5/4, and Δ = 4 gives
// two roots, 1 and 3.
void check_analysis(Algebra& k, const Exercise& e)
{
    const mpq_class vx = -e.b / (2 * e.a);
    const mpq_class vy = e.a * vx * vx + e.b * vx + e.c;
    EXPECT_TRUE(k.equal(k.of(answer(e, "V").values[0]), {vx, 0}));
    EXPECT_TRUE(k.equal(k.of(answer(e, "V").values[1]), {vy, 0}));
    EXPECT_TRUE(k.equal(k.of(answer(e, "F").values[1]), {vy + 1 / (4 * e.a), 0}));
    EXPECT_TRUE(k.equal(k.of(answer(e, "d").values[0]), {vy - 1 / (4 * e.a), 0}));
    EXPECT_TRUE(k.equal(k.of(answer(e, "asse").values[0]), {vx, 0}));
    const mpq_class delta = e.b * e.b - 4 * e.a * e.c;
    // A double root, Δ = 0, is named A alone; B needs two distinct roots.
    EXPECT_EQ(has_answer(e, "A"), delta >= 0);
    EXPECT_EQ(has_answer(e, "B"), delta > 0);
    for (const char* root : {"A", "B"}) {
        if (has_answer(e, root))
            expect_on_parabola(k, e, answer(e, root));
    }
    if (has_answer(e, "B")) {
        // A is the root on the left. Doubles are enough here, as only the order is asked.
        EXPECT_LT(nearest_double(answer(e, "A").values[0]), nearest_double(answer(e, "B").values[0]));
    }
    EXPECT_TRUE(k.equal(k.of(answer(e, "C").values[1]), {e.c, 0}));
    // Variant 2 has no real roots and variant 1 irrational ones. Roots that are rational, the
    // double one included, must be in neither.
    EXPECT_EQ(e.variant == 2, delta < 0);
    EXPECT_EQ(e.variant == 1, delta > 0 && !is_rational_square(delta));
}

// A line y = mx + q is tangent when its resolving equation has Δ = (b − m)² − 4a(c − q) = 0.
bool tangent(Algebra& k, const Exercise& e, const Root& m, const Root& q)
{
    // Algebra has no subtraction, so b − m is b plus m times −1.
    const Root bm = k.plus({e.b, 0}, k.scaled(m, -1));
    const Root cq = k.plus({e.c, 0}, k.scaled(q, -1));
    // For y = x² and y = 2x − 1: b − m = −2 and c − q = 1, so 4 − 4 = 0 and the line is tangent.
    return k.zero(k.plus(k.times(bm, bm), k.scaled(cq, -4 * e.a)));
}

void check_tangent(Algebra& k, const Exercise& e)
{
    const ExerciseAnswer& line = answer(e, "tangente");
    const Root m = k.of(line.values[0]), q = k.of(line.values[1]);
    EXPECT_TRUE(tangent(k, e, m, q)) << line.text;
    // A zero Δ proves that the line touches the parabola somewhere, not where. T must have the
    // given abscissa and lie on both curves, which ties the tangent to the point asked for.
    EXPECT_TRUE(k.equal(k.of(answer(e, "T").values[0]), {e.x0, 0}));
    expect_on_parabola(k, e, answer(e, "T"));
    expect_on_line(k, m, q, answer(e, "T"));
}

// Both lines carry the label "tangente", so they are told apart by their order, and the points of
// contact T₁ and T₂ must follow that same order.
void check_point_tangents(Algebra& k, const Exercise& e)
{
    for (int i = 0; i < 2; ++i) {
        const ExerciseAnswer& line = answer(e, "tangente", i);
        const Root m = k.of(line.values[0]), q = k.of(line.values[1]);
        EXPECT_TRUE(tangent(k, e, m, q)) << line.text;
        EXPECT_TRUE(k.equal(k.plus(k.times(m, {e.xp, 0}), q), {e.yp, 0})) << line.text << " through P";
        const ExerciseAnswer& point = answer(e, i == 0 ? "T\u2081" : "T\u2082");
        expect_on_parabola(k, e, point);
        expect_on_line(k, m, q, point);
    }
    // One slope is enough to look at: the two are the roots of one quadratic with rational
    // coefficients, so both are irrational or neither is.
    EXPECT_EQ(e.variant == 1, !answer(e, "tangente").values[0].is_rational());
}

void check_found(Algebra& k, const Exercise& e)
{
    const ExerciseAnswer& found = answer(e, "parabola");
    // A copy whose coefficients are replaced by the answer's, so that the checks below judge the
    // parabola found and not the one the exercise carries.
    Exercise p = e;
    p.a = found.values[0].p();
    p.b = found.values[1].p();
    p.c = found.values[2].p();
    const ProblemGivens& g = *e.problem;
    // Takes the names of two givens, a point's coordinates, and expects the found parabola to pass
    // through it.
    const auto on = [&](const char* x, const char* y) {
        EXPECT_TRUE(k.equal(k.parabola(p, {g[x], 0}), {g[y], 0})) << found.text;
    };
    if (g.kind == ProblemKind::three_points) {
        on("Ax", "Ay");
        on("Bx", "By");
        on("Cx", "Cy");
    } else if (g.kind == ProblemKind::vertex_point) {
        // Passing through V and P leaves a whole family of parabolas; the axis at Vx is the third
        // condition that singles out one.
        EXPECT_EQ(-p.b / (2 * p.a), g["Vx"]);
        on("Vx", "Vy");
        on("Px", "Py");
    } else {
        // Focus and directrix: every point of the parabola is as far from F as from y = k.
        for (const mpq_class& x : {mpq_class(-3), mpq_class(1, 2), mpq_class(5)}) {
            // Squared distances keep everything rational. Their difference is a polynomial of
            // degree two at most in x, because y² cancels, so vanishing at three abscissas means
            // vanishing at all of them.
            const mpq_class y = p.a * x * x + p.b * x + p.c;
            const mpq_class dx = x - g["Fx"], dy = y - g["Fy"], dk = y - g["k"];
            EXPECT_EQ(dx * dx + dy * dy, dk * dk) << found.text;
        }
    }
}

// ∫ (line − parabola) dx from x1 to x2, by the antiderivative: the area when the line is above.
mpq_class integral(const Exercise& e, const mpq_class& x1, const mpq_class& x2)
{
    // The return type is spelled out because GMP's operators yield expression objects that refer
    // to their operands; a deduced type would return one whose temporaries are gone.
    const auto primitive = [&](const mpq_class& x) -> mpq_class {
        // For y = x² under y = 2x from 0 to 2: −8/3 + 4 = 4/3.
        return -e.a * x * x * x / 3 + (e.m - e.b) * x * x / 2 + (e.q - e.c) * x;
    };
    return primitive(x2) - primitive(x1);
}

void check_line(Algebra& k, const Exercise& e)
{
    const Root m{e.m, 0}, q{e.q, 0};
    // The discriminant of ax² + (b − m)x + (c − q) = 0, whose roots are the abscissas shared with
    // the line.
    const mpq_class delta = (e.b - e.m) * (e.b - e.m) - 4 * e.a * (e.c - e.q);
    const int points = delta > 0 ? 2 : delta == 0 ? 1 : 0;
    int named = 0;
    for (const char* name : {"P", "Q", "T"}) {
        if (!has_answer(e, name))
            continue;
        ++named;
        expect_on_parabola(k, e, answer(e, name));
        expect_on_line(k, m, q, answer(e, name));
    }
    // Counting the names catches a point too many as well as one missing, while the loop checks
    // that those present lie on both curves.
    EXPECT_EQ(named, points);
    if (e.kind == ExerciseKind::line_position) {
        EXPECT_EQ(answer(e, "\u0394").values[0].p(), delta);
        // Two shared points are variant 0, one is variant 1 and none is variant 2.
        EXPECT_EQ(e.variant, 2 - points);
        return;
    }
    // An area needs both P and Q, which are read next, so this function stops here without them.
    ASSERT_EQ(points, 2);
    const mpq_class x1 = answer(e, "P").values[0].p(), x2 = answer(e, "Q").values[0].p();
    // The integral is negative where the parabola is above the line, or if P lies right of Q; the
    // area is its size either way.
    EXPECT_EQ(answer(e, "area").values[0].p(), abs(integral(e, x1, x2)));
}

void check_answers(const Exercise& e)
{
    Algebra k;
    // No default case, so that a compiler can warn when a new kind has no check.
    switch (e.kind) {
        case ExerciseKind::analysis: return check_analysis(k, e);
        case ExerciseKind::tangent_at: return check_tangent(k, e);
        case ExerciseKind::tangents_from_point: return check_point_tangents(k, e);
        case ExerciseKind::three_points:
        case ExerciseKind::vertex_point:
        case ExerciseKind::focus_directrix: return check_found(k, e);
        case ExerciseKind::line_position:
        case ExerciseKind::segment_area: return check_line(k, e);
    }
}

// The nice numbers: every coefficient, given or found, a simple fraction; every point a student
// computes, whole or a half in its rational part (the surd's coefficient may be a half too); no
// decimal point anywhere a student reads.
void check_nice(const Exercise& e)
{
    for (const mpq_class& v : {e.a, e.b, e.c, e.m, e.q, e.x0, e.xp, e.yp})
        EXPECT_TRUE(is_simple_fraction(v)) << e.statement;
    // The parabola's vertex, given or to be found, whole or a half.
    const mpq_class vx = -e.b / (2 * e.a);
    // Divides by a, so an exercise of any kind must carry a nonzero one, even where the parabola
    // is what the student has to find.
    EXPECT_TRUE(is_whole_or_half(vx) && is_whole_or_half(e.a * vx * vx + e.b * vx + e.c)) << e.statement;
    if (e.problem) {
        for (const mpq_class& v : e.problem->values)
            EXPECT_TRUE(is_simple_fraction(v)) << e.statement;
    }
    // Only these labels count as points and must be whole or a half. F is left out, since 1/(4a)
    // easily gives quarters: −3/4 for y = x² − 4x + 3.
    static const std::set<std::string> points{"V", "A", "B", "C", "P", "Q", "T", "T\u2081", "T\u2082"};
    for (const ExerciseAnswer& a : e.answers)
        for (const Surd& v : a.values) {
            const bool point = points.count(a.label) > 0;
            // Irrational values are sorted out first, so p() below stands for the whole value and
            // not just a part of it.
            const bool nice = !v.is_rational() ? is_simple_surd(v)
                              : point          ? is_whole_or_half(v.p())
                                               : is_simple_fraction(v.p());
            EXPECT_TRUE(nice) << a.text << " in " << e.statement;
        }
    // The search starts at the last character, so it succeeds only if the statement ends with a
    // full stop; the next line allows no other.
    EXPECT_EQ(e.statement.find_first_of(".", e.statement.size() - 1), e.statement.size() - 1);
    EXPECT_EQ(e.statement.substr(0, e.statement.size() - 1).find_first_of("."), std::string::npos) << e.statement;
}

class EveryKind : public testing::TestWithParam<ExerciseKind> { };

TEST_P(EveryKind, AThousandExercisesHaveNiceNumbersAndAnswersThatHold)
{
    const ExerciseKind kind = GetParam();
    int made = 0;
    std::set<int> variants;
    // Each seed gives 4 versions of 30 exercises, 120 in all, so nine seeds pass the thousand with
    // 1080.
    for (std::uint64_t seed = 1; made < 1000; ++seed) {
        const ClassTest test = make_class_test({4, 30, seed, {kind}, "Verifica"});
        for (const TestVersion& v : test.versions)
            for (const Exercise& e : v.exercises) {
                ASSERT_EQ(e.kind, kind);
                variants.insert(e.variant);
                check_nice(e);
                check_answers(e);
                ++made;
            }
        // The checks only record their failures, and an ASSERT inside a helper leaves just that
        // helper. Stopping after the first failing seed keeps the report short.
        if (testing::Test::HasFailure())
            return;
    }
    // Sizes are compared, so a variant that never came up in all these draws fails the test.
    EXPECT_EQ(static_cast<int>(variants.size()), variant_count(kind)) << "every difficulty drawn";
}

INSTANTIATE_TEST_SUITE_P(ClassTest, EveryKind,
                         testing::Values(ExerciseKind::analysis, ExerciseKind::tangent_at,
                                         ExerciseKind::tangents_from_point, ExerciseKind::three_points,
                                         ExerciseKind::vertex_point, ExerciseKind::focus_directrix,
                                         ExerciseKind::line_position, ExerciseKind::segment_area),
                         [](const auto& info) {
                             std::string name = name_of(info.param).name;
                             // GoogleTest takes only letters, digits and underscores in a
                             // parameter's name, so the hyphens have to go.
                             std::erase(name, '-');
                             return name;
                         });

} // namespace
} // namespace orvik
