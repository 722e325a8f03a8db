// The steps of what the parabola itself has: discriminant, intersections with the axes, vertex,
// focus, axis and directrix.
#include "analysis/solution_lines.h"

namespace orvik::solution {

namespace {

// (−b ± √Δ)/2a: the centre −b/2a and the half width √Δ/2|a|.
SolutionLine roots_line(const ExactAnalysis& e)
{
    const ExactValues& k = e.k;
    // Taking the absolute value of a keeps the half width positive even when the parabola opens
    // downwards, so pair_line stores the smaller root before the larger. With a = −2 and Δ = 16 it
    // is 4/4 = 1, not −1.
    const Surd half(0, mpq_class(1 / (2 * abs(k.a))), e.delta);
    return pair_line(math("x = {−b ± √Δ|2a}"),
                     put_in("= {−% ± %|2·%}", {typed_operand(k.b), root_of(e.delta), typed_operand(k.a)}), e.vx, half);
}

// The sign of Δ alone picks the case: negative gives one sentence and no value, zero gives one
// abscissa, positive gives the pair and then each root by itself.
void add_x_axis_lines(StepWriter& step, const ExactAnalysis& e)
{
    const ExactValues& k = e.k;
    const int side = sgn(e.delta);
    if (side < 0) {
        step.add(said(words("Δ < 0: la parabola non interseca l'asse $x$.")));
        return;
    }
    // With Δ = 0 both roots collapse into −b/2a, which is already at hand as e.vx, so no root is
    // formed.
    if (side == 0) {
        step.add(said(words("Δ = 0: la parabola è tangente all'asse $x$ nel vertice, di ascissa:")));
        step.add(
            number_line(math("x = {−b|2a}"), put_in("= {−%|2·%}", {typed_operand(k.b), typed_operand(k.a)}), e.vx));
        return;
    }
    step.add(said(words("Δ > 0: la parabola interseca l'asse $x$ in due punti, di ascisse:")));
    step.add(roots_line(e));
    // Here a keeps its sign, so x₁ and x₂ follow their formulas and not their size. For a = −1, b
    // = 0, c = 4, Δ is 16 and this factor −1/2, so x₁ = 2 and x₂ = −2, while the pair line above
    // runs from the smaller to the larger.
    const mpq_class over_2a = 1 / (2 * k.a);
    step.add(number_line(math("x₁ = {−b − √Δ|2a}"), {}, Surd(e.vx, mpq_class(-over_2a), e.delta)));
    step.add(number_line(math("x₂ = {−b + √Δ|2a}"), {}, Surd(e.vx, over_2a, e.delta)));
}

// The line for Δ comes first because the sentences after it argue from its sign. The coefficient a
// must not be zero, since the root formulas divide by 2a.
SolutionStep discriminant_step(const ExactAnalysis& e)
{
    const ExactValues& k = e.k;
    StepWriter step("Discriminante");
    step.add(number_line(math("Δ = b^2 − 4ac"),
                         put_in("= %^2 − 4·%·%", {typed_operand(k.b), typed_operand(k.a), typed_operand(k.c)}),
                         e.delta));
    add_x_axis_lines(step, e);
    step.add(said(words("L'intersezione con l'asse $y$ ($x$ = 0) è il punto:")));
    step.add(point_line(math("(0 ; c)"), {}, "", mpq_class(0), k.c));
    return step.done();
}

// V or F: a point on the axis x = −b/2a at the ordinate ({before}Δ)/4a, "−" for V and "1 − " for F.
SolutionLine point_on_the_axis(const ExactAnalysis& e, const std::string& name, const std::string& before,
                               const mpq_class& ordinate, const std::string& title_text)
{
    // The text in front of Δ only shapes the formula and its substitution; the ordinate is passed
    // in already computed, so the caller must keep the two in agreement.
    const ExactValues& k = e.k;
    return titled(
        point_line(math(name + "({−b|2a} ; {" + before + "Δ|4a})"),
                   put_in("= " + name + "({−%|2·%} ; {" + before + "%|4·%})",
                          {typed_operand(k.b), typed_operand(k.a), exact_operand(e.delta), typed_operand(k.a)}),
                   name, e.vx, ordinate),
        name, title_text);
}

SolutionLine axis_line(const ExactAnalysis& e, const FormulaTexts& t)
{
    const ExactValues& k = e.k;
    return titled(
        number_line(math("x = {−b|2a}"), put_in("= {−%|2·%}", {typed_operand(k.b), typed_operand(k.a)}), e.vx), "asse",
        t.xa);
}

SolutionLine directrix_line(const ExactAnalysis& e, const FormulaTexts& t)
{
    // For a = 1 and Δ = 0 the formula gives y = −1/4.
    return titled(number_line(math("y = −{1 + Δ|4a}"),
                              put_in("= −{1 + %|4·%}", {exact_operand(e.delta), typed_operand(e.k.a)}), e.yd),
                  "dir", t.yd);
}

SolutionStep one_line_step(const std::string& heading, SolutionLine line)
{
    StepWriter step(heading);
    step.add(std::move(line));
    return step.done();
}

} // namespace

// Appends five steps after whatever the vector already holds. The strings of t serve only as the
// title texts attached to the lines; the values shown come from e.
void add_curve_steps(std::vector<SolutionStep>& steps, const ExactAnalysis& e, const FormulaTexts& t)
{
    steps.push_back(discriminant_step(e));
    steps.push_back(one_line_step("Vertice", point_on_the_axis(e, "V", "−", e.vy, "V(" + t.vx + ";" + t.vy + ")")));
    steps.push_back(one_line_step("Fuoco", point_on_the_axis(e, "F", "1 − ", e.fy, "F(" + t.fx + ";" + t.fy + ")")));
    steps.push_back(one_line_step("Asse di simmetria", axis_line(e, t)));
    steps.push_back(one_line_step("Direttrice", directrix_line(e, t)));
}

} // namespace orvik::solution
