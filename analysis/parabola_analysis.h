#pragma once
#include <optional>

#include "analysis/coefficient_set.h"
#include "analysis/exact_analysis.h"

namespace orvik {

// Everything computed from one CoefficientSet: exact in `exact`, for what the title and the worked
// solution state, and as the nearest doubles of those exact values for drawing. The tangent fields
// are meaningful only when their guard holds: coef.Xo1 / coef.Xo2 present for the To1 / To2
// values, has_tp1 / has_tp2 for the point tangents. In `coef` (and in `exact`) a non-finite
// optional value, and an abscissa whose tangent overflows a double, have already been dropped
// (count as absent), so every caller tests presence on the analysis' own copy.
struct ParabolaAnalysis {
    CoefficientSet coef;
    ExactAnalysis exact;
    double delta = 0, vx = 0, vy = 0, fy = 0, yd = 0;
    double y2_01 = 0, m1 = 0, q1 = 0;
    double y2_02 = 0, m2 = 0, q2 = 0;
    bool has_tp1 = false;
    double mm1 = 0, mm2 = 0, qq1 = 0, qq2 = 0;
    bool has_tp2 = false;
    double mm12 = 0, mm22 = 0, qq12 = 0, qq22 = 0;

    double parabola_at(double x) const;
    double to1_at(double x) const;
    double to2_at(double x) const;
    double tp1_1_at(double x) const;
    double tp1_2_at(double x) const;
    double tp2_1_at(double x) const;
    double tp2_2_at(double x) const;
};

// nullopt: refused (a = 0, a, b or c not finite, or a vertex, focus or directrix that overflows).
// An abscissa or point whose tangent numbers overflow counts as not given.
std::optional<ParabolaAnalysis> analyse(const CoefficientSet&);

} // namespace orvik
