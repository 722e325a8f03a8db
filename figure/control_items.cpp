#include "figure/control_items.h"
#include "figure/figure.h"

namespace orvik {
namespace {

QFont control_font()
{
    QFont font;
    font.setPixelSize(qRound(pt(10)));
    return font;
}

void place_at_point(QCPItemPosition* position, Area* area, QPointF point)
{
    QCPAxisRect* rect = area->axis_rect();
    position->setAxes(rect->axis(QCPAxis::atBottom), rect->axis(QCPAxis::atLeft));
    position->setAxisRect(rect);
    position->setType(QCPItemPosition::ptPlotCoords);
    position->setCoords(point);
}

} // namespace

QCPItemRect* add_box(Area* area, QPointF corner1, QPointF corner2, const QPen& pen, const QBrush& brush)
{
    auto* box = new QCPItemRect(area->figure());
    box->setClipAxisRect(area->axis_rect());
    place_at_point(box->topLeft, area, corner1);
    place_at_point(box->bottomRight, area, corner2);
    box->setPen(pen);
    box->setBrush(brush);
    return box;
}

QCPItemText* add_label_at_fraction(Area* area, QPointF fraction, Qt::Alignment alignment, const QString& text)
{
    auto* label = new QCPItemText(area->figure());
    label->setClipToAxisRect(false);
    label->position->setAxisRect(area->axis_rect());
    label->position->setType(QCPItemPosition::ptAxisRectRatio);
    label->position->setCoords(fraction);
    label->setPositionAlignment(alignment);
    label->setFont(control_font());
    label->setText(text);
    return label;
}

QCPItemText* add_label_at_point(Area* area, QPointF point, Qt::Alignment alignment, const QString& text)
{
    auto* label = new QCPItemText(area->figure());
    label->setClipAxisRect(area->axis_rect());
    place_at_point(label->position, area, point);
    label->setPositionAlignment(alignment);
    label->setFont(control_font());
    label->setText(text);
    return label;
}

void make_control_area(Area* area, double xl, double xr, double yb, double yt)
{
    area->set_view(xl, xr, yb, yt);
    area->hide_axes();
}

} // namespace orvik
