/*
 * Paints the number labels of an axis rect's bottom and left axes from stored text layouts. A
 * replot calls draw, which hands both axes to draw_axis; that gets each tick's layout from
 * text_for and places it beside the axis line.
 */
#include "plot/tick_labels.h"
#include <algorithm>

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

const QStaticText& TickLabels::text_for(double tick, const QFont& font)
{
    // A layout fits one font only, so two axes with different fonts would empty the store at each
    // switch. The size is tested before inserting, so 2001 entries can stand.
    if (font != font_ || texts_.size() > max_stored_labels) {
        texts_.clear();
        font_ = font;
    }
    // Six significant digits: 0.30000000000000004 becomes 0.3 and finds the layout already stored
    // for 0.3.
    QString label = mParentPlot->locale().toString(tick, 'g', 6);
    auto it = texts_.find(label);
    if (it == texts_.end()) {
        QStaticText text(label);
        text.setTextFormat(Qt::PlainText);
        text.prepare(QTransform(), font);
        it = texts_.insert(label, text);
    }
    // The reference holds only until the next call, which may insert or clear; draw_axis paints
    // before asking again.
    return *it;
}

void TickLabels::draw(QCPPainter* painter)
{
    draw_axis(painter, rect_->axis(QCPAxis::atBottom));
    draw_axis(painter, rect_->axis(QCPAxis::atLeft));
}

// Below the x axis line, centred on the tick; left of the y axis line, centred on the tick.
void TickLabels::draw_axis(QCPPainter* painter, QCPAxis* axis)
{
    if (!axis->visible())
        return;
    QFont font = axis->tickLabelFont();
    painter->setFont(font);
    painter->setPen(axis->tickLabelColor());
    QRect r = rect_->rect();
    // A negative outward tick length counts as 0, leaving the padding alone.
    int gap = std::max(0, axis->tickLengthOut()) + axis->tickLabelPadding();
    bool horizontal = axis->orientation() == Qt::Horizontal;
    for (double tick : axis->tickVector()) {
        const QStaticText& text = text_for(tick, font);
        QSizeF size = text.size();
        double at = axis->coordToPixel(tick);
        QPointF top_left = horizontal
                               ? QPointF(at - size.width() / 2, r.bottom() + axis->offset() + gap)
                               : QPointF(r.left() - axis->offset() - gap - size.width(), at - size.height() / 2);
        // Whole pixels: a label 21 wide centred on 100 would start at 89.5 and is drawn at 90.
        painter->drawStaticText(QPointF(qRound(top_left.x()), qRound(top_left.y())), text);
    }
}

} // namespace orvik
