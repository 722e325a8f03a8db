#include "analysis/formula_texts.h"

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

    t.vx = two_decimal_text(analysis.vx);
    t.vy = two_decimal_text(analysis.vy);
    t.fx = t.vx;
    t.fy = two_decimal_text(analysis.fy);
    t.xa = t.vx;
    t.yd = two_decimal_text(analysis.yd);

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

    // Presence is read from the analysis' own copy, where an unusable value is already absent.
    const CoefficientSet& given = analysis.coef;
    if (given.Xo1)
        t.t_1 = tangent_at_text(analysis.m1, analysis.q1);
    if (given.Xo2)
        t.t_2 = tangent_at_text(analysis.m2, analysis.q2);
    if (analysis.has_tp1) {
        t.t_p1 = tangent_through_text(analysis.mm1, analysis.qq1);
        t.t_p2 = tangent_through_text(analysis.mm2, analysis.qq2);
    }
    if (analysis.has_tp2) {
        t.t_p12 = tangent_through_text(analysis.mm12, analysis.qq12);
        t.t_p22 = tangent_through_text(analysis.mm22, analysis.qq22);
    }
    return t;
}

std::string expression_text(const FormulaTexts& t)
{
    return t.a3 + "*x**2+" + t.b1 + "*x+" + t.c1;
}

} // namespace orvik
