/*
 * Writes out in words and formulas how a line is studied against a parabola already known. For a
 * line given by m and q, line_meeting supplies the position, the points and the areas, and the
 * steps follow from the position: the system and Δ, then the points if there are some, then the
 * segment's area or why there is none. For a given slope, slope_tangent supplies the tangent and
 * two steps reach it by different routes. The results come from those two calls; small pieces such
 * as b − m are worked out again here to show the substitutions.
 */
#include "solution/line_problem_steps.h"

#include "analysis/line_problems.h"
#include "solution/solution_lines.h"

namespace orvik {

namespace {

using namespace solution;

Formula line_number(const Surd& value)
{
    return exact(value).value_or(upright(decimal(value)));
}

// For a value after a sign or a dot: the fallback decimal is put in parentheses so that a minus of
// its own does not run into the operator before it.
Formula line_operand(const Surd& value)
{
    return exact_operand(value).value_or(in_parentheses(upright(decimal(value))));
}

Formula line_sub(const std::string& variable, const std::string& index)
{
    return joined({math(variable), Formula{MathPiece{MathPiece::Kind::subscript, index, {}, {}, {}}}});
}

Formula line_system(std::vector<Formula> rows)
{
    return Formula{MathPiece{MathPiece::Kind::system, {}, {}, {}, std::move(rows)}};
}

Formula line_equation(Formula left, Formula right)
{
    return joined({std::move(left), upright(" = "), std::move(right)});
}

// Each term gives its coefficient twice, as a number and as written, then its power of x; the
// constant has none. It also serves for the resolving equation, with b − m and c − q.
Formula quadratic(const mpq_class& a, const mpq_class& b, const mpq_class& c)
{
    return sum_of_terms({{a, line_number(a), math("x^2")}, {b, line_number(b), math("x")}, {c, line_number(c), {}}});
}

Formula line_of(const mpq_class& m, const mpq_class& q)
{
    return sum_of_terms({{m, line_number(m), math("x")}, {q, line_number(q), {}}});
}

// |a|, which the fraction markup cannot hold for its bar.
Formula absolute_a()
{
    return joined({upright("|"), math("a"), upright("|")});
}

// GMP's −v is an unevaluated expression of another type; the conversion gives both branches the
// type mpq_class.
mpq_class line_magnitude(const mpq_class& v)
{
    return v < 0 ? mpq_class(-v) : v;
}

// Index 0 is P and must be the left point: area_step writes x_Q − x_P as the positive √Δ/|a|.
std::string meeting_point_name(const LineMeeting& meeting, std::size_t i)
{
    if (meeting.position == LinePosition::tangent)
        return "T";
    return i == 0 ? "P" : "Q";
}

SolutionStep system_step(const LineMeeting& l)
{
    StepWriter step("Retta e parabola");
    step.add(said(words_with("Si studia la posizione della retta $y$ = % rispetto alla parabola: si mette a "
                             "sistema l'equazione della retta con quella della parabola.",
                             {line_of(l.m, l.q)})));
    step.add(worked(line_system(
        {line_equation(math("y"), quadratic(l.a, l.b, l.c)), line_equation(math("y"), line_of(l.m, l.q))})));
    step.add(said(words("Uguagliando le due espressioni di $y$ si ottiene l'equazione risolvente:")));
    // The coefficients of the parabola minus the line. For y = x² and y = x + 2: b1 = −1, c1 = −2
    // and Δ = 1 + 8 = 9, a secant.
    const mpq_class b1 = l.b - l.m, c1 = l.c - l.q;
    step.add(worked(line_equation(quadratic(l.a, b1, c1), upright("0"))));
    step.add(number_line(math("Δ = (b − m)^2 − 4a(c − q)"),
                         math_with("= %^2 − 4·%·%", {line_operand(b1), line_operand(l.a), line_operand(c1)}),
                         Surd(l.delta)));
    switch (l.position) {
        case LinePosition::secant:
            step.add(said(words("Δ > 0: la retta è secante, incontra la parabola in due punti.")));
            break;
        case LinePosition::tangent:
            step.add(said(words("Δ = 0: la retta è tangente, tocca la parabola in un solo punto.")));
            break;
        case LinePosition::external:
            step.add(said(words("Δ < 0: la retta è esterna, non incontra la parabola.")));
            break;
    }
    return step.done();
}

// Needs at least one point: line_steps leaves this step out for an external line, where √Δ is not
// real.
SolutionStep points_step(const LineMeeting& l)
{
    StepWriter step(l.position == LinePosition::tangent ? "Punto di tangenza" : "Punti di intersezione");
    const mpq_class b1 = l.b - l.m;
    if (l.position == LinePosition::tangent) {
        step.add(number_line(math("x = {m − b|2a}"),
                             math_with("= {%|2·%}", {line_number(mpq_class(-b1)), line_operand(l.a)}), l.points[0].x));
    } else {
        // The midpoint and a half-distance k√Δ with k = |1/(2a)|: a = −2 gives 1/4, not −1/4. With
        // y = x² and y = x + 2 it is 1/2 ± 1/2·√9, so −1 and 2.
        step.add(pair_line(
            math("x = {m − b ± √Δ|2a}"),
            math_with("= {% ± √%|2·%}", {line_number(mpq_class(-b1)), line_number(l.delta), line_operand(l.a)}),
            mpq_class(-b1 / (2 * l.a)), Surd(0, line_magnitude(1 / (2 * l.a)), l.delta)));
    }
    step.add(said(words("Le ordinate dall'equazione della retta:")));
    for (std::size_t i = 0; i < l.points.size(); ++i) {
        // A single point is x₀, two are x₁ and x₂.
        const std::string index = l.points.size() == 1 ? "0" : std::to_string(i + 1);
        // The line gives y without squaring an x that may hold a root.
        step.add(point_line(line_equation(math("y"), joined({math("m"), line_sub("x", index), math(" + q")})),
                            math_with("= %·% + %", {line_operand(l.m), line_operand(l.points[i].x), line_operand(l.q)}),
                            meeting_point_name(l, i), l.points[i].x, l.points[i].y));
    }
    return step.done();
}

// For a secant only, since it names both P and Q. With y = x² and y = x + 2 the numbers are
// V'(1/2; 1/4), h = 9/4, x_Q − x_P = 3, triangle 1/2·9/4·3 = 27/8 and area 4/3·27/8 = 9/2.
SolutionStep area_step(const LineMeeting& l)
{
    StepWriter step("Area del segmento parabolico");
    step.add(said(words("Per il teorema di Archimede l'area del segmento parabolico è i 4/3 dell'area del "
                        "triangolo inscritto che ha per terzo vertice il punto V' in cui la tangente è parallela "
                        "alla retta, cioè dove $2ax + b = m$.")));
    step.add(point_line(line_equation(line_sub("x", "V'"), math("{m − b|2a}")),
                        math_with("= {%|2·%}", {line_number(Surd(l.m - l.b)), line_operand(l.a)}), "V'", l.apex_x,
                        l.apex_y));
    // h and x_Q − x_P are lengths, so they divide by |a|; a parabola opening downwards would make
    // them negative.
    const mpq_class a_abs = line_magnitude(l.a);
    step.add(said(words("A metà fra P e Q la retta dista dalla parabola, in verticale:")));
    // The line minus the parabola, taken at the midpoint x = (m − b)/2a, leaves Δ/4a, hence h as
    // its absolute value.
    step.add(number_line(joined({upright("h = |"), math("mx + q − (ax^2 + bx + c)"), upright("| = "),
                                 math_with("{Δ|4%}", {absolute_a()})}),
                         math_with("= {%|4·%}", {line_number(l.delta), line_number(a_abs)}),
                         Surd(l.delta / (4 * a_abs))));
    step.add(number_line(
        joined({line_sub("x", "Q"), math(" − "), line_sub("x", "P"), math_with(" = {√Δ|%}", {absolute_a()})}),
        math_with("= {√%|%}", {line_number(l.delta), line_number(a_abs)}), Surd(0, 1 / a_abs, l.delta)));
    // No substituted form: the factors are the results of the two lines above.
    step.add(number_line(joined({line_sub("S", "PV'Q"), math(" = {1|2}·h·("), line_sub("x", "Q"), math(" − "),
                                 line_sub("x", "P"), math(")")}),
                         {}, l.triangle));
    step.add(number_line(joined({math("S = {4|3}·"), line_sub("S", "PV'Q")}), {}, l.area));
    step.add(said(words("Verifica con la formula del segmento parabolico:")));
    // A second route to the same area: 1·(√9/1)³/6 = 27/6 = 9/2.
    step.add(number_line(
        joined({math("S = "), math_with("{%·(%)^3|6}", {absolute_a(), joined({line_sub("x", "Q"), math(" − "),
                                                                              line_sub("x", "P")})})}),
        math_with("= {%·(√%/%)^3|6}", {line_number(a_abs), line_number(l.delta), line_number(a_abs)}), l.area));
    return step.done();
}

// The segment needs two points: a tangent or an external line bounds none.
SolutionStep no_area_step(const LineMeeting& l)
{
    StepWriter step("Area del segmento parabolico");
    step.add(said(words(l.position == LinePosition::tangent
                            ? "La retta è tangente: non delimita alcun segmento parabolico, quindi non c'è un'area "
                              "da calcolare."
                            : "La retta è esterna: non delimita alcun segmento parabolico, quindi non c'è un'area "
                              "da calcolare.")));
    return step.done();
}

// A closing step on the area is written whatever the position, so an external line gives two
// steps, a tangent or a secant three.
std::vector<SolutionStep> line_steps(const ProblemSolution& s)
{
    const ProblemGivens& g = s.givens;
    const LineMeeting l = line_meeting(s.a, s.b, s.c, g["m"], g["q"]);
    std::vector<SolutionStep> steps{system_step(l)};
    if (!l.points.empty())
        steps.push_back(points_step(l));
    steps.push_back(l.position == LinePosition::secant ? area_step(l) : no_area_step(l));
    return steps;
}

// For y = x² and m = 2, b1 is −2: the first route gives q = 0 − 4/4 = −1; the second gives x₀ =
// 2/2 = 1, y₀ = 1 and again q = 1 − 2·1 = −1.
std::vector<SolutionStep> slope_steps(const ProblemSolution& s)
{
    const mpq_class& m = s.givens["mt"];
    const SlopeTangent t = slope_tangent(s.a, s.b, s.c, m);
    const mpq_class b1 = s.b - m;
    StepWriter delta("Tangente di coefficiente angolare dato");
    delta.add(said(words_with("Le tangenti parallele alla retta $y$ = % hanno equazione $y$ = % + $q$. Primo "
                              "metodo: a sistema con la parabola, la retta è tangente quando Δ = 0.",
                              {line_of(m, 0), sum_of_terms({{m, line_number(m), math("x")}})})));
    delta.add(worked(line_system({line_equation(math("y"), quadratic(s.a, s.b, s.c)),
                                  line_equation(math("y"), joined({line_of(m, 0), math(" + q")}))})));
    // q is still unknown, so the quadratic gets 0 for its constant and c − q is written after it.
    delta.add(worked(joined({quadratic(s.a, b1, 0), math(" + ("), line_number(s.c), math(" − q) = 0")})));
    delta.add(worked(math("Δ = (b − m)^2 − 4a(c − q) = 0"),
                     math_with("⇒ %^2 − 4·%·(% − q) = 0", {line_operand(b1), line_operand(s.a), line_number(s.c)})));
    delta.add(number_line(math("q = c − {(b − m)^2|4a}"),
                          math_with("= % − {%^2|4·%}", {line_number(s.c), line_operand(b1), line_operand(s.a)}),
                          Surd(t.q)));

    StepWriter slope("Punto di tangenza dal coefficiente angolare");
    slope.add(said(words_with("Secondo metodo: il coefficiente angolare della tangente in % è %; uguagliato a "
                              "$m$ dà l'ascissa del punto di tangenza.",
                              {line_sub("x", "0"), joined({math("2a"), line_sub("x", "0"), math(" + b")})})));
    slope.add(number_line(joined({line_sub("x", "0"), math(" = {m − b|2a}")}),
                          math_with("= {%|2·%}", {line_number(mpq_class(-b1)), line_operand(s.a)}), Surd(t.x0)));
    slope.add(point_line(joined({line_sub("y", "0"), math(" = a"), line_sub("x", "0"), math("^2 + b"),
                                 line_sub("x", "0"), math(" + c")}),
                         math_with("= %·%^2 + %·% + %", {line_operand(s.a), line_operand(t.x0), line_operand(s.b),
                                                         line_operand(t.x0), line_operand(s.c)}),
                         "T", t.x0, t.y0));
    slope.add(number_line(joined({math("q = "), line_sub("y", "0"), math(" − m"), line_sub("x", "0")}),
                          math_with("= % − %·%", {line_number(t.y0), line_operand(m), line_operand(t.x0)}), Surd(t.q)));
    slope.add(said(words_with("I due metodi danno la stessa tangente: $y$ = %.", {line_of(m, t.q)})));
    return {delta.done(), slope.done()};
}

} // namespace

std::vector<SolutionStep> line_problem_steps(const ProblemSolution& s)
{
    if (!s.found())
        return {};
    std::vector<SolutionStep> steps;
    if (s.givens.kind == ProblemKind::line_parabola)
        steps = line_steps(s);
    if (s.givens.kind == ProblemKind::slope_tangent)
        steps = slope_steps(s);
    // Comes last, so that the steps of either kind go through it once.
    use_true_minus(steps);
    return steps;
}

} // namespace orvik
