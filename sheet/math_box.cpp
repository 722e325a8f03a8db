#include "sheet/math_box.h"

#include <QPainter>
#include <algorithm>

#include "sheet/sheet_fonts.h"

namespace orvik {

void Box::append(const Box& other, double gap)
{
    place(other, QPointF(width + gap, 0));
    width += gap + other.width;
}

void Box::place(const Box& other, QPointF at)
{
    for (BoxItem item : other.items) {
        if (item.kind == BoxItem::Kind::stroke)
            item.path.translate(at);
        else
            item.at += at;
        items.push_back(std::move(item));
    }
    ascent = std::max(ascent, other.ascent - at.y());
    descent = std::max(descent, other.descent + at.y());
}

void Box::colour(const QColor& colour)
{
    for (BoxItem& item : items)
        item.colour = colour;
}

Box text_box(const TypeFace& face, const QString& text)
{
    Box box;
    box.width = face.width(text);
    box.ascent = face.ascent();
    box.descent = face.descent();
    if (!text.trimmed().isEmpty())
        box.items.push_back(BoxItem{BoxItem::Kind::text, QPointF(0, 0), text, face.font(), {}, 0, Qt::black});
    return box;
}

BoxItem stroke(const QPainterPath& path, double pen)
{
    return BoxItem{BoxItem::Kind::stroke, QPointF(0, 0), {}, {}, path, pen, Qt::black};
}

void paint_box(QPainter& painter, const Box& box, QPointF origin)
{
    // Texts are drawn in the fine units their fonts are sized in, with the painter's state changed
    // only where the next item needs another font or colour: each change is written into a PDF.
    const QTransform points = painter.transform();
    QTransform fine = QTransform::fromScale(1 / TypeFace::fine, 1 / TypeFace::fine) * points;
    bool in_fine = false;
    for (const BoxItem& item : box.items) {
        if (item.kind == BoxItem::Kind::text) {
            if (!in_fine) {
                painter.setTransform(fine);
                in_fine = true;
            }
            if (painter.font() != item.font)
                painter.setFont(item.font);
            if (painter.pen().color() != item.colour || painter.pen().style() != Qt::SolidLine)
                painter.setPen(item.colour);
            painter.drawText((origin + item.at) * TypeFace::fine, item.text);
        } else {
            if (in_fine) {
                painter.setTransform(points);
                in_fine = false;
            }
            QPen pen(item.colour, item.pen);
            pen.setCapStyle(Qt::FlatCap);
            pen.setJoinStyle(Qt::MiterJoin);
            painter.setPen(pen);
            painter.setBrush(Qt::NoBrush);
            painter.drawPath(item.path.translated(origin));
        }
    }
    painter.setTransform(points);
}

} // namespace orvik
