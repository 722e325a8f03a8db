// The steps of the tangent lines: at each given abscissa Xo, and through each given point P.
#include <optional>

#include "analysis/number_text.h"
#include "analysis/solution_lines.h"

namespace orvik::solution {

namespace {

// One tangent at a given abscissa, with the analysis' values and the title's text of it.
struct AbscissaTangent {
    std::string name;    // "Xo1"
    std::string label;   // "To1"
    double xo, y0, m;
    std::string line;
};

SolutionStep abscissa_step(const ParabolaAnalysis& p, const AbscissaTangent& t)
{
    const CoefficientSet& k = p.coef;
    const std::string xo = given(t.xo);
    return {t.label + ": tangente nel punto di ascissa " + t.name + " = " + general_text(t.xo),
            {worked(math("y(Xo) = a·Xo^2 + b·Xo + c"),
                    math("= %·%^2 + %·% + %", {given(k.a), xo, given(k.b), xo, given(k.c)}),
                    math("= %", {two_decimal_text(t.y0)})),
             said(words("Punto di tangenza: (%;%).", {general_text(t.xo), two_decimal_text(t.y0)})),
             worked(math("m = 2a·Xo + b"), math("= 2·%·% + %", {given(k.a), xo, given(k.b)}),
                    math("= %", {two_decimal_text(t.m)})),
             said(words("La retta per il punto con pendenza $m$, scritta poi come $y = mx + q$:")),
             worked_to_line(math("y = m(x − Xo) + y(Xo)"),
                            math("= %(x − %) + %", {two_decimal_text(t.m), xo, decimal_operand(t.y0)}), t.label,
                            t.line)}};
}

// One given point, with the analysis' values and the title's texts of its two tangents.
struct PointTangents {
    std::string name;                       // "P1"
    std::string x_name, y_name;             // "Xp1", "Yp1"
    std::string first_label, second_label;  // "Tp1(1)", "Tp1(2)"
    std::optional<double> xp, yp;
    bool has_tangents;
    double m_low, m_high;
    std::string first_line, second_line;
};

SolutionStep missing_coordinate_step(const PointTangents& t)
{
    const std::string missing = t.xp ? t.y_name : t.x_name;
    return {t.first_label + ", " + t.second_label + ": tangenti per " + t.name,
            {said(words("% non è dato: manca %, e un punto ha bisogno di entrambe le coordinate.",
                        {t.name, missing}))}};
}

// The line through P, the system with the parabola, and the equation of the slopes.
void add_slope_equation(SolutionStep& step, const ParabolaAnalysis& p, const PointTangents& t)
{
    const CoefficientSet& k = p.coef;
    const std::string a = given(k.a), b = given(k.b), c = given(k.c), xp = given(*t.xp), yp = given(*t.yp);
    auto& lines = step.lines;
    lines.push_back(said(words("La retta per % con pendenza $m$:", {t.name})));
    lines.push_back(worked(math("y = m(x − Xp) + Yp"), math("= m(x − %) + %", {xp, yp})));
    lines.push_back(said(words("Messa a sistema con la parabola, togliendo $y$:")));
    lines.push_back(worked(math("ax^2 + (b − m)x + (c + m·Xp − Yp) = 0"),
                           math("⇒ %·x^2 + (% − m)x + (% + m·% − %) = 0", {a, b, c, xp, yp})));
    lines.push_back(said(words("La retta è tangente quando il sistema ha una sola soluzione, cioè quando il "
                               "discriminante è nullo:")));
    lines.push_back(worked(math("m^2 − 2(b + 2a·Xp)m + (b^2 − 4ac + 4a·Yp) = 0"),
                           math("⇒ m^2 − 2(% + 2·%·%)m + (%^2 − 4·%·% + 4·%·%) = 0", {b, a, xp, b, a, c, a, yp})));
}

// s = b + 2a·Xp and R = 4a·(y(Xp) − Yp), the parts of the slopes m = s ± √R.
struct SlopeParts {
    double s, f, r;
};

SlopeParts slope_parts(const ParabolaAnalysis& p, const PointTangents& t)
{
    const CoefficientSet& k = p.coef;
    const double s = k.b + ((2 * k.a) * *t.xp);
    const double f = p.parabola_at(*t.xp);
    double r = (4 * k.a) * (f - *t.yp);
    // With a < 0 a point on the curve gives 4a·(+0) = -0; the radicand is not a number of the title,
    // and "R = -0.00" would only puzzle a student.
    if (r == 0)
        r = 0;
    return {s, f, r};
}

void add_slope_parts(SolutionStep& step, const ParabolaAnalysis& p, const PointTangents& t, const SlopeParts& v)
{
    const CoefficientSet& k = p.coef;
    const std::string a = given(k.a), b = given(k.b), xp = given(*t.xp), yp = given(*t.yp);
    auto& lines = step.lines;
    lines.push_back(said(words("Le soluzioni sono $m = s ± √R$, con:")));
    lines.push_back(worked(math("s = b + 2a·Xp"), math("= % + 2·%·%", {b, a, xp}), math("= %", {two_decimal_text(v.s)})));
    lines.push_back(worked(math("y(Xp) = a·Xp^2 + b·Xp + c"),
                           math("= %·%^2 + %·% + %", {a, xp, b, xp, given(k.c)}),
                           math("= %", {two_decimal_text(v.f)})));
    lines.push_back(worked(math("R = 4a·(y(Xp) − Yp)"), math("= 4·%·(% − %)", {a, two_decimal_text(v.f), yp}),
                           math("= %", {two_decimal_text(v.r)})));
}

void add_slopes(SolutionStep& step, const PointTangents& t, const SlopeParts& v)
{
    const std::string s = two_decimal_text(v.s), r = two_decimal_text(v.r);
    step.lines.push_back(worked(math("m₁ = s − √R"), math("= % − √%", {s, r}), math("= %", {two_decimal_text(t.m_low)})));
    step.lines.push_back(worked(math("m₂ = s + √R"), math("= % + √%", {s, r}), math("= %", {two_decimal_text(t.m_high)})));
}

// Where P lies, and what that means for its tangents: inside, on the curve or outside.
void add_position(SolutionStep& step, const ParabolaAnalysis& p, const PointTangents& t, const SlopeParts& v)
{
    const double f = v.f;
    const bool inside = (p.coef.a > 0 && f < *t.yp) || (p.coef.a < 0 && f > *t.yp);
    auto& lines = step.lines;
    if (inside)
        lines.push_back(said(words("$R$ < 0: % è interno alla parabola, e nessuna retta per % le è tangente.",
                                   {t.name, t.name})));
    else if (!t.has_tangents)
        lines.push_back(said(words("I numeri sono troppo grandi: le tangenti per % non si possono calcolare.",
                                   {t.name})));
    else if (f == *t.yp)
        lines.push_back(said(words("$R$ = 0: % sta sulla parabola; c'è una sola tangente, contata due volte "
                                   "($m₁ = m₂ = s$).",
                                   {t.name})));
    else
        lines.push_back(said(words("$R$ > 0: % è esterno alla parabola; due tangenti, la pendenza minore per prima.",
                                   {t.name})));
}

void add_lines_through(SolutionStep& step, const PointTangents& t)
{
    const std::string xp = given(*t.xp), yp = given(*t.yp);
    step.lines.push_back(worked_to_line(math("y = m₁(x − Xp) + Yp"),
                                        math("= %(x − %) + %", {two_decimal_text(t.m_low), xp, yp}), t.first_label,
                                        t.first_line));
    step.lines.push_back(worked_to_line(math("y = m₂(x − Xp) + Yp"),
                                        math("= %(x − %) + %", {two_decimal_text(t.m_high), xp, yp}), t.second_label,
                                        t.second_line));
}

SolutionStep point_step(const ParabolaAnalysis& p, const PointTangents& t)
{
    if (!t.xp || !t.yp)
        return missing_coordinate_step(t);
    SolutionStep step{t.first_label + ", " + t.second_label + ": tangenti per " + t.name + "(" +
                          general_text(*t.xp) + ";" + general_text(*t.yp) + ")",
                      {}};
    const SlopeParts parts = slope_parts(p, t);
    add_slope_equation(step, p, t);
    add_slope_parts(step, p, t, parts);
    add_position(step, p, t, parts);
    if (t.has_tangents) {
        add_slopes(step, t, parts);
        add_lines_through(step, t);
    }
    return step;
}

} // namespace

void add_tangent_steps(std::vector<SolutionStep>& steps, const ParabolaAnalysis& p, const FormulaTexts& t)
{
    const CoefficientSet& k = p.coef;
    if (k.Xo1)
        steps.push_back(abscissa_step(p, {"Xo1", "To1", *k.Xo1, p.y2_01, p.m1, t.t_1}));
    if (k.Xo2)
        steps.push_back(abscissa_step(p, {"Xo2", "To2", *k.Xo2, p.y2_02, p.m2, t.t_2}));
    if (k.Xp1 || k.Yp1)
        steps.push_back(point_step(p, {"P1", "Xp1", "Yp1", "Tp1(1)", "Tp1(2)", k.Xp1, k.Yp1, p.has_tp1, p.mm1, p.mm2,
                                       t.t_p1, t.t_p2}));
    if (k.Xp2 || k.Yp2)
        steps.push_back(point_step(p, {"P2", "Xp2", "Yp2", "Tp2(1)", "Tp2(2)", k.Xp2, k.Yp2, p.has_tp2, p.mm12,
                                       p.mm22, t.t_p12, t.t_p22}));
}

} // namespace orvik::solution
