/*
 * Binds item positions to the axis rectangle behind an area.
 */
#include "figure/in_area.h"
#include "figure/area.h"

namespace orvik {

QCPAxisRect* axis_rect_of(const Area& area)
{
    return area.rect_;
}

void place_at(QCPItemPosition* position, const Area& area, QPointF point)
{
    QCPAxisRect* rect = axis_rect_of(area);
    position->setAxes(rect->axis(QCPAxis::atBottom), rect->axis(QCPAxis::atLeft));
    position->setAxisRect(rect);
    position->setType(QCPItemPosition::ptPlotCoords);
    // The coordinates come last because setType converts numbers already stored to keep the old
    // pixel position.
    position->setCoords(point);
}

} // namespace orvik
