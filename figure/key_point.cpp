/*
 * Steps a data point with the arrow keys and paints it as a cross: a key press stores the new
 * point, has the cross's old and new places repainted, then emits it.
 */
#include "figure/key_point.h"

#include <QPainter>
#include <algorithm>

#include "figure/area.h"
#include "figure/figure.h"

namespace orvik {

namespace {

constexpr int cross_arm = 6;          // pixels each side of the point
const QColor cross_colour("#0050c8"); // the focus ring's, 7:1 on white

} // namespace

KeyPoint::KeyPoint(Figure* fig, Area* area) : QObject(fig), fig_(fig), area_(area)
{
}

QPointF KeyPoint::point() const
{
    const double left = area_->view_left(), right = area_->view_right();
    const double bottom = area_->view_bottom(), top = area_->view_top();
    if (!placed_)
        return {(left + right) / 2, (bottom + top) / 2};
    // The bounds are sorted, as std::clamp needs, since a reversed axis has left above right.
    return {std::clamp(point_.x(), std::min(left, right), std::max(left, right)),
            std::clamp(point_.y(), std::min(bottom, top), std::max(bottom, top))};
}

bool KeyPoint::press_key(int key)
{
    // The steps are signed: in a view from 10 to 0, dx is -0.5, so Right still heads for the right
    // edge.
    const double dx = (area_->view_right() - area_->view_left()) / 20;
    const double dy = (area_->view_top() - area_->view_bottom()) / 20;
    QPointF step;
    switch (key) {
        case Qt::Key_Left: step = {-dx, 0}; break;
        case Qt::Key_Right: step = {dx, 0}; break;
        case Qt::Key_Up: step = {0, dy}; break;
        case Qt::Key_Down: step = {0, -dy}; break;
        default: return false;
    }
    // Taken before the move, or the old cross could stay on the window.
    const QRect before = cross_rect();
    point_ = point() + step;
    // Must precede the next point(), which would otherwise return the middle and lose the step.
    placed_ = true;
    point_ = point(); // kept inside the view
    fig_->update(before.united(cross_rect()));
    emit moved(point_);
    return true;
}

QRect KeyPoint::cross_rect() const
{
    const QPoint at = area_->pixel_at(point().x(), point().y()).toPoint();
    // One pixel spare for the pen's width and the rounded centre.
    return QRect(at - QPoint(cross_arm + 1, cross_arm + 1), at + QPoint(cross_arm + 1, cross_arm + 1));
}

void KeyPoint::paint_on_window(QPainter& painter) const
{
    const QPointF at = area_->pixel_at(point().x(), point().y());
    painter.setPen(QPen(cross_colour, 2));
    painter.drawLine(at - QPointF(cross_arm, 0), at + QPointF(cross_arm, 0));
    painter.drawLine(at - QPointF(0, cross_arm), at + QPointF(0, cross_arm));
}

} // namespace orvik
