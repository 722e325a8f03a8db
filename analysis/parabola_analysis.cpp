#include "analysis/parabola_analysis.h"

#include <cmath>
#include <initializer_list>
#include <limits>
#include <tuple>

namespace orvik {

namespace {

double square(double x)
{
    return x * x;
}

// The curve is sampled in doubles: the difference first, then the products, then the sums, so
// that a sample is the same wherever it is computed.
double ordinate(const CoefficientSet& k, double x)
{
    return ((k.a * square(x)) + (k.b * x)) + k.c;
}

// A line through (x0, y0) with slope m: the difference first, then the product, then the sum.
double line_at(double m, double x0, double y0, double x)
{
    return m * (x - x0) + y0;
}

bool all_finite(std::initializer_list<double> values)
{
    for (const double v : values) {
        if (!std::isfinite(v))
            return false;
    }
    return true;
}

// A value that is not a number the user could have meant (an overflowed field reads as infinity)
// counts as not given, in the doubles and in the exact values alike.
void drop_unusable(std::optional<double>& value, std::optional<mpq_class>& exact)
{
    if (value && !std::isfinite(*value)) {
        value.reset();
        exact.reset();
    }
}

// y2_0, m and q of a tangent at a given abscissa, or nothing when the figure could not sample it:
// the line is drawn as m·(x − xo) + y2_0 in doubles, so m·xo must stay finite too.
std::optional<std::tuple<double, double, double>> drawn_tangent_at(const ExactAbscissaTangent& t)
{
    const double y2_0 = nearest_double(t.y0);
    const double m = nearest_double(t.line.m);
    const double q = nearest_double(t.line.q);
    if (!all_finite({y2_0, m, q, m * nearest_double(t.xo)}))
        return std::nullopt;
    return std::tuple{y2_0, m, q};
}

// Whether the point has tangents to draw, then their slopes and intercepts, the smaller slope first.
std::tuple<bool, double, double, double, double> drawn_tangents_through(const std::optional<ExactPointTangents>& t)
{
    const std::tuple<bool, double, double, double, double> none{false, 0, 0, 0, 0};
    if (!t || t->place == PointPlace::inside)
        return none;
    const double m_low = nearest_double(t->low.m), m_high = nearest_double(t->high.m);
    const double q_low = nearest_double(t->low.q), q_high = nearest_double(t->high.q);
    // Huge coordinates can overflow the slopes, or their products with xp that sampling forms.
    const double xp = nearest_double(t->xp);
    if (!all_finite({m_low, m_high, q_low, q_high, m_low * xp, m_high * xp}))
        return none;
    return {true, m_low, m_high, q_low, q_high};
}

constexpr double no_line = std::numeric_limits<double>::quiet_NaN();

} // namespace

std::optional<ParabolaAnalysis> analyse(const CoefficientSet& given)
{
    if (!std::isfinite(given.a) || !std::isfinite(given.b) || !std::isfinite(given.c))
        return std::nullopt;
    // The figure samples a·x² and works with 4a in doubles: a coefficient that overflows there
    // cannot be drawn, and is refused like a = 0.
    if (given.a == 0 || !std::isfinite(4 * given.a))
        return std::nullopt;

    ParabolaAnalysis p;
    p.coef = given;
    ExactValues values = exact_values(given);
    if (values.a == 0)
        return std::nullopt;
    CoefficientSet& k = p.coef;
    drop_unusable(k.Xo1, values.Xo1);
    drop_unusable(k.Xo2, values.Xo2);
    drop_unusable(k.Xp1, values.Xp1);
    drop_unusable(k.Yp1, values.Yp1);
    drop_unusable(k.Xp2, values.Xp2);
    drop_unusable(k.Yp2, values.Yp2);
    p.exact = exact_analysis(values);
    const ExactAnalysis& e = p.exact;

    p.delta = nearest_double(e.delta);
    p.vx = nearest_double(e.vx);
    p.vy = nearest_double(e.vy);
    p.fy = nearest_double(e.fy);
    p.yd = nearest_double(e.yd);
    // Finite coefficients can still overflow here (a near the largest double, or a subnormal a):
    // such a parabola has no vertex or focus a figure could show, so it is refused like a = 0.
    if (!all_finite({p.delta, p.vx, p.vy, p.fy, p.yd}))
        return std::nullopt;

    // An abscissa so far out that its line cannot be drawn counts as not given.
    if (const auto tangent = e.to1 ? drawn_tangent_at(*e.to1) : std::nullopt) {
        std::tie(p.y2_01, p.m1, p.q1) = *tangent;
    } else {
        k.Xo1.reset();
        p.exact.to1.reset();
    }
    if (const auto tangent = e.to2 ? drawn_tangent_at(*e.to2) : std::nullopt) {
        std::tie(p.y2_02, p.m2, p.q2) = *tangent;
    } else {
        k.Xo2.reset();
        p.exact.to2.reset();
    }
    std::tie(p.has_tp1, p.mm1, p.mm2, p.qq1, p.qq2) = drawn_tangents_through(e.tp1);
    std::tie(p.has_tp2, p.mm12, p.mm22, p.qq12, p.qq22) = drawn_tangents_through(e.tp2);
    return p;
}

double ParabolaAnalysis::parabola_at(double x) const
{
    return ordinate(coef, x);
}

// A line that does not exist gives NaN everywhere, which a plot draws as nothing.

double ParabolaAnalysis::to1_at(double x) const
{
    return coef.Xo1 ? line_at(m1, *coef.Xo1, y2_01, x) : no_line;
}

double ParabolaAnalysis::to2_at(double x) const
{
    return coef.Xo2 ? line_at(m2, *coef.Xo2, y2_02, x) : no_line;
}

double ParabolaAnalysis::tp1_1_at(double x) const
{
    return has_tp1 ? line_at(mm1, *coef.Xp1, *coef.Yp1, x) : no_line;
}

double ParabolaAnalysis::tp1_2_at(double x) const
{
    return has_tp1 ? line_at(mm2, *coef.Xp1, *coef.Yp1, x) : no_line;
}

double ParabolaAnalysis::tp2_1_at(double x) const
{
    return has_tp2 ? line_at(mm12, *coef.Xp2, *coef.Yp2, x) : no_line;
}

double ParabolaAnalysis::tp2_2_at(double x) const
{
    return has_tp2 ? line_at(mm22, *coef.Xp2, *coef.Yp2, x) : no_line;
}

} // namespace orvik
