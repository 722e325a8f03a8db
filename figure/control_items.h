#pragma once
#include "figure/area.h"
#include <qcustomplot.h>

namespace orvik {

// Pieces the figure's controls are drawn with, all inside a control's own area.

// A filled rectangle between two data points of the area, clipped to it.
QCPItemRect* add_box(Area* area, QPointF corner1, QPointF corner2, const QPen& pen, const QBrush& brush);

// The size of every text of a control at full size, in points.
constexpr double control_text_pt = 10;

// A 10-point text anchored at a fraction of the area (0, 0 top-left; 1, 1 bottom-right), not clipped.
QCPItemText* add_label_at_fraction(Area* area, QPointF fraction, Qt::Alignment alignment, const QString& text);

// A 10-point text anchored at a data point of the area, clipped to it.
QCPItemText* add_label_at_point(Area* area, QPointF point, Qt::Alignment alignment, const QString& text);

// Sets a control's text at `scale` times its full size, in whole pixels, never larger than in proportion.
void scale_text(QCPItemText* text, double scale);

// Where a text is drawn: the pixel rectangle of its lines, its padding left out.
QRect text_rect(const QCPItemText* text);

// A control's area: fixed view, no frame lines, ticks or grid.
void make_control_area(Area* area, double xl, double xr, double yb, double yt);

} // namespace orvik
