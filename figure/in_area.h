#pragma once
#include <QPointF>
#include <qcustomplot.h>

namespace orvik {

class Area;

// What the figure's own pieces (controls, notes, marks, the redraw) need of the library behind an
// area, to put their items in it. The rest of the program speaks of areas only.

// The library's axis rectangle that the area draws in.
QCPAxisRect* axis_rect_of(const Area& area);

// Puts `position` at a data point of the area: it follows the area's view and place.
void place_at(QCPItemPosition* position, const Area& area, QPointF point);

} // namespace orvik
