/*
 * Builds a control's rectangles and texts as plot items of the area's figure, which owns them from
 * construction on. Boxes and point labels take data coordinates through place_at, while fraction
 * labels are tied to the axis rectangle and so ignore the view. Labels start at one shared font
 * size, which scale_text also works from.
 */
#include "figure/control_items.h"
#include "figure/figure.h"
#include "figure/in_area.h"
#include <algorithm>

namespace orvik {

QCPItemRect* add_box(Area* area, QPointF corner1, QPointF corner2, const QPen& pen, const QBrush& brush)
{
    auto* box = new QCPItemRect(area->figure());
    box->setClipAxisRect(axis_rect_of(*area));
    place_at(box->topLeft, *area, corner1);
    place_at(box->bottomRight, *area, corner2);
    box->setPen(pen);
    box->setBrush(brush);
    return box;
}

QCPItemText* add_label_at_fraction(Area* area, QPointF fraction, Qt::Alignment alignment, const QString& text)
{
    auto* label = new QCPItemText(area->figure());
    label->setClipToAxisRect(false);
    label->position->setAxisRect(axis_rect_of(*area));
    label->position->setType(QCPItemPosition::ptAxisRectRatio);
    label->position->setCoords(fraction);
    label->setPositionAlignment(alignment);
    label->setFont(font_from_points(control_text_pt));
    label->setText(text);
    return label;
}

QCPItemText* add_label_at_point(Area* area, QPointF point, Qt::Alignment alignment, const QString& text)
{
    auto* label = new QCPItemText(area->figure());
    label->setClipAxisRect(axis_rect_of(*area));
    place_at(label->position, *area, point);
    label->setPositionAlignment(alignment);
    label->setFont(font_from_points(control_text_pt));
    label->setText(text);
    return label;
}

void scale_text(QCPItemText* text, double scale)
{
    QFont font = font_from_points(control_text_pt);
    // Scaling starts from the full size, not the current font, so repeated calls do not add up. At
    // 0.8, 11 px gives 8.8, cut to 8; Qt needs at least 1.
    font.setPixelSize(std::max(1, static_cast<int>(font.pixelSize() * scale)));
    text->setFont(font);
}

QRect text_rect(const QCPItemText* text)
{
    const QMargins pad = text->padding();
    const QRectF box(text->topLeft->pixelPosition(), text->bottomRight->pixelPosition());
    // Rounds outward to whole pixels before the padding comes off.
    return box.toAlignedRect().marginsRemoved(pad);
}

void make_control_area(Area* area, double xl, double xr, double yb, double yt)
{
    area->set_view(xl, xr, yb, yt);
    area->hide_axes();
}

} // namespace orvik
