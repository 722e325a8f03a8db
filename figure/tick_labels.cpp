#include "figure/tick_labels.h"
#include <QRegion>
#include <algorithm>
#include <bit>

namespace orvik {
namespace {

// More distinct labels than any view shows at once; beyond it the store starts afresh.
constexpr int max_stored_labels = 2000;

} // namespace

TickLabels::TickLabels(QCPAxisRect* rect)
    : QCPLayerable(rect->parentPlot(), QStringLiteral("axes"), rect), rect_(rect)
{
}

void TickLabels::applyDefaultAntialiasingHint(QCPPainter* painter) const
{
    applyAntialiasingHint(painter, false, QCP::aeAxes);
}

// Stored by the tick's exact value (negative zero apart): writing the number out is the costly part.
const QStaticText& TickLabels::text_for(double tick, const QFont& font)
{
    if (font != font_ || texts_.size() > max_stored_labels) {
        texts_.clear();
        font_ = font;
    }
    const quint64 key = std::bit_cast<quint64>(tick);
    auto it = texts_.find(key);
    if (it == texts_.end()) {
        QStaticText text(parentPlot()->locale().toString(tick, 'g', 6));
        text.setTextFormat(Qt::PlainText);
        text.prepare(QTransform(), font);
        it = texts_.insert(key, text);
    }
    return *it;
}

void TickLabels::draw(QCPPainter* painter)
{
    QCPAxis* x_axis = rect_->axis(QCPAxis::atBottom);
    QCPAxis* y_axis = rect_->axis(QCPAxis::atLeft);
    const std::vector<Place> x_labels = places(x_axis);
    const std::vector<Place> y_labels = places(y_axis);
    draw_backings(painter, x_labels, QMargins(1, 0, 1, 0));
    draw_backings(painter, y_labels, QMargins(0, 1, 0, 1));
    draw_texts(painter, x_axis, x_labels);
    draw_texts(painter, y_axis, y_labels);
}

// The labels at the ends of an axis reach past the area's edge; there the area's background goes on
// under them, a pixel beyond their ends along the axis, so a label in a colour chosen for that
// background (white on black) reads whole. Across the axis the backing keeps to the label's box,
// which the arrowheads keep clear of.
void TickLabels::draw_backings(QCPPainter* painter, const std::vector<Place>& labels, QMargins along_axis) const
{
    const QBrush background = rect_->backgroundBrush();
    if (background.style() == Qt::NoBrush)
        return;
    const QRegion area(rect_->rect());
    for (const Place& p : labels)
        for (const QRect& part : QRegion(box_of(p).marginsAdded(along_axis)) - area)
            painter->fillRect(part, background);
}

void TickLabels::draw_texts(QCPPainter* painter, QCPAxis* axis, const std::vector<Place>& labels)
{
    if (labels.empty())
        return;
    painter->setFont(axis->tickLabelFont());
    painter->setPen(axis->tickLabelColor());
    for (const Place& p : labels)
        painter->drawStaticText(p.top_left, p.text);
}

QRect TickLabels::box_of(const Place& label)
{
    return QRectF(label.top_left, label.text.size()).toAlignedRect();
}

// A glyph may reach a little past its text's box (slanted or wide letters, antialiased edges).
QRect TickLabels::extent()
{
    QRect box;
    for (QCPAxis* axis : {rect_->axis(QCPAxis::atBottom), rect_->axis(QCPAxis::atLeft)}) {
        const int reach = axis->tickLabelFont().pixelSize() / 4 + 2;
        for (const Place& p : places(axis))
            box |= box_of(p).adjusted(-reach, -reach, reach, reach);
    }
    return box;
}

// Below the x axis line, centred on the tick; left of the y axis line, centred on the tick.
std::vector<TickLabels::Place> TickLabels::places(QCPAxis* axis)
{
    std::vector<Place> out;
    if (!axis->visible())
        return out;
    const QFont font = axis->tickLabelFont();
    const QRect r = rect_->rect();
    const int gap = std::max(0, axis->tickLengthOut()) + axis->tickLabelPadding();
    const bool horizontal = axis->orientation() == Qt::Horizontal;
    for (double tick : axis->tickVector()) {
        const QStaticText text = text_for(tick, font);
        const QSizeF size = text.size();
        const double at = axis->coordToPixel(tick);
        const QPointF top_left = horizontal
                                     ? QPointF(at - size.width() / 2, r.bottom() + axis->offset() + gap)
                                     : QPointF(r.left() - axis->offset() - gap - size.width(), at - size.height() / 2);
        out.push_back({QPointF(qRound(top_left.x()), qRound(top_left.y())), text});
    }
    return out;
}

} // namespace orvik
