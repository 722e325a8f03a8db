/*
 * Paints a column of option circles as one item on the plot's "main" layer. Centres and radius are
 * worked out from the area at each draw, so nothing here needs updating after a resize. Marking
 * only stores an index, which the next draw reads.
 */
#include "plot/radio_marks.h"
#include "plot/figure.h"
#include <algorithm>

namespace orvik {
namespace {

const QColor mark_colour("blue");
const QColor circle_edge("black");

} // namespace

RadioMarks::RadioMarks(Area* area, int count)
    : QCPLayerable(area->figure(), QStringLiteral("main"), area->axis_rect()), area_(area), count_(count)
{
}

double RadioMarks::row_y(int index, int count)
{
    // Leaves equal gaps at both ends: three rows lie at 0.75, 0.5 and 0.25.
    return 1.0 - (index + 1.0) / (count + 1.0);
}

void RadioMarks::mark(int index)
{
    marked_ = index;
}

QPointF RadioMarks::centre(int index) const
{
    return area_->pixel_at(circle_x, row_y(index, count_));
}

// As large as the rows and the area's width allow, never touching the neighbours.
double RadioMarks::radius() const
{
    QRect r = area_->axis_rect()->rect();
    double row_height = r.height() / (count_ + 1.0);
    // Three rows in 100 x 80 pixels are 20 high each, giving min(6, 10) = 6.
    return std::max(2.0, std::min(0.3 * row_height, 0.1 * r.width()));
}

void RadioMarks::applyDefaultAntialiasingHint(QCPPainter* painter) const
{
    applyAntialiasingHint(painter, true, QCP::aeOther);
}

void RadioMarks::draw(QCPPainter* painter)
{
    double r = radius();
    QBrush face = area_->axis_rect()->backgroundBrush();
    for (int i = 0; i < count_; ++i) {
        QPointF c = centre(i);
        painter->setPen(QPen(circle_edge, 1));
        // Without a background brush the circle would stay unfilled, so white stands in.
        painter->setBrush(face.style() == Qt::NoBrush ? QBrush(Qt::white) : face);
        painter->drawEllipse(c, r, r);
        if (i == marked_) {
            painter->setPen(Qt::NoPen);
            painter->setBrush(mark_colour);
            painter->drawEllipse(c, 0.6 * r, 0.6 * r);
        }
    }
}

} // namespace orvik
