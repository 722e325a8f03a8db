#include "figure/tick_labels.h"
#include <QFontMetricsF>
#include <QRegion>
#include <algorithm>
#include <bit>
#include <cmath>

namespace orvik {
namespace {

// More distinct labels than any view shows at once; beyond it the store starts afresh.
constexpr int max_stored_labels = 2000;

// The room kept between a label and its neighbours or the controls.
int space_of(const QFont& font)
{
    return static_cast<int>(std::ceil(QFontMetricsF(font).horizontalAdvance(QLatin1Char(' '))));
}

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
    const std::vector<QRect> taken = ground_of_others();
    const std::vector<Place> x_labels = places(x_axis, taken);
    const std::vector<Place> y_labels = places(y_axis, taken);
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
    const std::vector<QRect> taken = ground_of_others();
    for (QCPAxis* axis : {rect_->axis(QCPAxis::atBottom), rect_->axis(QCPAxis::atLeft)}) {
        const int reach = axis->tickLabelFont().pixelSize() / 4 + 2;
        for (const Place& p : places(axis, taken))
            box |= box_of(p).adjusted(-reach, -reach, reach, reach);
    }
    return box;
}

// Each label centred on its tick (those of the x axis kept inside the area, see along_x_axis), beside
// the axis line (see set_across). A label that would cover another area of the figure or a text drawn
// beside one (a control: a slider, its value, a radio group), or come nearer to it than a space, is
// left out: a number over a control makes both unreadable.
std::vector<TickLabels::Place> TickLabels::places(QCPAxis* axis, const std::vector<QRect>& taken)
{
    std::vector<Place> out;
    if (!axis->visible())
        return out;
    const QFont font = axis->tickLabelFont();
    const int space = space_of(font);
    const bool horizontal = axis->orientation() == Qt::Horizontal;
    for (double tick : axis->tickVector()) {
        const QStaticText text = text_for(tick, font);
        const QSizeF size = text.size();
        const double at = axis->coordToPixel(tick);
        out.push_back({horizontal ? QPointF(along_x_axis(at, size.width()), 0) : QPointF(0, qRound(at - size.height() / 2)),
                       text});
    }
    if (horizontal)
        clear_the_ends(out, space);
    set_across(axis, out);
    std::erase_if(out, [&](const Place& p) {
        const QRect near = box_of(p).adjusted(-space, -space, space, space);
        return std::any_of(taken.begin(), taken.end(), [&](const QRect& t) { return t.intersects(near); });
    });
    return out;
}

// The left of a label of the x axis: centred on its tick, but never out across the area's left or
// right edge, beside which the controls stand in their columns.
double TickLabels::along_x_axis(double at, double width) const
{
    const QRect r = rect_->rect();
    return qRound(std::max<double>(r.left(), std::min(at - width / 2, r.left() + r.width() - width)));
}

// A label at an end of the x axis, set inward, may run into its neighbours; they go, as the end's
// label tells where the view ends. Labels in order of their ticks.
void TickLabels::clear_the_ends(std::vector<Place>& labels, int space)
{
    auto crowded = [&](const Place& a, const Place& b) { return box_of(a).right() + space >= box_of(b).left(); };
    while (labels.size() >= 3 && crowded(labels[labels.size() - 2], labels.back()))
        labels.erase(labels.end() - 2);
    while (labels.size() >= 3 && crowded(labels[0], labels[1]))
        labels.erase(labels.begin() + 1);
}

// Below the x axis line and left of the y axis line while the labels stay inside the area there; else,
// where the line runs along or near the area's bottom or left edge, on its other side, past the tick
// marks. So no label stands out across the area's edges into the room beside it, where the controls
// are; only the labels at the ends of the y axis reach half out above and below the area.
void TickLabels::set_across(QCPAxis* axis, std::vector<Place>& labels) const
{
    const QRect r = rect_->rect();
    const int outer_gap = std::max(0, axis->tickLengthOut()) + axis->tickLabelPadding();
    const int inner_gap = std::max(0, axis->tickLengthIn()) + axis->tickLabelPadding();
    if (axis->orientation() == Qt::Horizontal) {
        const int line = r.bottom() + axis->offset();
        double height = 0;
        for (const Place& p : labels)
            height = std::max(height, p.text.size().height());
        const bool below = line + outer_gap + height <= r.bottom() + 1;
        for (Place& p : labels)
            p.top_left.setY(below ? line + outer_gap : line - inner_gap - std::ceil(p.text.size().height()));
    } else {
        const int line = r.left() - axis->offset();
        double width = 0;
        for (const Place& p : labels)
            width = std::max(width, p.text.size().width());
        const bool left = line - outer_gap - width >= r.left();
        for (Place& p : labels)
            p.top_left.setX(left ? qRound(line - outer_gap - p.text.size().width()) : line + inner_gap);
    }
}

// The other areas of the figure, and the texts drawn beside them outside their areas.
std::vector<QRect> TickLabels::ground_of_others() const
{
    std::vector<QRect> taken;
    for (const QCPAxisRect* other : parentPlot()->axisRects())
        if (other != rect_ && other->realVisibility())
            taken.push_back(other->rect());
    for (int i = 0; i < parentPlot()->itemCount(); ++i) {
        const auto* text = qobject_cast<const QCPItemText*>(parentPlot()->item(i));
        if (!text || !text->realVisibility() || text->clipToAxisRect() || text->text().isEmpty())
            continue;
        const QCPAxisRect* owner = text->position->axisRect();
        if (owner && owner != rect_)
            taken.push_back(
                QRectF(text->topLeft->pixelPosition(), text->bottomRight->pixelPosition()).normalized().toAlignedRect());
    }
    return taken;
}

} // namespace orvik
