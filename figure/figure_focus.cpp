// The figure's keyboard focus as the window shows it: a ring around the control the keys move.
#include "figure/area.h"
#include "figure/figure.h"
#include "figure/key_control.h"

#include <QPainter>

namespace orvik {

namespace {

// Clear of the control's own frame, and 7:1 on the white around it.
const QColor ring_colour("#0050c8");
constexpr int ring_gap = 2;
constexpr int ring_width = 2;

} // namespace

QRect Figure::focus_ring_rect() const
{
    if (!focus_control_)
        return {};
    const int out = ring_gap + ring_width;
    return focus_control_->ring_rect().adjusted(-out, -out, out, out);
}

const Area* Figure::focus_ring() const
{
    return focus_control_ ? focus_control_->area() : nullptr;
}

void Figure::set_focus_ring(const KeyControl* control)
{
    if (control == focus_control_)
        return;
    // What a control shows on the window lies inside its ring.
    update(focus_ring_rect());
    focus_control_ = control;
    update(focus_ring_rect());
    emit focus_ring_moved();
}

// Drawn after the buffer's pixels are on the window, clipped to what the paint covers; the ring is
// never in the buffer, so whatever redraws the figure's pixels there takes it away or draws it again.
void Figure::paint_focus_ring()
{
    if (!focus_control_ || !hasFocus())
        return;
    QPainter painter(this);
    QPen pen(ring_colour, ring_width);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    const qreal half = ring_width / 2.0;
    painter.drawRect(QRectF(focus_ring_rect()).adjusted(half, half, -half, -half));
    focus_control_->paint_on_window(painter);
}

void Figure::focusInEvent(QFocusEvent* event)
{
    QCustomPlot::focusInEvent(event);
    update(focus_ring_rect());
}

void Figure::focusOutEvent(QFocusEvent* event)
{
    QCustomPlot::focusOutEvent(event);
    update(focus_ring_rect());
}

bool Figure::focusNextPrevChild(bool)
{
    return false;
}

} // namespace orvik
