#pragma once
// A line and the parabola y = ax² + bx + c: where the line y = mx + q meets it, and the tangent of
// a given slope. Exact, from the rationals typed.
#include <gmpxx.h>

#include <string>
#include <vector>

#include "analysis/surd.h"

namespace orvik {

enum class LinePosition { secant, tangent, external };

// "secante", "tangente", "esterna".
std::string position_name(LinePosition position);

struct SurdPoint {
    Surd x, y;
};

// The line y = mx + q against the parabola. The resolving equation, from the system of the two,
// is ax² + (b − m)x + (c − q) = 0, and its Δ tells the position.
struct LineMeeting {
    mpq_class a, b, c, m, q;
    mpq_class delta; // (b − m)² − 4a(c − q)
    LinePosition position = LinePosition::external;
    std::vector<SurdPoint> points; // where they meet, left to right: two, one or none
    // For a secant, the segment between the line and the parabola: the third vertex V' of its
    // inscribed triangle, where the tangent is parallel to the line (x = (m − b)/2a, halfway between
    // the two points), the triangle's area, and the segment's, 4/3 of the triangle's.
    mpq_class apex_x, apex_y;
    Surd triangle, area;
};

LineMeeting line_meeting(const mpq_class& a, const mpq_class& b, const mpq_class& c, const mpq_class& m,
                         const mpq_class& q);

// The tangent of slope m: y = mx + q, touching at (x0 ; y0), x0 = (m − b)/2a.
struct SlopeTangent {
    mpq_class m, x0, y0, q;
};

SlopeTangent slope_tangent(const mpq_class& a, const mpq_class& b, const mpq_class& c, const mpq_class& m);

} // namespace orvik
