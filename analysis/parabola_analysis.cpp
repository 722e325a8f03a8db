#include "analysis/parabola_analysis.h"

#include <cmath>
#include <initializer_list>
#include <limits>
#include <tuple>

namespace orvik {

namespace {

// Each formula is written one operation at a time, with its grouping spelled out, and the build
// forbids fused multiply-add: the title shows these numbers to two decimals and keeps the sign of
// zero ("-0.00"), so another grouping could change what the student reads.

double square(double x)
{
    return x * x;
}

double ordinate(const CoefficientSet& k, double x)
{
    return ((k.a * square(x)) + (k.b * x)) + k.c;
}

// A line through (x0, y0) with slope m: the difference first, then the product, then the sum.
double line_at(double m, double x0, double y0, double x)
{
    return m * (x - x0) + y0;
}

std::optional<double> finite_or_absent(std::optional<double> value)
{
    if (value && !std::isfinite(*value))
        return std::nullopt;
    return value;
}

// A copy in which a value that is not a number the user could have meant (an overflowed field
// reads as infinity) counts as not given.
CoefficientSet usable_values(const CoefficientSet& given)
{
    CoefficientSet k = given;
    k.Xo1 = finite_or_absent(k.Xo1);
    k.Xo2 = finite_or_absent(k.Xo2);
    k.Xp1 = finite_or_absent(k.Xp1);
    k.Yp1 = finite_or_absent(k.Yp1);
    k.Xp2 = finite_or_absent(k.Xp2);
    k.Yp2 = finite_or_absent(k.Yp2);
    return k;
}

// y2_0, m and q of the tangent at the abscissa xo.
std::tuple<double, double, double> tangent_at(const CoefficientSet& k, double xo)
{
    const double y2_0 = ordinate(k, xo);
    const double m = ((2 * k.a) * xo) + k.b;
    const double q = (-(m * xo)) + y2_0;
    return {y2_0, m, q};
}

bool is_inside(const CoefficientSet& k, double xp, double yp)
{
    const double f = ordinate(k, xp);
    return (k.a > 0 && f < yp) || (k.a < 0 && f > yp);
}

// Whether the point (xp, yp) has tangents, then their slopes and intercepts, the smaller slope first.
std::tuple<bool, double, double, double, double> tangents_through(const CoefficientSet& k,
                                                                   const std::optional<double>& xp,
                                                                   const std::optional<double>& yp)
{
    const std::tuple<bool, double, double, double, double> none{false, 0, 0, 0, 0};
    if (!xp || !yp || is_inside(k, *xp, *yp))
        return none;
    const double s = k.b + ((2 * k.a) * *xp);
    double r = ((square(s) - square(k.b)) + ((4 * k.a) * k.c)) - ((4 * k.a) * *yp);
    // For a point on the curve the radicand is zero; rounding can leave it a hair below, and the
    // point still has its (double) tangent.
    if (r < 0)
        r = 0;
    const double m_low = s - std::sqrt(r);
    const double m_high = s + std::sqrt(r);
    // Huge coordinates can overflow the slopes; a line without a slope cannot be drawn or written.
    if (!std::isfinite(m_low) || !std::isfinite(m_high))
        return none;
    const double q_low = ((-m_low) * *xp) + *yp;
    const double q_high = ((-m_high) * *xp) + *yp;
    if (!std::isfinite(q_low) || !std::isfinite(q_high))
        return none;
    return {true, m_low, m_high, q_low, q_high};
}

bool all_finite(std::initializer_list<double> values)
{
    for (const double v : values) {
        if (!std::isfinite(v))
            return false;
    }
    return true;
}

// The tangent at xo, or nothing when its numbers overflow: an abscissa so far out that its line
// cannot be written counts as not given.
std::optional<std::tuple<double, double, double>> finite_tangent_at(const CoefficientSet& k, double xo)
{
    const auto tangent = tangent_at(k, xo);
    const auto [y2_0, m, q] = tangent;
    if (!all_finite({y2_0, m, q}))
        return std::nullopt;
    return tangent;
}

constexpr double no_line = std::numeric_limits<double>::quiet_NaN();

} // namespace

std::optional<ParabolaAnalysis> analyse(const CoefficientSet& given)
{
    if (!std::isfinite(given.a) || !std::isfinite(given.b) || !std::isfinite(given.c))
        return std::nullopt;
    if (given.a == 0)
        return std::nullopt;

    ParabolaAnalysis p;
    p.coef = usable_values(given);
    const CoefficientSet& k = p.coef;

    p.delta = square(k.b) - ((4 * k.a) * k.c);
    p.vx = (-k.b) / (2 * k.a);
    p.vy = (-p.delta) / (4 * k.a);
    p.fy = (1 - p.delta) / (4 * k.a);
    p.yd = (-1 - p.delta) / (4 * k.a);
    // Finite coefficients can still overflow here (a near the largest double, or a subnormal a):
    // such a parabola has no vertex or focus the title could show, so it is refused like a = 0.
    if (!all_finite({p.delta, p.vx, p.vy, p.fy, p.yd}))
        return std::nullopt;

    if (const auto tangent = k.Xo1 ? finite_tangent_at(k, *k.Xo1) : std::nullopt)
        std::tie(p.y2_01, p.m1, p.q1) = *tangent;
    else
        p.coef.Xo1.reset();
    if (const auto tangent = k.Xo2 ? finite_tangent_at(k, *k.Xo2) : std::nullopt)
        std::tie(p.y2_02, p.m2, p.q2) = *tangent;
    else
        p.coef.Xo2.reset();
    std::tie(p.has_tp1, p.mm1, p.mm2, p.qq1, p.qq2) = tangents_through(k, k.Xp1, k.Yp1);
    std::tie(p.has_tp2, p.mm12, p.mm22, p.qq12, p.qq22) = tangents_through(k, k.Xp2, k.Yp2);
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
