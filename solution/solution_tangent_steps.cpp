// The steps of the tangent lines at each given abscissa Xo, and the order of all tangent steps.
#include "solution/solution_lines.h"

namespace orvik::solution {

namespace {

// y − y₀ = m(x − x₀) with the numbers, then with their signs simplified where a value put in is
// negative ("y − (−5)" becomes "y + 5").
Formula tangent_put_in(const ExactAbscissaTangent& t)
{
    const Formula put =
        put_in("⇒ y − % = %(x − %)", {exact_operand(t.y0), exact_operand(t.line.m), typed_operand(t.xo)});
    if (put.empty() || (sgn(t.y0) >= 0 && t.line.m.sign() >= 0 && sgn(t.xo) >= 0))
        return put;
    const std::optional<Formula> simplified = point_slope(slope_factor(t.line.m), t.xo, t.y0);
    return simplified ? joined({put, linked(" ⇒ ", *simplified)}) : put;
}

SolutionStep abscissa_step(const ExactValues& k, const std::string& number, const ExactAbscissaTangent& t,
                           const std::string& title_text)
{
    const Surd y0 = t.y0, m = t.line.m;
    const Formula xo = typed_operand(t.xo);
    StepWriter step("To" + number + ": tangente nel punto di ascissa x₀ = " + typed_text(t.xo));
    step.add(number_line(
        math("y_0 = ax_0^2 + bx_0 + c"),
        put_in("= %·%^2 + %·% + %", {typed_operand(k.a), xo, typed_operand(k.b), xo, typed_operand(k.c)}), y0));
    step.add(point_line(math("T(x_0; y_0)"), {}, "T", t.xo, y0));
    step.add(said(words("Il coefficiente angolare della tangente in $T$:")));
    step.add(
        number_line(math("m = 2ax_0 + b"), put_in("= 2·%·% + %", {typed_operand(k.a), xo, typed_operand(k.b)}), m));
    step.add(said(words("La tangente è la retta per $T$ con questo coefficiente angolare:")));
    step.add(titled(tangent_line(math("y − y_0 = m(x − x_0)"), tangent_put_in(t), t.line), "To" + number, title_text));
    return step.done();
}

} // namespace

void add_tangent_steps(std::vector<SolutionStep>& steps, const ParabolaAnalysis& p, const FormulaTexts& t)
{
    const ExactAnalysis& e = p.exact;
    const ExactValues& k = e.k;
    // The analysis has already dropped an abscissa whose tangent the figure cannot draw.
    if (e.to1)
        steps.push_back(abscissa_step(k, "1", *e.to1, t.t_1));
    if (e.to2)
        steps.push_back(abscissa_step(k, "2", *e.to2, t.t_2));
    if (k.Xp1 || k.Yp1)
        steps.push_back(point_step(k, {"1", k.Xp1, k.Yp1, e.tp1, p.has_tp1, t.t_p1, t.t_p2}));
    if (k.Xp2 || k.Yp2)
        steps.push_back(point_step(k, {"2", k.Xp2, k.Yp2, e.tp2, p.has_tp2, t.t_p12, t.t_p22}));
}

} // namespace orvik::solution
