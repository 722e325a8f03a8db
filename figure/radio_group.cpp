/*
 * Builds a column of options in an area of the figure and turns left clicks and keys into a choice
 * among them. Clicks, found by their height in the area, and keys both end in choose(), which
 * moves the mark, redraws the area and emits clicked. One index serves options_, texts_ and the
 * rows of marks_, so the three must keep the same order.
 */
#include "figure/radio_group.h"
#include "figure/control_items.h"
#include "figure/radio_marks.h"
#include <algorithm>
#include <cmath>

namespace orvik {

RadioGroup::RadioGroup(Figure* fig, Rect r, const QStringList& options, const QString& background)
    : QObject(fig), fig_(fig), area_(fig->add_area(r)), options_(options)
{
    make_control_area(area_, 0, 1, 0, 1);
    area_->set_background(background);
    int count = static_cast<int>(options_.size());
    marks_ = new RadioMarks(area_, count);
    for (int i = 0; i < count; ++i)
        texts_.push_back(add_label_at_point(area_, {RadioMarks::text_x, RadioMarks::row_y(i, count)},
                                            Qt::AlignLeft | Qt::AlignVCenter, options_[i]));
    connect(fig, &Figure::button_pressed, this, &RadioGroup::on_press);
}

QString RadioGroup::marked() const
{
    // An index outside the list, as in a group without options, gives an empty string.
    return options_.value(marks_->marked());
}

QPointF RadioGroup::pixel_for(const QString& option) const
{
    int index = static_cast<int>(options_.indexOf(option));
    return index < 0 ? QPointF() : marks_->centre(index);
}

void RadioGroup::set_text_scale(double scale)
{
    for (QCPItemText* text : texts_)
        scale_text(text, scale);
    fig_->redraw();   // set as the window is resized, which draws everything anyway
}

QRect RadioGroup::option_rect(const QString& option) const
{
    int index = static_cast<int>(options_.indexOf(option));
    if (index < 0)
        return {};
    return marks_->circle_rect(index) | text_rect(texts_[index]);
}

// Rows split the area evenly, so a click anywhere on a row picks its option.
int RadioGroup::option_at(QPointF pixel) const
{
    if (options_.isEmpty() || !area_->contains(pixel))
        return -1;
    int count = static_cast<int>(options_.size());
    double y = area_->data_at(pixel).y();
    // Row i is taken to lie at y = 1 - (i + 1) / (count + 1). With three options, y = 0.5 gives
    // 0.5 * 4 - 1 = 1, the middle one; y = 1 gives -1 and y = 0 gives 3, which the clamp brings to
    // 0 and 2.
    int index = static_cast<int>(std::lround((1.0 - y) * (count + 1.0) - 1.0));
    return std::clamp(index, 0, count - 1);
}

void RadioGroup::on_press(const FigureEvent& event)
{
    if (event.button != Qt::LeftButton)
        return;
    int index = option_at(event.pixel);
    if (index < 0)
        return;
    choose(options_[index]);
}

// The arrows stop at the first and the last option, as they do in a desktop's radio groups.
bool RadioGroup::press_key(int key)
{
    const int last = static_cast<int>(options_.size()) - 1;
    const int marked = marks_->marked();
    int chosen = marked;
    switch (key) {
    case Qt::Key_Up:
    case Qt::Key_Left:
        chosen = std::max(marked - 1, 0);
        break;
    case Qt::Key_Down:
    case Qt::Key_Right:
        chosen = std::min(marked + 1, last);
        break;
    case Qt::Key_Space:
        choose(options_.value(marked));
        return true;
    default:
        return false;
    }
    // At either end nothing is emitted, yet the key still counts as handled.
    if (chosen != marked)
        choose(options_.value(chosen));
    return true;
}

void RadioGroup::choose(const QString& option)
{
    const int index = static_cast<int>(options_.indexOf(option));
    if (index < 0)
        return;
    // Marked before the signal, so a slot calling marked() reads the new option.
    marks_->mark(index);
    fig_->redraw(area_);
    emit clicked(option);
}

} // namespace orvik
