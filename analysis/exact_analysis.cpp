/*
 * Works out the quantities of a parabola and its tangents in rational arithmetic. exact_values
 * first settles each input, then exact_analysis derives the rest from those rationals. Irrational
 * slopes stay symbolic as Surd, so nothing is rounded on the way.
 */
#include "analysis/exact_analysis.h"

#include "analysis/exact_number.h"

#include <charconv>

namespace orvik {

namespace {

// The shortest decimal that reads back as the double is what a person would have typed for it.
mpq_class exact_of_double(double value)
{
    // The shortest form of a double takes at most 24 characters, so the conversion cannot run out
    // of room. Infinity and NaN give text that exact_of_text refuses, and count as 0.
    char buffer[32];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
    return exact_of_text(std::string_view(buffer, static_cast<std::size_t>(written.ptr - buffer))).value_or(0);
}

mpq_class exact_of(const std::string& text, double value)
{
    // Text that exact_of_text refuses, such as "1e500" with its exponent beyond the bound, falls
    // back to the double.
    if (std::optional<mpq_class> exact = text.empty() ? std::nullopt : exact_of_text(text))
        return *exact;
    return exact_of_double(value);
}

std::optional<mpq_class> exact_of(const std::string& text, const std::optional<double>& value)
{
    if (!value)
        return std::nullopt;
    return exact_of(text, *value);
}

mpq_class ordinate(const ExactValues& k, const mpq_class& x)
{
    return k.a * x * x + k.b * x + k.c;
}

ExactAbscissaTangent tangent_at(const ExactValues& k, const mpq_class& xo)
{
    ExactAbscissaTangent t{xo, ordinate(k, xo), {}};
    const mpq_class m = 2 * k.a * xo + k.b;
    t.line = {m, mpq_class(t.y0 - m * xo)};
    return t;
}

PointPlace place_of(const mpq_class& r)
{
    const int side = sgn(r);
    return side < 0 ? PointPlace::inside : side == 0 ? PointPlace::on : PointPlace::outside;
}

// The line through (xp; yp) with slope s + sign·√R: its intercept is yp − s·xp − sign·xp·√R.
ExactLine line_through(const ExactPointTangents& t, int sign)
{
    return {Surd(t.s, sign, t.r), Surd(t.yp - t.s * t.xp, mpq_class(-sign * t.xp), t.r)};
}

std::optional<ExactPointTangents> tangents_through(const ExactValues& k, const std::optional<mpq_class>& xp,
                                                   const std::optional<mpq_class>& yp)
{
    if (!xp || !yp)
        return std::nullopt;
    ExactPointTangents t;
    t.xp = *xp;
    t.yp = *yp;
    t.f = ordinate(k, t.xp);
    t.s = k.b + 2 * k.a * t.xp;
    // The factor a makes the sign mean the same whichever way the parabola opens. For y = x² and P
    // = (0; −1), s = 0 and r = 4, so the slopes are −2 and 2.
    t.r = t.s * t.s - k.b * k.b + 4 * k.a * k.c - 4 * k.a * t.yp;
    t.place = place_of(t.r);
    // Inside, r is negative and has no real root, so low and high keep their defaults; callers
    // must check place before using them.
    if (t.place != PointPlace::inside) {
        t.low = line_through(t, -1);
        t.high = line_through(t, +1);
    }
    return t;
}

} // namespace

ExactValues exact_values(const CoefficientSet& set)
{
    const TypedTexts& t = set.typed;
    ExactValues values{exact_of(t.a, set.a),     exact_of(t.b, set.b),     exact_of(t.c, set.c),
                       exact_of(t.Xo1, set.Xo1), exact_of(t.Xo2, set.Xo2), exact_of(t.Xp1, set.Xp1),
                       exact_of(t.Yp1, set.Yp1), exact_of(t.Xp2, set.Xp2), exact_of(t.Yp2, set.Yp2)};
    // Exact coefficients win over both text and double; the abscissas and points are still read as
    // typed.
    if (set.exact) {
        values.a = set.exact->a;
        values.b = set.exact->b;
        values.c = set.exact->c;
    }
    return values;
}

ExactAnalysis exact_analysis(const ExactValues& k)
{
    ExactAnalysis e;
    e.k = k;
    e.delta = k.b * k.b - 4 * k.a * k.c;
    e.vx = -k.b / (2 * k.a);
    e.vy = -e.delta / (4 * k.a);
    e.fy = (1 - e.delta) / (4 * k.a);
    e.yd = (-1 - e.delta) / (4 * k.a);
    if (k.Xo1)
        e.to1 = tangent_at(k, *k.Xo1);
    if (k.Xo2)
        e.to2 = tangent_at(k, *k.Xo2);
    e.tp1 = tangents_through(k, k.Xp1, k.Yp1);
    e.tp2 = tangents_through(k, k.Xp2, k.Yp2);
    return e;
}

} // namespace orvik
