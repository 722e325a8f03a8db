// The steps of the tangent lines at each given abscissa Xo, and the order of all tangent steps.
#include "analysis/solution_lines.h"

namespace orvik::solution {

namespace {

// Each line uses the ones before it: the height, the point T, the slope, the intercept, the
// tangent. For y = x^2 − 2x − 3 and Xo = 3 the height is 0, the slope 2·1·3 − 2 = 4 and the
// intercept 0 − 4·3 = −12, so the tangent is y = 4x − 12.
SolutionStep abscissa_step(const ExactValues& k, const std::string& number, const ExactAbscissaTangent& t,
                           const std::string& title_text)
{
    const Surd y0 = t.y0, m = t.line.m;
    const Formula xo = typed_operand(t.xo);
    StepWriter step("To" + number + ": tangente nel punto di ascissa Xo" + number + " = " + typed_text(t.xo));
    step.add(number_line(
        math("y(Xo) = a·Xo^2 + b·Xo + c"),
        put_in("= %·%^2 + %·% + %", {typed_operand(k.a), xo, typed_operand(k.b), xo, typed_operand(k.c)}), y0));
    step.add(point_line(math("T(Xo ; y(Xo))"), {}, "T", t.xo, y0));
    step.add(number_line(math("m = y'(Xo) = 2a·Xo + b"),
                         put_in("= 2·%·% + %", {typed_operand(k.a), xo, typed_operand(k.b)}), m));
    step.add(said(words("La tangente è la retta per $T$ con coefficiente angolare $m$, $y − y(Xo) = m(x − Xo)$, "
                        "cioè $y = mx + q$ con:")));
    // The height or the slope may be too long to write; the line then goes from the rule straight
    // to q.
    step.add(number_line(math("q = y(Xo) − m·Xo"), put_in("= % − %·%", {exact(y0), exact_operand(m), xo}), t.line.q));
    step.add(titled(tangent_line(math("y = mx + q"), t.line, false), "To" + number, title_text));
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
    // One typed coordinate is enough for a step, so that the missing one can be named. The values
    // must follow the order of GivenPoint's fields, the title's two texts last.
    if (k.Xp1 || k.Yp1)
        steps.push_back(point_step(k, {"1", k.Xp1, k.Yp1, e.tp1, p.has_tp1, t.t_p1, t.t_p2}));
    if (k.Xp2 || k.Yp2)
        steps.push_back(point_step(k, {"2", k.Xp2, k.Yp2, e.tp2, p.has_tp2, t.t_p12, t.t_p22}));
}

} // namespace orvik::solution
