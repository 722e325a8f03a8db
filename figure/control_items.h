#pragma once
#include "figure/area.h"
#include <qcustomplot.h>

namespace orvik {

// Pieces the figure's controls are drawn with, all inside a control's own area.

// A filled rectangle between two data points of the area, clipped to it.
QCPItemRect* add_box(Area* area, QPointF corner1, QPointF corner2, const QPen& pen, const QBrush& brush);

// A 10-point text anchored at a fraction of the area (0, 0 top-left; 1, 1 bottom-right), not clipped.
QCPItemText* add_label_at_fraction(Area* area, QPointF fraction, Qt::Alignment alignment, const QString& text);

// A 10-point text anchored at a data point of the area, clipped to it.
QCPItemText* add_label_at_point(Area* area, QPointF point, Qt::Alignment alignment, const QString& text);

// A control's area: fixed view, no frame lines, ticks or grid.
void make_control_area(Area* area, double xl, double xr, double yb, double yt);

} // namespace orvik
