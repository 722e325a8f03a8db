// What the explore window answers besides its sliders: the keys t, g, c, h and Space on the figure,
// and the numbers typed in its fields.
#include "app/explore_window.h"

#include "sound/audio_trace.h"
#include "analysis/explore_texts.h"
#include "app/field_text.h"
#include "app/float_entry.h"
#include "figure/area.h"
#include "figure/control_ring.h"
#include "figure/figure.h"
#include "media/figure_media.h"
#include "figure/figure_reading.h"
#include "figure/slider.h"

#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <algorithm>
#include <cmath>

namespace orvik {

namespace {

constexpr int frame_ms = 16; // the sweep's steps, one a frame of a 60 Hz screen

// Hundredths, so that a sweep shows and states short decimals.
double to_hundredths(double value)
{
    return std::round(value * 100) / 100;
}

} // namespace

// Ctrl, Alt and Meta leave a key to the window and the desktop. Tab keeps to the sliders; Ctrl+Tab
// goes on to the fields and "OK", whose own Tab leads back to the figure.
void ExploreWindow::on_key(const FigureEvent& event)
{
    if (event.key_code == Qt::Key_Tab && event.modifiers == Qt::ControlModifier) {
        fields[0]->setFocus(Qt::TabFocusReason);
        fields[0]->selectAll();
        return;
    }
    if (event.repeated || (event.modifiers & ~(Qt::ShiftModifier | Qt::KeypadModifier)) != Qt::NoModifier)
        return;
    if (event.key == "t") {
        trace_on = !trace_on;
        if (trace_on && values().a != 0) {
            const ExactVertex start = exact_vertex(values());
            trace_runs.push_back({QPointF(start.x.get_d(), start.y.get_d())});
        }
        draw();
    } else if (event.key == "g") {
        leave_ghost();
    } else if (event.key == "c") {
        clear_traces();
    } else if (event.key == "h") {
        hear();
    } else if (event.key_code == Qt::Key_Space) {
        toggle_animation();
    }
}

bool ExploreWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyRelease) {
        auto* typed = qobject_cast<QLineEdit*>(watched);
        if (typed)
            FieldText(typed).set(clean_field_text(FieldText(typed).get()));
    }
    return QObject::eventFilter(watched, event);
}

// A number in the range moves the slider there; beyond it, to its end. A field left with no number
// shows the slider's value again.
void ExploreWindow::field_typed(char coefficient)
{
    QLineEdit* typed = field(coefficient);
    FieldText(typed).set(clean_field_text(FieldText(typed).get()));
    const std::optional<double> number = number_of_text(FieldText(typed).get());
    if (number)
        slider(coefficient)->set_value(std::clamp(*number, lowest, highest));
    show_in_field(coefficient);
}

void ExploreWindow::show_in_field(char coefficient)
{
    FieldText(field(coefficient)).set(slider_text(slider(coefficient)->value()));
}

void ExploreWindow::hear()
{
    if (sound_player.playing()) {
        sound_player.stop();
        return;
    }
    const CoefficientSet now = values();
    if (now.a == 0)
        return;
    sound_player.play(
        audio_trace(now, TracedView{ax->view_left(), ax->view_right(), ax->view_bottom(), ax->view_top()}));
}

Slider* ExploreWindow::keyboard_slider() const
{
    for (Slider* s : sliders) {
        if (ring->current() == s)
            return s;
    }
    return sliders[0];
}

void ExploreWindow::toggle_animation()
{
    if (animated) {
        animation_timer.stop();
        const char coefficient = animated == sliders[0] ? 'a' : animated == sliders[1] ? 'b' : 'c';
        animated = nullptr;
        reading->announce(QString::fromStdString(move_announcement(coefficient, values())));
        return;
    }
    animated = keyboard_slider();
    direction = animated->value() >= highest ? -1 : 1;
    animation_clock.start();
    animation_timer.start(frame_ms);
}

void ExploreWindow::tick()
{
    advance_animation(static_cast<double>(animation_clock.restart()));
}

// Back and forth between the ends; a skips 0, where there is no parabola to show.
void ExploreWindow::advance_animation(double elapsed_ms)
{
    if (!animated)
        return;
    const double speed = (highest - lowest) / sweep_ms;
    double next = animated->value() + direction * speed * std::max(elapsed_ms, 0.0);
    if (next >= highest || next <= lowest) {
        next = std::clamp(next, lowest, highest);
        direction = -direction;
    }
    next = to_hundredths(next);
    if (animated == sliders[0] && next == 0)
        next = direction * 0.01;
    animated->set_value(next);
}

std::vector<QImage> ExploreWindow::sweep_images(char coefficient, double from, double to, int frames)
{
    frames = std::max(frames, 2);
    std::vector<QImage> images;
    images.reserve(static_cast<std::size_t>(frames));
    Slider* moving = slider(coefficient);
    for (int i = 0; i < frames; ++i) {
        double value = to_hundredths(from + (to - from) * i / (frames - 1));
        if (coefficient == 'a' && value == 0)
            value = to > from ? 0.01 : -0.01; // no parabola at 0: its neighbour stands in
        moving->set_value(value);
        fig->replot();
        images.push_back(figure_image(*fig));
    }
    return images;
}

} // namespace orvik
