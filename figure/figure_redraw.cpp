// Redrawing the figure: whole, or only where some areas' drawings changed. One buffer holds the
// figure's picture as the library draws it; a partial redraw clears the changed rectangles of it and
// draws there, in the library's own order, every layerable that touches them, so the picture is the
// same as a whole replot's, pixel for pixel, at a fraction of the cost.
#include <QPaintEvent>
#include <algorithm>

#include "figure/area.h"
#include "figure/figure.h"
#include "figure/figure_buffer.h"
#include "figure/figure_parts.h"
#include "figure/in_area.h"

namespace orvik {

namespace {

// Rectangles that overlap become one, so no pixel is drawn twice.
std::vector<QRect> merged(std::vector<QRect> rects)
{
    for (bool merging = true; merging;) {
        merging = false;
        for (std::size_t i = 0; i < rects.size() && !merging; ++i)
            for (std::size_t j = i + 1; j < rects.size() && !merging; ++j)
                if (rects[i].intersects(rects[j])) {
                    rects[i] |= rects[j];
                    rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(j));
                    merging = true;
                }
    }
    return rects;
}

} // namespace

// Every layer draws into the one buffer (the library keeps the top layer in a buffer of its own,
// for a selection rectangle the figure never shows).
void Figure::use_own_buffer()
{
    for (int i = 0; i < layerCount(); ++i)
        layer(i)->setMode(QCPLayer::lmLogical);
    install_buffer();
    refresh_timer_.setSingleShot(true);
    refresh_timer_.setInterval(0);
    connect(&refresh_timer_, &QTimer::timeout, this, [this] { refresh(false); });
    connect(this, &QCustomPlot::beforeReplot, this, [this] { unpainted_ = QRegion(rect()); });
    connect(this, &QCustomPlot::afterReplot, this, &Figure::note_drawn);
}

void Figure::changed()
{
    note_change(nullptr, false);
}

void Figure::changed(Area* area)
{
    note_change(area, false);
}

void Figure::redraw()
{
    note_change(nullptr, true);
}

void Figure::redraw(Area* area)
{
    note_change(area, true);
}

// Every request to redraw, from the figure's users and its own pieces alike, comes through here: the
// change of one area (or, without one, of anything) is noted, and with `soon` the event loop is asked
// for a redraw.
void Figure::note_change(Area* area, bool soon)
{
    if (!area)
        whole_pending_ = true;
    else if (std::find(dirty_.begin(), dirty_.end(), area) == dirty_.end())
        dirty_.push_back(area);
    if (soon && !refresh_timer_.isActive())
        refresh_timer_.start();
}

void Figure::show_now()
{
    refresh(true);
    if (!unpainted_.isEmpty())
        repaint(unpainted_);
}

// A replot the library has queued for itself (at construction, for instance) draws everything too.
void Figure::refresh(bool now)
{
    refresh_timer_.stop();
    const RefreshPriority paint = now ? rpImmediateRefresh : rpRefreshHint;
    if (whole_pending_ || replot_queued()) {
        replot(paint);
        return;
    }
    if (!dirty_.empty() && !redraw_areas(now))
        replot(paint);
}

// Everything is on the buffer now: what each area covers is what it covered when last drawn.
void Figure::note_drawn()
{
    refresh_timer_.stop();
    whole_pending_ = false;
    dirty_.clear();
    drawn_.clear();
    const std::vector<Drawing> all = drawings(*this);
    for (const Area* a : areas_)
        drawn_[axis_rect_of(*a)] = extent_of_area(all, axis_rect_of(*a));
    note_extents(all);
}

void Figure::note_extents(const std::vector<Drawing>& all)
{
    extents_.clear();
    for (const Drawing& d : all)
        extents_[d.layerable] = d.extent;
}

bool Figure::can_redraw_parts() const
{
    const FigureBuffer* b = buffer();
    return b && !drawn_.empty() && viewport() == rect() && b->size() == viewport().size() &&
           b->devicePixelRatio() == devicePixelRatioF();
}

bool Figure::redraw_areas(bool now)
{
    if (!can_redraw_parts())
        return false;
    lay_out();
    const std::vector<Drawing> now_drawn =
        drawings(*this, [this](const QCPLayerable* l, const QCPAxisRect* owner) { return unchanged_extent(l, owner); });
    const std::vector<QRect> parts = parts_to_redraw(now_drawn);
    if (std::any_of(parts.begin(), parts.end(), [](const QRect& part) { return part.isEmpty(); }))
        return false;
    QRegion region;
    for (const QRect& part : parts) {
        redraw_part(part, now_drawn);
        region += part;
    }
    for (const Area* a : dirty_)
        drawn_[axis_rect_of(*a)] = extent_of_area(now_drawn, axis_rect_of(*a));
    note_extents(now_drawn);
    dirty_.clear();
    show_region(region, now);
    return true;
}

// Only the areas that changed can draw anything new: the rest is where it was.
std::optional<QRect> Figure::unchanged_extent(const QCPLayerable* l, const QCPAxisRect* owner) const
{
    const bool changed =
        std::any_of(dirty_.begin(), dirty_.end(), [&](const Area* a) { return axis_rect_of(*a) == owner; });
    const auto known = extents_.find(l);
    if (changed || known == extents_.end())
        return std::nullopt;
    return known->second;
}

std::vector<QRect> Figure::parts_to_redraw(const std::vector<Drawing>& now_drawn) const
{
    std::vector<QRect> parts;
    for (const Area* a : dirty_) {
        const auto before = drawn_.find(axis_rect_of(*a));
        QRect part = extent_of_area(now_drawn, axis_rect_of(*a));
        if (before != drawn_.end())
            part |= before->second;
        part &= rect();
        if (!part.isEmpty())
            parts.push_back(buffer()->aligned(part));
    }
    return merged(parts);
}

// Layerables away from the part are hidden while it is drawn: their drawing would not reach it, and
// some (texts laid out anew) cost more than the part itself. Areas' backgrounds stay, as hiding an
// area would hide everything drawn in it.
void Figure::redraw_part(const QRect& part, const std::vector<Drawing>& now_drawn)
{
    std::vector<QCPLayerable*> hidden;
    for (const Drawing& d : now_drawn) {
        if (!d.extent.intersects(part) && !qobject_cast<QCPAxisRect*>(d.layerable)) {
            d.layerable->setVisible(false);
            hidden.push_back(d.layerable);
        }
    }
    QImage pixels = buffer()->cleared_part(part);
    {
        QCPPainter painter(&pixels);
        draw_hairlines_one_figure_pixel(painter, pixels.devicePixelRatio());
        painter.translate(-part.topLeft());
        draw_in_layout(painter);
    }
    for (QCPLayerable* l : hidden)
        l->setVisible(true);
}

// Opaque widgets laid over the figure (its labels) hide what lies under them: those pixels change in
// the buffer, but the window need not repaint them, nor the labels over them.
QRegion Figure::uncovered(QRegion region) const
{
    const QWidget* window = parentWidget();
    if (!window)
        return region;
    const QObjectList& siblings = window->children();
    for (auto it = siblings.rbegin(); it != siblings.rend() && *it != this; ++it) {
        const auto* w = qobject_cast<const QWidget*>(*it);
        if (w && w->isVisible() && w->autoFillBackground() && w->palette().window().isOpaque())
            region -= w->geometry().translated(-pos());
    }
    return region;
}

void Figure::show_region(QRegion region, bool now)
{
    region = uncovered(region);
    unpainted_ += region;
    if (now)
        repaint(region);
    else
        update(region);
}

// The library draws its whole buffer at every resize. A figure of a window kept off the screen is
// never shown from that buffer: each file made of it draws it anew, so the drawing waits until the
// figure is shown, as a change does.
void Figure::resizeEvent(QResizeEvent* event)
{
    if (!window()->testAttribute(Qt::WA_DontShowOnScreen)) {
        QCustomPlot::resizeEvent(event);
        return;
    }
    setViewport(rect());
    changed();
}

void Figure::paintEvent(QPaintEvent* event)
{
    QCustomPlot::paintEvent(event);
    unpainted_ -= event->region();
    paint_focus_ring();
}

} // namespace orvik
