/*
 * Writes out how a parabola is found from its conditions, as a system solved by substitution. The
 * coefficients a, b and c come already solved in the ProblemSolution; the intermediate numbers are
 * worked out again here, so each route must lead to those same coefficients. steps_of picks one of
 * three routes by the kind of problem: three points, an axis with two points, or two ordinates
 * among vertex, focus and directrix. Each route yields the statement with its system and then the
 * solving; problem_steps adds the closing step with the parabola and passes the whole list through
 * use_true_minus.
 */
#include "solution/problem_steps.h"

#include "solution/solution_lines.h"
#include "solution/solution_steps.h"

namespace orvik {

namespace {

using namespace solution;

// An exact value worked out: whole, a decimal that ends, or a fraction; rounded when too long.
Formula number(const mpq_class& value)
{
    return exact(Surd(value)).value_or(upright(decimal(Surd(value))));
}

// For a value after an operator, where a bare minus would clash; the rounded fallback is put in
// parentheses whatever its sign.
Formula operand(const mpq_class& value)
{
    return exact_operand(Surd(value)).value_or(in_parentheses(upright(decimal(Surd(value)))));
}

// A value raised to a power: a fraction in parentheses too, (1/3)², not 1/3².
Formula base(Formula operand)
{
    return is_fraction(operand) ? in_parentheses(std::move(operand)) : operand;
}

Formula sub(const std::string& variable, const std::string& index)
{
    return joined({math(variable), Formula{MathPiece{MathPiece::Kind::subscript, index, {}, {}, {}}}});
}

Formula system_of(std::vector<Formula> rows)
{
    return Formula{MathPiece{MathPiece::Kind::system, {}, {}, {}, std::move(rows)}};
}

Formula equation(Formula left, Formula right)
{
    return joined({std::move(left), upright(" = "), std::move(right)});
}

// c₂·a + c₁·b + c₀·c, each coefficient exact, zeros left out.
Formula in_abc(const mpq_class& of_a, const mpq_class& of_b, const mpq_class& of_c = 0)
{
    return sum_of_terms(
        {{of_a, number(of_a), math("a")}, {of_b, number(of_b), math("b")}, {of_c, number(of_c), math("c")}});
}

// A value and its constant: "m + s·a".
Formula constant_and_a(const mpq_class& constant, const mpq_class& of_a)
{
    return sum_of_terms({{constant, number(constant), {}}, {of_a, number(of_a), math("a")}});
}

Formula point_text(const std::string& name, const mpq_class& x, const mpq_class& y)
{
    return joined({upright(name + "("), typed(x), upright("; "), typed(y), upright(")")});
}

struct Point {
    std::string name;
    mpq_class x, y;
};

// The name is also the prefix of the point's keys in the givens, so it must match them: "V" reads
// Vx and Vy.
Point given_point(const ProblemGivens& g, const std::string& name)
{
    return {name, g[name + "x"], g[name + "y"]};
}

// y = a·x² + b·x + c with the point's numbers: "2 = a·3² + b·3 + c".
Formula through_raw(const Point& p)
{
    return math_with("% = a·%^2 + b·% + c", {typed(p.y), base(typed_operand(p.x)), typed_operand(p.x)});
}

// For x = 3, y = 2 the coefficients of a, b and c are 9, 3 and 1.
Formula through(const Point& p)
{
    return equation(typed(p.y), in_abc(p.x * p.x, p.x, 1));
}

// The rule already holds its numbers, so the middle part is empty. The value is passed in, not
// worked out from the rule: the two have to agree.
SolutionLine value_of(const std::string& name, Formula rule, const mpq_class& value)
{
    return number_line(joined({math(name + " = "), std::move(rule)}), {}, Surd(value));
}

// The steps that end every problem: c from a point, then the parabola.
void add_c_from(StepWriter& step, const Point& p, const mpq_class& a, const mpq_class& b, const mpq_class& c)
{
    step.add(said(words("Dall'equazione del punto " + p.name + " si ricava $c$:")));
    // A fractional x is bracketed by base before it is squared; a and b enter as operands so that
    // a negative one does not meet the minus before it.
    step.add(number_line(math("c = y − ax^2 − bx"),
                         math_with("= % − %·%^2 − %·%",
                                   {typed(p.y), operand(a), base(typed_operand(p.x)), operand(b), typed_operand(p.x)}),
                         Surd(c)));
}

SolutionStep found_step(const ProblemSolution& s)
{
    StepWriter step("Parabola trovata");
    SolutionLine line = worked(
        math("y = ax^2 + bx + c"), {},
        linked("= ",
               sum_of_terms({{s.a, number(s.a), math("x^2")}, {s.b, number(s.b), math("x")}, {s.c, number(s.c), {}}})));
    // The line also carries a, b and c exact, in this order, beside the written formula.
    line.stated = SolutionLine::Stated::quadratic;
    line.values = {s.a, s.b, s.c};
    step.add(std::move(line));
    step.add(said(words("Di questa parabola si calcolano ora tutti gli elementi.")));
    return step.done();
}

// Traced with A(1; 3), B(2; 7), C(3; 13): c = 3 − a − b, then 4 = 3a + b and 10 = 8a + 2b, so b =
// 4 − 3a, 2a = 2, a = 1, b = 1 and c = 1.
std::vector<SolutionStep> three_points(const ProblemSolution& s)
{
    const ProblemGivens& g = s.givens;
    const Point A = given_point(g, "A"), B = given_point(g, "B"), C = given_point(g, "C");
    StepWriter problem("Problema");
    problem.add(said(words_with("Si cerca la parabola $y = ax^2 + bx + c$ passante per %, %, %. Ogni punto ne "
                                "soddisfa l'equazione: le sue coordinate danno un'equazione in $a$, $b$, $c$.",
                                {point_text("A", A.x, A.y), point_text("B", B.x, B.y), point_text("C", C.x, C.y)})));
    problem.add(worked(system_of({through_raw(A), through_raw(B), through_raw(C)}),
                       linked("⇒ ", system_of({through(A), through(B), through(C)}))));

    StepWriter solving("Risoluzione per sostituzione");
    solving.add(said(words("Dalla prima equazione:")));
    const mpq_class minus_square = -A.x * A.x, minus_x = -A.x;
    solving.add(worked(equation(math("c"), sum_of_terms({{A.y, typed(A.y), {}},
                                                         {minus_square, number(minus_square), math("a")},
                                                         {minus_x, number(minus_x), math("b")}}))));
    solving.add(said(words("Sostituendo $c$ nella seconda e nella terza, $c$ sparisce:")));
    const mpq_class dyb = B.y - A.y, dyc = C.y - A.y;
    // Each difference is against A, which cancels c: db2 and dc2 are the factors of a, db1 and dc1
    // those of b.
    const mpq_class db2 = B.x * B.x - A.x * A.x, db1 = B.x - A.x, dc2 = C.x * C.x - A.x * A.x, dc1 = C.x - A.x;
    solving.add(worked(system_of({equation(number(dyb), in_abc(db2, db1)), equation(number(dyc), in_abc(dc2, dc1))})));
    // b = m + slope_of_a·a. db1 divides, so A and B must have different abscissas.
    const mpq_class m = dyb / db1, slope_of_a = -db2 / db1;
    solving.add(said(words("Dalla prima si ricava $b$:")));
    solving.add(worked(math("b"), math_with("= {% − %a|%}", {number(dyb), operand(db2), number(db1)}),
                       linked("= ", constant_and_a(m, slope_of_a))));
    solving.add(said(words("Sostituendo $b$ nella seconda resta un'equazione nella sola $a$:")));
    // The factor left on a equals (x_C − x_A)(x_C − x_B), zero just when C shares its abscissa
    // with A or B; with the points traced above it is 2·1 = 2.
    const mpq_class of_a = dc2 + dc1 * slope_of_a, rest = dyc - dc1 * m;
    solving.add(worked(
        equation(number(dyc), math_with("%a + %·(%)", {number(dc2), operand(dc1), constant_and_a(m, slope_of_a)})),
        linked("⇒ ", equation(joined({number(of_a), math("a")}), number(rest)))));
    solving.add(value_of("a", math_with("{%|%}", {base(number(rest)), base(number(of_a))}), s.a));
    solving.add(value_of("b", math_with("% + %·%", {number(m), operand(slope_of_a), operand(s.a)}), s.b));
    add_c_from(solving, A, s.a, s.b, s.c);
    return {problem.done(), solving.done()};
}

// V and P, or the axis and two points: x = −b/2a fixes b, two points the rest.
std::vector<SolutionStep> axis_and_points(const ProblemSolution& s, const mpq_class& axis, const Point& p,
                                          const Point& q, Formula statement, const std::string& axis_name)
{
    // Traced with the vertex (1; 2) and the point (3; 6): 4 = 8a + 2b with b = −2a gives 4a = 4,
    // so a = 1, b = −2 and c = 2 − 1 + 2 = 3.
    StepWriter problem("Problema");
    problem.add(said(std::move(statement)));
    const Formula axis_raw = equation(math("{−b|2a}"), typed(axis));
    // The first equation is rewritten at once as b = −2·axis·a, which is why a single subtraction
    // is enough afterwards.
    problem.add(worked(system_of({axis_raw, through_raw(p), through_raw(q)}),
                       linked("⇒ ", system_of({equation(math("b"), joined({number(-2 * axis), math("a")})), through(p),
                                               through(q)}))));

    StepWriter solving("Risoluzione per sostituzione");
    solving.add(said(words("Sottraendo la seconda equazione dalla terza, $c$ sparisce:")));
    const mpq_class dy = q.y - p.y, d2 = q.x * q.x - p.x * p.x, d1 = q.x - p.x;
    solving.add(worked(equation(number(dy), in_abc(d2, d1))));
    // The sentence is built as one string, so the formula is turned into text before it is joined
    // in.
    solving.add(said(
        words("Sostituendo $b$ = " + plain_text(joined({number(-2 * axis), math("a")})) + " (" + axis_name + "):")));
    // Equals (x_q − x_p)(x_q + x_p − 2·axis), so it vanishes for points with the same abscissa or
    // mirrored in the axis, which cannot fix a.
    const mpq_class of_a = d2 - 2 * axis * d1;
    solving.add(worked(equation(number(dy), math_with("%a + %·(%a)", {number(d2), operand(d1), number(-2 * axis)})),
                       linked("⇒ ", equation(joined({number(of_a), math("a")}), number(dy)))));
    solving.add(value_of("a", math_with("{%|%}", {base(number(dy)), base(number(of_a))}), s.a));
    solving.add(value_of("b", math_with("%·%", {number(-2 * axis), operand(s.a)}), s.b));
    add_c_from(solving, p, s.a, s.b, s.c);
    return {problem.done(), solving.done()};
}

// Two of the vertex's, the focus' and the directrix' ordinates: their difference is 1/(4a) or
// 1/(2a), which gives a; then b from the axis, Δ from one ordinate, and c from Δ = b² − 4ac.
struct Ordinate {
    std::string rule; // the formula's markup, "{−Δ|4a}"
    Formula name;     // y_V, y_F or y
    mpq_class value;
    mpq_class delta_times; // the ordinate is (t − Δ)/4a: t
};

std::vector<SolutionStep> two_ordinates(const ProblemSolution& s, Formula statement, const mpq_class& axis,
                                        const Ordinate& first, const Ordinate& second)
{
    // Traced with V(2; 1) and F(2; 2): a gap of 1 over a difference of 1 gives a = 1/4, then b =
    // −2·1/4·2 = −1, Δ = −1 and c = (1 + 1)/1 = 2.
    StepWriter problem("Problema");
    problem.add(said(std::move(statement)));
    problem.add(
        worked(system_of({equation(math("{−b|2a}"), typed(axis)), equation(math(first.rule), typed(first.value)),
                          equation(math(second.rule), typed(second.value))})));

    StepWriter solving("Risoluzione per sostituzione");
    // The higher of the two lies 1/(4a) or 2/(4a) above the other.
    const bool first_higher = first.delta_times > second.delta_times;
    // Upper goes by t, not by value: with a < 0 the upper ordinate is the smaller number, the
    // difference below is negative and so is a.
    const Ordinate& upper = first_higher ? first : second;
    const Ordinate& lower = first_higher ? second : first;
    // 2 between focus and directrix, 1 when the vertex is one of the two.
    const mpq_class gap = upper.delta_times - lower.delta_times;
    // The sentence names the equations by their place in the system, where first is the second and
    // second the third.
    solving.add(said(words(first_higher ? "Sottraendo la terza equazione dalla seconda, Δ sparisce:"
                                        : "Sottraendo la seconda equazione dalla terza, Δ sparisce:")));
    solving.add(worked(equation(math_with("{%|4a}", {number(gap)}),
                                math_with("% − %", {typed(upper.value), typed_operand(lower.value)})),
                       linked("= ", number(upper.value - lower.value))));
    // From gap/(4a) = upper − lower; equal ordinates would leave zero to divide by.
    solving.add(value_of("a", math_with("{%|4·%}", {number(gap), base(operand(upper.value - lower.value))}), s.a));
    solving.add(said(words("Dalla prima equazione:")));
    solving.add(value_of("b", math_with("−2·%·%", {operand(s.a), typed_operand(axis)}), s.b));
    // Worked out from the solved coefficients, so that it agrees with the parabola shown at the
    // end.
    const mpq_class delta = s.b * s.b - 4 * s.a * s.c;
    solving.add(said(words("Dalla seconda equazione:")));
    solving.add(value_of(
        "Δ", math_with("% − 4·%·%", {number(upper.delta_times), operand(s.a), typed_operand(upper.value)}), delta));
    solving.add(said(words("Da Δ = $b^2$ − 4$ac$ si ricava $c$:")));
    solving.add(
        value_of("c", math_with("{%^2 − %|4·%}", {base(operand(s.b)), base(operand(delta)), base(operand(s.a))}), s.c));
    return {problem.done(), solving.done()};
}

// t is 0 since y_V = (0 − Δ)/4a; here and in the two below, the markup and t must state the same
// formula.
Ordinate vertex_ordinate(const mpq_class& y)
{
    return {"{−Δ|4a}", sub("y", "V"), y, 0};
}
Ordinate focus_ordinate(const mpq_class& y)
{
    return {"{1 − Δ|4a}", sub("y", "F"), y, 1};
}
Ordinate directrix_ordinate(const mpq_class& k)
{
    return {"{−1 − Δ|4a}", math("y"), k, -1};
}

// The text passed in is spliced into the markup, so its variables need their own $ signs.
Formula known(const std::string& what)
{
    return words("Si cerca la parabola $y = ax^2 + bx + c$ " + what +
                 ". Le formule di vertice, fuoco e "
                 "direttrice danno un sistema in $a$, $b$ e Δ = $b^2$ − 4$ac$.");
}

std::string text_of(const mpq_class& value)
{
    return typed_text(value);
}

std::vector<SolutionStep> steps_of(const ProblemSolution& s)
{
    const ProblemGivens& g = s.givens;
    switch (g.kind) {
        case ProblemKind::three_points: return three_points(s);
        case ProblemKind::vertex_point: {
            const Point V = given_point(g, "V"), P = given_point(g, "P");
            // V serves as the first point, so c is found from the vertex.
            return axis_and_points(
                s, V.x, V, P,
                words_with("Si cerca la parabola $y = ax^2 + bx + c$ di vertice % passante per %: l'ascissa del "
                           "vertice è ${−b|2a}$, e V e P ne soddisfano l'equazione.",
                           {point_text("V", V.x, V.y), point_text("P", P.x, P.y)}),
                "dall'ascissa del vertice");
        }
        case ProblemKind::axis_two_points: {
            const Point A = given_point(g, "A"), B = given_point(g, "B");
            return axis_and_points(
                s, g["h"], A, B,
                words_with("Si cerca la parabola $y = ax^2 + bx + c$ di asse $x$ = % passante per % e %: l'asse è "
                           "$x$ = ${−b|2a}$, e A e B ne soddisfano l'equazione.",
                           {typed(g["h"]), point_text("A", A.x, A.y), point_text("B", B.x, B.y)}),
                "dall'asse");
        }
        case ProblemKind::focus_directrix:
            return two_ordinates(s,
                                 known("di fuoco F(" + text_of(g["Fx"]) + "; " + text_of(g["Fy"]) +
                                       ") e direttrice $y$ = " + text_of(g["k"])),
                                 g["Fx"], focus_ordinate(g["Fy"]), directrix_ordinate(g["k"]));
        // The axis is taken from Vx; Fx appears in the statement alone.
        case ProblemKind::vertex_focus:
            return two_ordinates(s,
                                 known("di vertice V(" + text_of(g["Vx"]) + "; " + text_of(g["Vy"]) + ") e fuoco F(" +
                                       text_of(g["Fx"]) + "; " + text_of(g["Fy"]) + ")"),
                                 g["Vx"], vertex_ordinate(g["Vy"]), focus_ordinate(g["Fy"]));
        case ProblemKind::vertex_directrix:
            return two_ordinates(s,
                                 known("di vertice V(" + text_of(g["Vx"]) + "; " + text_of(g["Vy"]) +
                                       ") e direttrice $y$ = " + text_of(g["k"])),
                                 g["Vx"], vertex_ordinate(g["Vy"]), directrix_ordinate(g["k"]));
        case ProblemKind::line_parabola:
        case ProblemKind::slope_tangent: break; // the parabola is given: nothing to find
    }
    return {};
}

} // namespace

std::vector<SolutionStep> problem_steps(const ProblemSolution& s)
{
    // Comes before steps_of, whose routes divide by differences that a problem with no solution
    // can make zero.
    if (!s.found() || gives_the_parabola(s.givens.kind))
        return {};
    std::vector<SolutionStep> steps = steps_of(s);
    steps.push_back(found_step(s));
    // Runs after found_step is added, so that the closing step is covered too.
    use_true_minus(steps);
    return steps;
}

} // namespace orvik
