#pragma once
#include <QPointF>
#include <functional>
#include <optional>
#include <vector>

namespace orvik {

struct NearPoint {
    QPointF data;        // the point on the polyline, in data coordinates
    double distance_px;  // from the pointer, in pixels
};

// The point of the polyline through (xs, ys) nearest to `pointer`, measured in pixels through
// `to_pixel`; segments with a non-finite end are gaps. Nothing when no point is finite.
std::optional<NearPoint> nearest_point(const std::vector<double>& xs, const std::vector<double>& ys,
                                       QPointF pointer, const std::function<QPointF(double, double)>& to_pixel);

} // namespace orvik
