/*
 * Works out which pixels each visible layerable of a plot may touch and which axis rect it belongs
 * to. drawings walks the layers bottom first, asks owner_of for the axis rect, and takes the
 * extent from the caller's known ones or else from extent_of, which picks a rule by the
 * layerable's kind. extent_of_area then joins the extents of one owner. Extents err on the large
 * side: one too small would leave stale pixels after a partial redraw, while one too large only
 * costs more drawing.
 */
#include "figure/figure_parts.h"
#include "figure/curve.h"
#include "figure/dotted_grid.h"
#include "figure/radio_marks.h"
#include "figure/tick_labels.h"
#include "figure/title_item.h"
#include <algorithm>
#include <cmath>

namespace orvik {
namespace {

// What the library clips a layerable to is its clip rectangle moved up by one pixel; both together
// bound what it draws.
QRect clipped_to(const QRect& r)
{
    return r.adjusted(0, -1, 0, 0);
}

QRect grown(const QRect& r, int by)
{
    return r.adjusted(-by, -by, by, by);
}

// Glyphs may reach a little past their text's box (slanted or wide letters, antialiased edges).
int glyph_reach(const QFont& font)
{
    // A font sized in points has a pixelSize of -1, which counts as 0 and leaves the fixed 2
    // pixels; a 16 pixel font gives 16 / 4 + 2 = 6.
    return std::max(font.pixelSize(), 0) / 4 + 2;
}

QRect text_box(const QCPItemText* text)
{
    // The four corners are taken one by one because a rotated text's box is not upright; the
    // bounding rectangle of the corners covers it at any angle.
    QPolygonF corners;
    for (const QCPItemAnchor* a : {text->topLeft, text->topRight, text->bottomRight, text->bottomLeft})
        corners << a->pixelPosition();
    // With a pen 1 wide and a 16 pixel font the box grows by 2 + 6 = 8 pixels on each side.
    const int pen = static_cast<int>(std::ceil(text->pen().widthF())) + 1;
    return grown(corners.boundingRect().toAlignedRect(), pen + glyph_reach(text->font()));
}

QRect axis_extent(const QCPAxis* axis)
{
    if (axis->tickLabels() || !axis->label().isEmpty())
        return axis->parentPlot()->viewport();   // the library's own labels: anywhere beside the axis
    const int ticks = std::max({axis->tickLengthIn(), axis->tickLengthOut(), axis->subTickLengthIn(),
                                axis->subTickLengthOut()});
    // Grown on all four sides, whichever side the axis is on: ticks of 5 and an offset of 10 give
    // 17 pixels.
    return grown(axis->axisRect()->rect(), ticks + std::max(0, axis->offset()) + 2);   // inward offsets stay inside
}

QRect item_extent(const QCPAbstractItem* item)
{
    if (item->clipToAxisRect() && item->clipAxisRect())
        return clipped_to(item->clipAxisRect()->rect());
    if (const auto* text = qobject_cast<const QCPItemText*>(item))
        return text_box(text);
    return item->parentPlot()->viewport();
}

QRect plottable_extent(const QCPAbstractPlottable* plottable)
{
    // A curve with a mark is bounded by a square around the mark alone, so this test must come
    // before the one for curves in general.
    if (const auto* curve = dynamic_cast<const Curve*>(plottable); curve && curve->mark() != Curve::Mark::none) {
        const QPointF centre = curve->mark_pixel();
        // A centre that is not finite has no pixel to convert to, so the extent is empty.
        if (!std::isfinite(centre.x()) || !std::isfinite(centre.y()))
            return {};
        const double reach = Curve::arrowhead_reach_px() + 1;
        return QRectF(centre - QPointF(reach, reach), centre + QPointF(reach, reach)).toAlignedRect();
    }
    if (const auto* curve = dynamic_cast<const Curve*>(plottable))
        return clipped_to(curve->clipping());
    const QCPAxis* key = plottable->keyAxis();
    return key ? clipped_to(key->axisRect()->rect()) : plottable->parentPlot()->viewport();
}

QCPAxisRect* rect_above(QCPLayerable* layerable)
{
    // The search starts at the layerable itself, so an axis rect is its own answer.
    for (QCPLayerable* l = layerable; l; l = l->parentLayerable())
        if (auto* rect = qobject_cast<QCPAxisRect*>(l))
            return rect;
    return nullptr;
}

// Conservative: a layerable of a kind not known here may draw anywhere.
QRect extent_of(QCPLayerable* l)
{
    if (const auto* rect = qobject_cast<QCPAxisRect*>(l))
        return rect->rect();
    if (auto* labels = qobject_cast<TickLabels*>(l))
        return labels->extent();
    if (const auto* title = qobject_cast<TitleItem*>(l))
        return title->text().isEmpty() ? QRect() : grown(title->box(), 1);
    if (qobject_cast<RadioMarks*>(l))
        return grown(rect_above(l)->rect(), 3);
    if (const auto* axis = qobject_cast<QCPAxis*>(l))
        return axis_extent(axis);
    if (qobject_cast<DottedGrid*>(l))
        return grown(rect_above(l)->rect(), 1);
    if (const auto* item = qobject_cast<QCPAbstractItem*>(l))
        return item_extent(item);
    if (const auto* plottable = qobject_cast<QCPAbstractPlottable*>(l))
        return plottable_extent(plottable);
    return l->parentPlot()->viewport();
}

QCPAxisRect* owner_of(QCPLayerable* l)
{
    if (qobject_cast<TitleItem*>(l))
        return nullptr;
    if (const auto* item = qobject_cast<QCPAbstractItem*>(l)) {
        if (item->clipToAxisRect())
            return item->clipAxisRect();
        // An item not clipped to an axis rect belongs to the one its first position refers to.
        const QList<QCPItemPosition*> positions = item->positions();
        return positions.isEmpty() ? nullptr : positions.first()->axisRect();
    }
    if (const auto* plottable = qobject_cast<QCPAbstractPlottable*>(l))
        return plottable->keyAxis() ? plottable->keyAxis()->axisRect() : nullptr;
    return rect_above(l);
}

} // namespace

std::vector<Drawing> drawings(const QCustomPlot& plot, const KnownExtent& known)
{
    std::vector<Drawing> all;
    for (int i = 0; i < plot.layerCount(); ++i) {
        for (QCPLayerable* l : plot.layer(i)->children()) {
            if (!l->realVisibility())
                continue;
            QCPAxisRect* owner = owner_of(l);
            const std::optional<QRect> before = known ? known(l, owner) : std::nullopt;
            // A known extent that is empty still counts as known and is not measured again.
            all.push_back({l, owner, before ? *before : extent_of(l)});
        }
    }
    return all;
}

QRect extent_of_area(const std::vector<Drawing>& all, const QCPAxisRect* owner)
{
    // Starts null, so an owner without drawings gives an empty rectangle; otherwise the result is
    // one bounding rectangle, including gaps between the drawings.
    QRect covered;
    for (const Drawing& d : all)
        if (d.owner == owner)
            covered |= d.extent;
    return covered;
}

} // namespace orvik
