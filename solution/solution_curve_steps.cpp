// The steps of what the parabola itself has: discriminant, intersections with the axes, vertex,
// focus, axis and directrix.
#include "solution/solution_lines.h"

namespace orvik::solution {

namespace {

// over/under as a student simplifies it before dividing: the numbers worked out, the sign in
// front ("2/2", "−15/4"). Nothing when that would say no more than the result (a denominator of 1,
// a numerator of 0) or a part is too long to write.
std::optional<Formula> quotient(mpq_class over, mpq_class under)
{
    if (sgn(under) < 0) {
        over = -over;
        under = -under;
    }
    if (under == 1 || sgn(over) == 0)
        return std::nullopt;
    const std::optional<Formula> top = exact(mpq_class(abs(over))), bottom = exact(under);
    if (!top || !bottom || is_fraction(*top) || is_fraction(*bottom))
        return std::nullopt;
    return math_with(sgn(over) < 0 ? "-{%|%}" : "{%|%}", {*top, *bottom});
}

// The values put in, then the same simplified, where that says more than the put in values and
// is not yet the result.
Formula put_in_and_simplified(Formula put, const std::optional<Formula>& simplified,
                              const std::optional<Formula>& result)
{
    if (put.empty() || !simplified || (result && plain_text(*simplified) == plain_text(*result)))
        return put;
    return joined({std::move(put), linked(" = ", *simplified)});
}

std::optional<Formula> point_of(const std::string& name, const std::optional<Formula>& x,
                                const std::optional<Formula>& y)
{
    if (!x || !y)
        return std::nullopt;
    return point(name, *x, *y);
}

// (−b ± √Δ)/2a with the numbers worked out: "(2 ± 4)/2", the denominator made positive; nothing
// when a part is long or not a plain number.
std::optional<Formula> roots_simplified(const ExactAnalysis& e)
{
    const ExactValues& k = e.k;
    const int side = sgn(k.a);
    const std::optional<Formula> centre = exact(mpq_class(-k.b * side)), root = exact(Surd(0, 1, e.delta)),
                                 under = exact(mpq_class(2 * abs(k.a)));
    if (!centre || !root || !under || is_fraction(*centre) || is_fraction(*root) || is_fraction(*under))
        return std::nullopt;
    if (sgn(k.b) == 0)
        return math_with("{±%|%}", {*root, *under});
    return math_with("{% ± %|%}", {*centre, *root, *under});
}

SolutionLine roots_line(const ExactAnalysis& e)
{
    const ExactValues& k = e.k;
    const Surd half(0, mpq_class(1 / (2 * abs(k.a))), e.delta);
    return pair_line(
        math("x = {−b ± √{Δ}|2a}"),
        put_in_and_simplified(put_in("= {−% ± √{%}|2·%}", {typed_operand(k.b), exact(e.delta), typed_operand(k.a)}),
                              roots_simplified(e), exact_pair(e.vx, half)),
        e.vx, half);
}

// The roots as points A and B, the smaller first: for a < 0 that is (−b + √Δ)/2a.
void add_root_points(StepWriter& step, const ExactAnalysis& e)
{
    const bool upward = sgn(e.k.a) > 0;
    const mpq_class over_2a = 1 / (2 * e.k.a);
    const Surd smaller(e.vx, mpq_class(-abs(over_2a)), e.delta), larger(e.vx, mpq_class(abs(over_2a)), e.delta);
    const char* const left = upward ? "A({−b − √{Δ}|2a}; 0)" : "A({−b + √{Δ}|2a}; 0)";
    const char* const right = upward ? "B({−b + √{Δ}|2a}; 0)" : "B({−b − √{Δ}|2a}; 0)";
    step.add(point_line(math(left), {}, "A", smaller, mpq_class(0)));
    step.add(point_line(math(right), {}, "B", larger, mpq_class(0)));
}

void add_x_axis_lines(StepWriter& step, const ExactAnalysis& e)
{
    const ExactValues& k = e.k;
    const int side = sgn(e.delta);
    if (side < 0) {
        step.add(said(words("Δ < 0: la parabola non interseca l'asse $x$.")));
        return;
    }
    if (side == 0) {
        step.add(said(words("Δ = 0: la parabola è tangente all'asse $x$ nel vertice:")));
        const std::optional<Formula> x = quotient(-k.b, 2 * k.a);
        const Formula put = put_in("= A({−%|2·%}; 0)", {typed_operand(k.b), typed_operand(k.a)});
        step.add(point_line(
            math("A({−b|2a}; 0)"),
            put_in_and_simplified(put, point_of("A", x, upright("0")), point_of("A", exact(e.vx), upright("0"))), "A",
            e.vx, mpq_class(0)));
        return;
    }
    step.add(said(words("Δ > 0: la parabola interseca l'asse $x$ in due punti, di ascisse:")));
    step.add(roots_line(e));
    step.add(said(words("Le intersezioni con l'asse $x$, da sinistra a destra:")));
    add_root_points(step, e);
}

SolutionStep discriminant_step(const ExactAnalysis& e)
{
    const ExactValues& k = e.k;
    StepWriter step("Discriminante");
    step.add(number_line(math("Δ = b^2 − 4ac"),
                         put_in("= %^2 − 4·%·%", {typed_operand(k.b), typed_operand(k.a), typed_operand(k.c)}),
                         e.delta));
    add_x_axis_lines(step, e);
    step.add(said(words("L'intersezione con l'asse $y$ ($x$ = 0):")));
    step.add(point_line(math("C(0; c)"), {}, "C", mpq_class(0), k.c));
    return step.done();
}

// V or F: a point on the axis x = −b/2a at the ordinate ({before}Δ)/4a, "−" for V and "1 − " for F.
SolutionLine point_on_the_axis(const ExactAnalysis& e, const std::string& name, const std::string& before,
                               const mpq_class& ordinate_over, const mpq_class& ordinate, const std::string& title_text)
{
    const ExactValues& k = e.k;
    const std::optional<Formula> simplified = point_of(name, quotient(-k.b, 2 * k.a), quotient(ordinate_over, 4 * k.a));
    return titled(point_line(math(name + "({−b|2a}; {" + before + "Δ|4a})"),
                             put_in_and_simplified(put_in("= " + name + "({−%|2·%}; {" + before + "%|4·%})",
                                                          {typed_operand(k.b), typed_operand(k.a),
                                                           exact_operand(e.delta), typed_operand(k.a)}),
                                                   simplified, point_of(name, exact(e.vx), exact(ordinate))),
                             name, e.vx, ordinate),
                  name, title_text);
}

SolutionLine axis_line(const ExactAnalysis& e, const FormulaTexts& t)
{
    const ExactValues& k = e.k;
    return titled(number_line(math("x = {−b|2a}"),
                              put_in_and_simplified(put_in("= {−%|2·%}", {typed_operand(k.b), typed_operand(k.a)}),
                                                    quotient(-k.b, 2 * k.a), exact(e.vx)),
                              e.vx),
                  "asse", t.xa);
}

SolutionLine directrix_line(const ExactAnalysis& e, const FormulaTexts& t)
{
    return titled(
        number_line(math("y = −{1 + Δ|4a}"),
                    put_in_and_simplified(put_in("= −{1 + %|4·%}", {exact_operand(e.delta), typed_operand(e.k.a)}),
                                          quotient(-(1 + e.delta), 4 * e.k.a), exact(e.yd)),
                    e.yd),
        "dir", t.yd);
}

SolutionStep one_line_step(const std::string& heading, SolutionLine line)
{
    StepWriter step(heading);
    step.add(std::move(line));
    return step.done();
}

} // namespace

void add_curve_steps(std::vector<SolutionStep>& steps, const ExactAnalysis& e, const FormulaTexts& t)
{
    steps.push_back(discriminant_step(e));
    steps.push_back(
        one_line_step("Vertice", point_on_the_axis(e, "V", "−", -e.delta, e.vy, "V(" + t.vx + ";" + t.vy + ")")));
    steps.push_back(
        one_line_step("Fuoco", point_on_the_axis(e, "F", "1 − ", 1 - e.delta, e.fy, "F(" + t.fx + ";" + t.fy + ")")));
    steps.push_back(one_line_step("Asse di simmetria", axis_line(e, t)));
    steps.push_back(one_line_step("Direttrice", directrix_line(e, t)));
}

} // namespace orvik::solution
