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
        QString number = parentPlot()->locale().toString(tick, 'g', 6);
        if (true_minus_)
            number.replace(u'-', u'\u2212');
        QStaticText text(number);
        text.setTextFormat(Qt::PlainText);
        text.prepare(QTransform(), font);
        it = texts_.insert(key, text);
    }
    return *it;
}

void TickLabels::set_true_minus()
{
    true_minus_ = true;
    texts_.clear();
}

void TickLabels::draw(QCPPainter* painter)
{
    const Labels shown = labels();
    draw_backings(painter, shown.x, QMargins(1, 0, 1, 0));
    draw_backings(painter, shown.y, QMargins(0, 1, 0, 1));
    draw_texts(painter, rect_->axis(QCPAxis::atBottom), shown.x);
    draw_texts(painter, rect_->axis(QCPAxis::atLeft), shown.y);
}

// Where the axes cross, or where the x axis runs along the area's bottom, a number of one axis may
// fall on a number of the other: the y axis keeps its numbers, which stand in their regular column.
TickLabels::Labels TickLabels::labels()
{
    const std::vector<QRect> taken = ground_of_others();
    Labels out{places(rect_->axis(QCPAxis::atBottom), taken), places(rect_->axis(QCPAxis::atLeft), taken)};
    clear_of(out.x, out.y);
    return out;
}

TickBoxes TickLabels::boxes()
{
    TickBoxes out;
    const Labels shown = labels();
    for (const Place& p : shown.x)
        out.x.push_back(box_of(p));
    for (const Place& p : shown.y)
        out.y.push_back(box_of(p));
    return out;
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
    const Labels shown = labels();
    for (const auto& [axis, placed] : {std::pair{rect_->axis(QCPAxis::atBottom), &shown.x},
                                      std::pair{rect_->axis(QCPAxis::atLeft), &shown.y}}) {
        const int reach = axis->tickLabelFont().pixelSize() / 4 + 2;
        for (const Place& p : *placed)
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
        out.push_back({tick,
                       horizontal ? QPointF(along_x_axis(at, size.width()), 0) : QPointF(0, qRound(at - size.height() / 2)),
                       text});
    }
    if (horizontal)
        clear_the_ends(out, space);
    thin_out(out, horizontal, space);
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

namespace {

// The steps at which labels are kept when every unit's label would crowd its neighbours: every 2nd,
// 5th, 10th, 20th unit and so on, so that the numbers still read as a plain count.
double next_step(double step)
{
    const double decade = std::pow(10.0, std::floor(std::log10(step) + 1e-9));
    const double first = step / decade;
    return (first < 1.5 ? 2 : first < 3.5 ? 5 : 10) * decade;
}

// The pixels between two spans of one line, negative where they overlap.
int gap_between(int first_begin, int first_end, int second_begin, int second_end)
{
    return std::max(first_begin, second_begin) - std::min(first_end, second_end) - 1;
}

bool multiple_of(double tick, double step)
{
    const double q = tick / step;
    return std::isfinite(q) && q == std::floor(q);
}

} // namespace

// Labels so near that they would touch or cover each other leave room: only those at multiples of
// the smallest step that keeps a space between every two stay. Labels in order of their ticks.
void TickLabels::thin_out(std::vector<Place>& labels, bool horizontal, int space)
{
    auto crowded = [&](const Place& a, const Place& b) {
        const QRect first = box_of(a), second = box_of(b);
        const int gap = horizontal ? gap_between(first.left(), first.right(), second.left(), second.right())
                                   : gap_between(first.top(), first.bottom(), second.top(), second.bottom());
        return gap < space;
    };
    auto any_crowded = [&](const std::vector<Place>& kept) {
        for (std::size_t i = 1; i < kept.size(); ++i)
            if (crowded(kept[i - 1], kept[i]))
                return true;
        return false;
    };
    if (!any_crowded(labels))
        return;
    const double span = labels.empty() ? 0 : std::abs(labels.back().tick - labels.front().tick);
    for (double step = 2; step <= span; step = next_step(step)) {
        std::vector<Place> kept;
        std::copy_if(labels.begin(), labels.end(), std::back_inserter(kept),
                     [&](const Place& p) { return multiple_of(p.tick, step); });
        if (!any_crowded(kept)) {
            labels = std::move(kept);
            return;
        }
    }
    // Not even two labels fit apart: the one nearest zero stays.
    if (labels.size() > 1) {
        auto nearest = std::min_element(labels.begin(), labels.end(),
                                        [](const Place& a, const Place& b) { return std::abs(a.tick) < std::abs(b.tick); });
        labels = {*nearest};
    }
}

// Numbers of the other axis take the room first: a label that would touch one of them goes.
void TickLabels::clear_of(std::vector<Place>& labels, const std::vector<Place>& others)
{
    std::erase_if(labels, [&](const Place& p) {
        const QRect near = box_of(p).adjusted(-1, -1, 1, 1);
        return std::any_of(others.begin(), others.end(), [&](const Place& o) { return box_of(o).intersects(near); });
    });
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
