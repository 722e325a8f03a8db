#include "figure/control_ring.h"

#include "figure/area.h"
#include "figure/figure.h"

namespace orvik {

QRect KeyControl::ring_rect() const
{
    return area()->rect();
}

ControlRing::ControlRing(Figure* fig, std::vector<KeyControl*> order) : QObject(fig), fig_(fig), order_(std::move(order))
{
    connect(fig, &Figure::key_pressed, this, &ControlRing::on_key);
    connect(fig, &Figure::button_pressed, this, &ControlRing::on_press);
    // A new window shows where its keys are: on the first stop, until a click or a key moves them.
    if (!order_.empty()) {
        current_ = 0;
        show_ring();
    }
}

KeyControl* ControlRing::current() const
{
    return current_ < 0 ? nullptr : order_[static_cast<size_t>(current_)];
}

// Ctrl, Alt and Meta make a key the window's or the desktop's, as Ctrl+S is; Shift counts only for
// Shift+Tab, so Shift and an arrow move no control either.
void ControlRing::on_key(const FigureEvent& event)
{
    const bool back_tab = event.key_code == Qt::Key_Backtab;
    const Qt::KeyboardModifiers allowed = back_tab ? Qt::ShiftModifier | Qt::KeypadModifier : Qt::KeypadModifier;
    if (order_.empty() || (event.modifiers & ~allowed) != Qt::NoModifier)
        return;
    if (event.key_code == Qt::Key_Tab)
        go(1);
    else if (back_tab)
        go(-1);
    else if (current() && current()->press_key(event.key_code))
        show_ring();
}

// A click elsewhere than on a control leaves none for the arrows: they would move what was not clicked.
void ControlRing::on_press(const FigureEvent& event)
{
    fig_->set_focus_ring(nullptr);
    current_ = -1;
    for (size_t i = 0; i < order_.size(); ++i) {
        if (order_[i]->takes_clicks() && order_[i]->area() == event.area)
            current_ = static_cast<int>(i);
    }
}

// Round the controls: after the last comes the first again, before the first the last; the first
// Tab goes to the first control, the first Shift+Tab to the last.
void ControlRing::go(int steps)
{
    const int count = static_cast<int>(order_.size());
    if (current_ < 0)
        current_ = steps > 0 ? 0 : count - 1;
    else
        current_ = (current_ + steps + count) % count;
    show_ring();
}

void ControlRing::show_ring()
{
    fig_->set_focus_ring(order_[static_cast<size_t>(current_)]);
}

} // namespace orvik
