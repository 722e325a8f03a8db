#include "analysis/formula_texts.h"

#include "analysis/coefficient_texts.h"
#include "analysis/equation_texts.h"
#include "analysis/number_text.h"

namespace orvik {

namespace {

// A coefficient with its sign: "+3" for a positive value, "-5", "0" or "-0" otherwise.
std::string signed_coefficient_text(double value)
{
    return value > 0 ? signed_general_text(value) : general_text(value);
}

std::string x_term_text(double b, const std::string& b1)
{
    if (b == 0)
        return "";
    if (b == 1)
        return "+$x$";
    if (b == -1)
        return "-$x$";
    return b1 + "$x$";
}

} // namespace

FormulaTexts make_texts(const CoefficientSet& values, const ParabolaAnalysis& analysis)
{
    const double a = values.a, b = values.b, c = values.c;
    FormulaTexts t;

    const ExactAnalysis& exact = analysis.exact;
    t.vx = rounded_text(exact.vx);
    t.vy = rounded_text(exact.vy);
    t.fx = t.vx;
    t.fy = rounded_text(exact.fy);
    t.xa = t.vx;
    t.yd = rounded_text(exact.yd);

    t.a1 = general_text(a);
    t.b1 = signed_coefficient_text(b);
    t.c1 = signed_coefficient_text(c);
    t.a3 = a == 1 ? "1" : a == -1 ? "-1" : general_text(a);
    if (a == 1)
        t.a1 = "";
    else if (a == -1)
        t.a1 = "-";

    t.a2 = t.a1 + "$x^2$";
    t.b2 = x_term_text(b, t.b1);
    t.c2 = c == 0 ? "" : t.c1;
    if (values.exact)
        write_exact_coefficients(t, *values.exact);

    // Presence is read from the analysis, where an unusable value is already absent and a line a
    // figure cannot draw has no text either.
    if (exact.to1)
        t.t_1 = tangent_at_text(exact.to1->line);
    if (exact.to2)
        t.t_2 = tangent_at_text(exact.to2->line);
    if (analysis.has_tp1) {
        t.t_p1 = tangent_through_text(exact.tp1->low);
        t.t_p2 = tangent_through_text(exact.tp1->high);
    }
    if (analysis.has_tp2) {
        t.t_p12 = tangent_through_text(exact.tp2->low);
        t.t_p22 = tangent_through_text(exact.tp2->high);
    }
    return t;
}

std::string expression_text(const FormulaTexts& t)
{
    return t.a3 + "*x**2+" + t.b1 + "*x+" + t.c1;
}

} // namespace orvik
