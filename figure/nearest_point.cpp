/*
 * Finds the point of a polyline nearest to the pointer by trying each usable vertex and segment in
 * turn and keeping the best. Nearness is judged in pixels, as the user sees it, while the answer
 * is carried along in data coordinates.
 */
#include "figure/nearest_point.h"
#include <algorithm>
#include <cmath>

namespace orvik {
namespace {

bool finite(QPointF p)
{
    return std::isfinite(p.x()) && std::isfinite(p.y());
}

// Where along the segment a to b (0 at a, 1 at b) the pixel point p is nearest.
double along_segment(QPointF a, QPointF b, QPointF p)
{
    QPointF d = b - a;
    double length2 = QPointF::dotProduct(d, d);
    // Both ends on the same pixel would mean dividing by zero. Written as a negation, the test
    // also catches NaN.
    if (!(length2 > 0))
        return 0;
    return std::clamp(QPointF::dotProduct(p - a, d) / length2, 0.0, 1.0);
}

} // namespace

std::optional<NearPoint> nearest_point(const std::vector<double>& xs, const std::vector<double>& ys,
                                       QPointF pointer, const std::function<QPointF(double, double)>& to_pixel)
{
    std::optional<NearPoint> best;
    auto consider = [&](QPointF data, QPointF pixel) {
        double distance = std::hypot(pixel.x() - pointer.x(), pixel.y() - pointer.y());
        // The strict comparison keeps the first of equally near points.
        if (std::isfinite(distance) && (!best || distance < best->distance_px))
            best = NearPoint{data, distance};
    };
    std::size_t n = std::min(xs.size(), ys.size());
    for (std::size_t i = 0; i < n; ++i) {
        QPointF a(xs[i], ys[i]);
        QPointF pa = to_pixel(a.x(), a.y());
        if (!finite(a) || !finite(pa))
            continue;
        // The vertex is tried by itself so that a lone point between two gaps can still be found.
        consider(a, pa);
        if (i + 1 >= n)
            continue;
        QPointF b(xs[i + 1], ys[i + 1]);
        QPointF pb = to_pixel(b.x(), b.y());
        if (!finite(b) || !finite(pb))
            continue;
        double t = along_segment(pa, pb, pointer);
        // The share t, found in pixels, is applied to the data as well: t = 0.25 is a quarter of
        // the way from a to b in both. The two agree exactly when to_pixel is linear.
        consider(a + t * (b - a), pa + t * (pb - pa));
    }
    return best;
}

} // namespace orvik
