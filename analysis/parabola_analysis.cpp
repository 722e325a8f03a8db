#include "analysis/parabola_analysis.h"

#include <cmath>
#include <limits>

namespace orvik {

namespace {

// Each formula is written one operation at a time, in the order the title's numbers depend on;
// the build forbids fused multiply-add, so every operation is rounded on its own.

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

struct TangentAt {
    double y2_0, m, q;
};

TangentAt tangent_at(const CoefficientSet& k, double xo)
{
    TangentAt t{};
    t.y2_0 = ordinate(k, xo);
    t.m = ((2 * k.a) * xo) + k.b;
    t.q = (-(t.m * xo)) + t.y2_0;
    return t;
}

struct TangentsThrough {
    bool exist = false;
    double m_low = 0, m_high = 0, q_low = 0, q_high = 0;
};

bool is_inside(const CoefficientSet& k, double xp, double yp)
{
    const double f = ordinate(k, xp);
    return (k.a > 0 && f < yp) || (k.a < 0 && f > yp);
}

TangentsThrough tangents_through(const CoefficientSet& k, const std::optional<double>& xp,
                                 const std::optional<double>& yp)
{
    TangentsThrough t;
    if (!xp || !yp || is_inside(k, *xp, *yp))
        return t;
    const double s = k.b + ((2 * k.a) * *xp);
    double r = ((square(s) - square(k.b)) + ((4 * k.a) * k.c)) - ((4 * k.a) * *yp);
    // For a point on the curve the radicand is zero; rounding can leave it a hair below, and the
    // point still has its (double) tangent.
    if (r < 0)
        r = 0;
    t.m_low = s - std::sqrt(r);
    t.m_high = s + std::sqrt(r);
    // Huge coordinates can overflow the slopes; a line without a slope cannot be drawn or written.
    if (!std::isfinite(t.m_low) || !std::isfinite(t.m_high))
        return TangentsThrough{};
    t.q_low = ((-t.m_low) * *xp) + *yp;
    t.q_high = ((-t.m_high) * *xp) + *yp;
    t.exist = true;
    return t;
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

    if (k.Xo1) {
        const TangentAt t = tangent_at(k, *k.Xo1);
        p.y2_01 = t.y2_0;
        p.m1 = t.m;
        p.q1 = t.q;
    }
    if (k.Xo2) {
        const TangentAt t = tangent_at(k, *k.Xo2);
        p.y2_02 = t.y2_0;
        p.m2 = t.m;
        p.q2 = t.q;
    }

    const TangentsThrough t1 = tangents_through(k, k.Xp1, k.Yp1);
    p.has_tp1 = t1.exist;
    p.mm1 = t1.m_low;
    p.mm2 = t1.m_high;
    p.qq1 = t1.q_low;
    p.qq2 = t1.q_high;

    const TangentsThrough t2 = tangents_through(k, k.Xp2, k.Yp2);
    p.has_tp2 = t2.exist;
    p.mm12 = t2.m_low;
    p.mm22 = t2.m_high;
    p.qq12 = t2.q_low;
    p.qq22 = t2.q_high;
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
