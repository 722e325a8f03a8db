/*
 * Solves a line against a parabola, and the tangent of a given slope, in exact arithmetic.
 * line_meeting fills in Δ and the apex first, then returns early for an external line or a
 * tangent, so only a secant reaches the two areas. slope_tangent uses the same abscissa, (m −
 * b)/2a, as its touching point. Both throw std::logic_error when a is 0.
 */
#include "analysis/line_problems.h"

#include <stdexcept>

namespace orvik {

namespace {

mpq_class absolute_value(const mpq_class& v)
{
    return v < 0 ? mpq_class(-v) : v;
}

} // namespace

std::string position_name(LinePosition position)
{
    switch (position) {
        case LinePosition::secant: return "secante";
        case LinePosition::tangent: return "tangente";
        case LinePosition::external: return "esterna";
    }
    return {};
}

LineMeeting line_meeting(const mpq_class& a, const mpq_class& b, const mpq_class& c, const mpq_class& m,
                         const mpq_class& q)
{
    // Checked before 2a divides below, since GMP raises no C++ exception on a zero divisor.
    if (a == 0)
        throw std::logic_error("a line against a parabola with a = 0");
    LineMeeting meeting{a, b, c, m, q, {}, LinePosition::external, {}, {}, {}, {}, {}};
    const mpq_class b1 = b - m, c1 = c - q;
    meeting.delta = b1 * b1 - 4 * a * c1;
    meeting.apex_x = -b1 / (2 * a);
    meeting.apex_y = a * meeting.apex_x * meeting.apex_x + b * meeting.apex_x + c;
    if (meeting.delta < 0)
        return meeting;
    if (meeting.delta == 0) {
        meeting.position = LinePosition::tangent;
        meeting.points.push_back({Surd(meeting.apex_x), Surd(m * meeting.apex_x + q)});
        return meeting;
    }
    meeting.position = LinePosition::secant;
    // x = (m − b ∓ √Δ)/2a, the smaller first whatever the sign of a.
    const mpq_class half = absolute_value(1 / (2 * a));
    for (const mpq_class& sign : {mpq_class(-1), mpq_class(1)}) {
        const Surd x(meeting.apex_x, sign * half, meeting.delta);
        meeting.points.push_back({x, x * m + q});
    }
    // Halfway between the points the line stands Δ/(4|a|) from the parabola, and the points lie
    // √Δ/|a| apart in x: the triangle is half their product, Δ√Δ/(8a²).
    const mpq_class square = a * a;
    // For y = x² and y = 4, Δ is 16: the triangle is 16·4/8 = 8 and the segment 16·4/6 = 32/3.
    meeting.triangle = Surd(0, meeting.delta / (8 * square), meeting.delta);
    meeting.area = Surd(0, meeting.delta / (6 * square), meeting.delta);
    return meeting;
}

SlopeTangent slope_tangent(const mpq_class& a, const mpq_class& b, const mpq_class& c, const mpq_class& m)
{
    if (a == 0)
        throw std::logic_error("a tangent of a parabola with a = 0");
    SlopeTangent t;
    t.m = m;
    t.x0 = (m - b) / (2 * a);
    t.y0 = a * t.x0 * t.x0 + b * t.x0 + c;
    // The line must pass through the touching point: y = x² with m = 2 touches at (1; 1), so q is
    // −1.
    t.q = t.y0 - m * t.x0;
    return t;
}

} // namespace orvik
