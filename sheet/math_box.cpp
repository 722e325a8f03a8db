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

namespace {

// What the painter's device shows, in the painter's units.
QRectF visible_part(const QPainter& painter)
{
    QRectF shown = painter.combinedTransform().inverted().mapRect(
        QRectF(0, 0, painter.device()->width(), painter.device()->height()));
    if (painter.hasClipping())
        shown = shown.intersected(painter.clipBoundingRect());
    return shown;
}

// The part of a long text starting at `left` that reaches the right edge of what is shown: a
// number of a hundred thousand digits is drawn as far as the page or the window shows it, not into
// the file or onto the screen beyond. Whole, when it ends before that edge.
QString shown_part(const QString& text, const QFont& font, double left, double right)
{
    const QFontMetricsF metrics(font);
    for (qsizetype length = TypeFace::long_text; length < text.size(); length *= 2)
        if (left + metrics.horizontalAdvance(text.left(length)) / TypeFace::fine > right)
            return text.left(length);
    return text;
}

} // namespace

void paint_box(QPainter& painter, const Box& box, QPointF origin)
{
    // Texts are drawn in the fine units their fonts are sized in, with the painter's state changed
    // only where the next item needs another font or colour: each change is written into a PDF.
    const QTransform points = painter.transform();
    QTransform fine = QTransform::fromScale(1 / TypeFace::fine, 1 / TypeFace::fine) * points;
    bool in_fine = false;
    const QRectF shown = visible_part(painter);
    for (const BoxItem& item : box.items) {
        if (item.kind == BoxItem::Kind::text) {
            const QPointF at = origin + item.at;
            const double size = item.font.pixelSize() / TypeFace::fine;
            if (at.x() > shown.right() || at.y() - size > shown.bottom() || at.y() + size < shown.top())
                continue;
            if (!in_fine) {
                painter.setTransform(fine);
                in_fine = true;
            }
            if (painter.font() != item.font)
                painter.setFont(item.font);
            if (painter.pen().color() != item.colour || painter.pen().style() != Qt::SolidLine)
                painter.setPen(item.colour);
            painter.drawText(at * TypeFace::fine, item.text.size() > TypeFace::long_text
                                                      ? shown_part(item.text, item.font, at.x(), shown.right())
                                                      : item.text);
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
