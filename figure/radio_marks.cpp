/*
 * Draws the circles of an option group as one layerable tied to the area's axis rectangle. Each
 * draw takes the row centres from the area's present place, while the circles themselves are
 * copied from two stored pictures, one marked and one not. Vector output paints the circles
 * directly instead, so they stay shapes and not pixels. mark only stores the index; the caller has
 * to ask for the redraw.
 */
#include "figure/radio_marks.h"
#include "figure/figure.h"
#include "figure/in_area.h"
#include <algorithm>
#include <cmath>

namespace orvik {
namespace {

const QColor mark_colour("blue");
const QColor circle_edge("black");

} // namespace

RadioMarks::RadioMarks(Area* area, int count)
    : QCPLayerable(area->figure(), QStringLiteral("main"), axis_rect_of(*area)), area_(area), count_(count)
{
}

double RadioMarks::row_y(int index, int count)
{
    // The rows leave count + 1 equal gaps: 3 rows are centred at 0.75, 0.5 and 0.25, the first on
    // top.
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

QRect RadioMarks::circle_rect(int index) const
{
    const double r = radius();
    // toAlignedRect rounds outwards, so pixels that the circle covers only in part are included.
    return QRectF(centre(index) - QPointF(r, r), QSizeF(2 * r, 2 * r)).toAlignedRect();
}

// As large as the rows and the area's width allow, never touching the neighbours.
double RadioMarks::radius() const
{
    QRect r = axis_rect_of(*area_)->rect();
    double row_height = r.height() / (count_ + 1.0);
    // Centres are one row height apart, so a radius of 0.3 of it leaves 0.4 free between circles.
    // In an area 100 wide and 120 high, 3 rows are 30 high and the radius is min(9, 10) = 9. In
    // very small areas the floor of 2 takes over.
    return std::max(2.0, std::min(0.3 * row_height, 0.1 * r.width()));
}

void RadioMarks::applyDefaultAntialiasingHint(QCPPainter* painter) const
{
    applyAntialiasingHint(painter, true, QCP::aeOther);
}

QColor RadioMarks::face() const
{
    QBrush background = axis_rect_of(*area_)->backgroundBrush();
    // An empty brush still reports a colour, black by default, so its style has to be checked
    // first.
    return background.style() == Qt::NoBrush ? QColor(Qt::white) : background.color();
}

void RadioMarks::paint_circle(QPainter* painter, QPointF c, double r, bool marked) const
{
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(QPen(circle_edge, 1));
    painter->setBrush(face());
    painter->drawEllipse(c, r, r);
    if (marked) {
        painter->setPen(Qt::NoPen);
        painter->setBrush(mark_colour);
        painter->drawEllipse(c, 0.6 * r, 0.6 * r);
    }
}

const QImage& RadioMarks::circle_picture(bool marked) const
{
    double r = radius();
    // Both pictures are remade together, so one radius and one face colour describe the pair. The
    // stored radius starts at 0 and radius() is at least 2, so the first call makes them.
    if (r != pictured_radius_ || face() != pictured_face_) {
        // The 3 extra pixels hold the outline and its soft edge: a radius of 9 gives a side of 21,
        // in which the outlined circle reaches from 1 to 20.
        int side = static_cast<int>(std::ceil(2 * r + 3));
        for (bool m : {false, true}) {
            QImage& picture = m ? marked_circle_ : circle_;
            picture = QImage(side, side, QImage::Format_ARGB32_Premultiplied);
            picture.fill(Qt::transparent);
            QPainter painter(&picture);
            paint_circle(&painter, QPointF(side / 2.0, side / 2.0), r, m);
        }
        pictured_radius_ = r;
        pictured_face_ = face();
    }
    return marked ? marked_circle_ : circle_;
}

void RadioMarks::draw(QCPPainter* painter)
{
    bool vector = painter->modes().testFlag(QCPPainter::pmVectorized);
    for (int i = 0; i < count_; ++i) {
        QPointF c = centre(i);
        if (vector) {
            paint_circle(painter, c, radius(), i == marked_);
            continue;
        }
        const QImage& picture = circle_picture(i == marked_);
        // A whole-number corner avoids a shift by part of a pixel, which would blur the edge:
        // centre 30.2 and side 21 give 19.7, rounded to 20.
        painter->drawImage(QPointF(std::round(c.x() - picture.width() / 2.0), std::round(c.y() - picture.height() / 2.0)),
                           picture);
    }
}

} // namespace orvik
