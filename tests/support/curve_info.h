#pragma once
// What a test reads back from a curve, as plain values to compare.
#include <QString>
#include <vector>

#include "figure/curve.h"

namespace orvik {

struct CurveInfo {
    QString colour; // exactly the text that was given ("#f0f", "green")
    double width_pt = 0;
    bool dashed = false;
    double opacity = 1;
    std::vector<double> xs, ys;
    std::size_t samples() const { return xs.size(); }
};

inline CurveInfo describe(const Curve* curve)
{
    CurveInfo info;
    info.colour = curve->style().colour;
    info.width_pt = curve->style().width_pt;
    info.dashed = curve->style().dashed;
    info.opacity = curve->style().opacity;
    info.xs = curve->xs();
    info.ys = curve->ys();
    return info;
}

} // namespace orvik
