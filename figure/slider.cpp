#include "figure/slider.h"
#include "analysis/number_text.h"
#include "figure/control_items.h"
#include <algorithm>
#include <cmath>

namespace orvik {
namespace {

// Values kept to nine decimals, far finer than a pixel or the value text: a drag to the pixel of 1.2
// and a step to 1.2 give the same 1.2, where the last bits of a double would part them.
double on_grain(double value)
{
    constexpr double grain = 1e9;
    return std::round(value * grain) / grain;
}

const QColor track_colour("#e8e8e8");
// Dark enough to stand out 3:1 from the white around the track, which alone is barely lighter.
const QColor frame_colour("#767676");
// The frame lies on the track's edge and the track's clipping keeps only its inner half: twice the
// width, drawn sharp, shows one whole pixel on every edge, the right and bottom ones included.
constexpr double frame_width_px = 2;
constexpr double value_gap_pt = 4;   // between the slider and its value

} // namespace

Slider::Slider(Figure* fig, Rect r, Qt::Orientation o, double min, double max, double start,
               const QString& bar_colour)
    : QObject(fig), fig_(fig), area_(fig->add_area(r)), orientation_(o), min_(min), max_(max),
      value_(std::clamp(start, min, max)), step_((max - min) / 100), page_((max - min) / 10)
{
    bool horizontal = o == Qt::Horizontal;
    if (horizontal)
        make_control_area(area_, min, max, 0, 1);
    else
        make_control_area(area_, 0, 1, min, max);
    area_->set_background(track_colour.name());
    QPointF far_corner = horizontal ? QPointF(max, 0) : QPointF(1, min);
    QPointF near_corner = horizontal ? QPointF(min, 1) : QPointF(0, max);
    add_box(area_, near_corner, far_corner, QPen(frame_colour, frame_width_px), Qt::NoBrush)->setAntialiased(false);
    bar_ = add_box(area_, QPointF(), QPointF(), Qt::NoPen, QBrush(QColor(bar_colour)));
    value_text_ = horizontal ? add_label_at_fraction(area_, {1.0, 0.5}, Qt::AlignLeft | Qt::AlignVCenter, {})
                             : add_label_at_fraction(area_, {0.5, 1.0}, Qt::AlignTop | Qt::AlignHCenter, {});
    size_value_text(1);
    show_value();
    connect(fig, &Figure::button_pressed, this, &Slider::on_press);
    connect(fig, &Figure::drag_motion, this, &Slider::on_move);
    connect(fig, &Figure::button_released, this, &Slider::on_release);
}

QPointF Slider::pixel_for(double value) const
{
    return orientation_ == Qt::Horizontal ? area_->pixel_at(value, 0.5) : area_->pixel_at(0.5, value);
}

QString Slider::value_text() const
{
    return value_text_->text();
}

void Slider::set_text_scale(double scale)
{
    size_value_text(scale);
    fig_->redraw();   // set as the window is resized, which draws everything anyway
}

void Slider::size_value_text(double scale)
{
    scale_text(value_text_, scale);
    // The gap shrinks with the text and is put on the side that faces the bar: left of the text
    // for a horizontal slider, above it for a vertical one.
    int gap = qRound(pt(value_gap_pt) * scale);
    value_text_->setPadding(orientation_ == Qt::Horizontal ? QMargins(gap, 0, 0, 0) : QMargins(0, gap, 0, 0));
}

QRect Slider::value_rect() const
{
    return text_rect(value_text_);
}

void Slider::set_steps(double step, double page)
{
    step_ = step;
    page_ = page;
}

// A step lands where typing its number would: 1 and ten steps of 0.1 make 2, not 2.0000000000000004.
void Slider::step_by(double delta)
{
    set_value(on_grain(value_ + delta));
}

bool Slider::press_key(int key)
{
    switch (key) {
    case Qt::Key_Up:
    case Qt::Key_Right:
        step_by(step_);
        return true;
    case Qt::Key_Down:
    case Qt::Key_Left:
        step_by(-step_);
        return true;
    case Qt::Key_PageUp:
        step_by(page_);
        return true;
    case Qt::Key_PageDown:
        step_by(-page_);
        return true;
    case Qt::Key_Home:
        set_value(min_);
        return true;
    case Qt::Key_End:
        set_value(max_);
        return true;
    default:
        return false;
    }
}

// Anywhere on the bar, even where another area lies over it.
void Slider::on_press(const FigureEvent& event)
{
    if (event.button != Qt::LeftButton || !area_->contains(event.pixel))
        return;
    dragging_ = true;
    set_value(value_at(event.pixel));
}

void Slider::on_move(const FigureEvent& event)
{
    if (!dragging_)
        return;
    if (!(event.buttons & Qt::LeftButton)) {
        dragging_ = false;   // the release went elsewhere
        return;
    }
    set_value(value_at(event.pixel));
}

void Slider::on_release(const FigureEvent& event)
{
    if (event.button == Qt::LeftButton)
        dragging_ = false;
}

// Pixels at or past an end give that end exactly, so both ends are reachable by mouse.
double Slider::value_at(QPointF pixel) const
{
    QPointF low = pixel_for(min_);
    QPointF high = pixel_for(max_);
    double along = orientation_ == Qt::Horizontal ? pixel.x() : pixel.y();
    double from = orientation_ == Qt::Horizontal ? low.x() : low.y();
    double to = orientation_ == Qt::Horizontal ? high.x() : high.y();
    if (from == to)
        return min_;
    double t = std::clamp((along - from) / (to - from), 0.0, 1.0);
    if (t == 0.0)
        return min_;
    if (t == 1.0)
        return max_;
    return std::clamp(on_grain(min_ + t * (max_ - min_)), min_, max_);
}

void Slider::set_value(double v)
{
    // NaN would pass through the clamp and differ from every value, so it would be stored and
    // emitted.
    if (std::isnan(v))
        return;
    v = std::clamp(v, min_, max_);
    // Compared after clamping, so dragging on past an end sends no further signals. It also ends
    // the loop when a slot sets the same value again.
    if (v == value_)
        return;
    value_ = v;
    show_value();
    fig_->redraw(area_);
    // Emitted last, so a slot finds the value, the bar and the text already up to date.
    emit changed(value_);
}

void Slider::show_value()
{
    if (orientation_ == Qt::Horizontal) {
        bar_->topLeft->setCoords(min_, 1);
        bar_->bottomRight->setCoords(value_, 0);
    } else {
        bar_->topLeft->setCoords(0, value_);
        bar_->bottomRight->setCoords(1, min_);
    }
    // Rounded as the title rounds: a tie away from zero, and no "-0.00".
    value_text_->setText(QString::fromStdString(two_decimal_text(value_)));
}

} // namespace orvik
