#pragma once
// A line y = mx + q and the parabola y = ax² + bx + c: the resolving equation
// ax² + (b − m)x + (c − q) = 0, its Δ, where the line stands, where they meet, and the area of the
// parabolic segment a secant cuts off, |a|·(x₂ − x₁)³/6.
#include <gmpxx.h>

#include <vector>

#include "analysis/surd.h"

namespace orvik {

enum class LinePosition { secant, tangent, external };

struct LineMeeting {
    mpq_class b2, c2; // the resolving equation's b − m and c − q; its a is the parabola's
    mpq_class delta;  // (b − m)² − 4a(c − q)
    LinePosition position = LinePosition::external;
    std::vector<Surd> xs, ys; // the points met, by increasing abscissa: two, one or none
    Surd area;                // of the segment, when secant; else 0
};

// Needs a ≠ 0.
LineMeeting line_meeting(const mpq_class& a, const mpq_class& b, const mpq_class& c, const mpq_class& m,
                         const mpq_class& q);

// The Italian word for the position: "secante", "tangente", "esterna".
const char* position_word(LinePosition position);

} // namespace orvik
