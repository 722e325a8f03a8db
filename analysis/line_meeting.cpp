/*
 * Sets the line equal to the parabola and sorts the outcome by the sign of Δ, in exact rationals
 * and surds. A negative Δ enters neither branch and leaves the defaults, external and no points.
 * The ordinates come last, from the abscissas found.
 */
#include "analysis/line_meeting.h"

namespace orvik {

LineMeeting line_meeting(const mpq_class& a, const mpq_class& b, const mpq_class& c, const mpq_class& m,
                         const mpq_class& q)
{
    LineMeeting meeting;
    meeting.b2 = b - m;
    meeting.c2 = c - q;
    meeting.delta = meeting.b2 * meeting.b2 - 4 * a * meeting.c2;
    const mpq_class middle = -meeting.b2 / (2 * a);
    // The absolute value keeps xs increasing when a is negative: a = −1, b2 = 0, Δ = 16 give width
    // 1/2 and abscissas −2 and 2.
    const mpq_class width = 1 / (2 * abs(a)); // of √Δ on either side of the middle
    if (meeting.delta > 0) {
        meeting.position = LinePosition::secant;
        meeting.xs = {Surd(middle, -width, meeting.delta), Surd(middle, width, meeting.delta)};
        // x₂ − x₁ = √Δ/|a|, so |a|·(x₂ − x₁)³/6 = Δ·√Δ/(6a²).
        meeting.area = Surd(0, meeting.delta / (6 * a * a), meeting.delta);
    } else if (meeting.delta == 0) {
        meeting.position = LinePosition::tangent;
        meeting.xs = {Surd(middle)};
    }
    for (const Surd& x : meeting.xs)
        meeting.ys.push_back(x * m + q);
    return meeting;
}

const char* position_word(LinePosition position)
{
    switch (position) {
        case LinePosition::secant: return "secante";
        case LinePosition::tangent: return "tangente";
        case LinePosition::external: return "esterna";
    }
    return "";
}

} // namespace orvik
