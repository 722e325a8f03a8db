#pragma once
// A session on a plot window that changes every kind of state the window redraws: the four sliders,
// the hover note, the derivative, every radio group, markers, both looks, a resize and views with the
// axis lines at the area's edges. Run on two windows in step: one redraws only what changed, the
// other draws everything anew before every picture; their pictures must be the same.
#include <QImage>
#include <QLabel>
#include <QString>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

#include "plot_window_probe.h"
#include "support/values.h"

namespace orvik::testing {

struct SessionStep {
    const char* name;
    std::function<void(const OpenWindow&)> act;
};

// On the parabola y = x² - 2x - 3 of the worked example, where the hover note appears.
inline QPointF on_parabola(const OpenWindow& w, double x)
{
    return w.ax()->pixel_at(x, x * x - 2 * x - 3);
}

inline std::vector<SessionStep> redraw_session()
{
    auto option = [](RadioGroup* (PlotWindowProbe::*group)() const, const char* text) {
        return [=](const OpenWindow& w) { w.click_option((w.probe().*group)(), text); };
    };
    auto slider = [](Slider* (PlotWindowProbe::*which)() const, double value) {
        return [=](const OpenWindow& w) { w.click_slider((w.probe().*which)(), value); };
    };
    return {
        {"x range slider", slider(&PlotWindowProbe::x_slider, -6)},
        {"x scale slider", slider(&PlotWindowProbe::xce_slider, 2.5)},
        {"y range slider", slider(&PlotWindowProbe::y_slider, -8)},
        {"y scale slider", slider(&PlotWindowProbe::yce_slider, 2)},
        {"hover note shown", [](const OpenWindow& w) { w.move(on_parabola(w, 3.5)); }},
        {"hover note moved", [](const OpenWindow& w) { w.move(on_parabola(w, -1.5)); }},
        {"derivative shown", [](const OpenWindow& w) { w.key_over_ax('q', 5, 5); }},
        {"graph colour", option(&PlotWindowProbe::radio_button, "red")},
        {"to1 colour", option(&PlotWindowProbe::t1_button, "yellow")},
        {"to2 colour", option(&PlotWindowProbe::t2_button, "green")},
        {"tp1 colour", option(&PlotWindowProbe::tp1_button, "blue")},
        {"tp2 colour", option(&PlotWindowProbe::tp2_button, "red")},
        {"marker", [](const OpenWindow& w) { w.key_over_ax('a', 1, 1); }},
        {"second marker", [](const OpenWindow& w) { w.key_over_ax('a', -2, 4); }},
        {"marker deleted", [](const OpenWindow& w) { w.key_over_ax('d', 0, 0); }},
        {"dark look", option(&PlotWindowProbe::bg_button, "Dark")},
        {"slider in the dark", slider(&PlotWindowProbe::x_slider, -4)},
        {"markers hidden", [](const OpenWindow& w) { w.key_over_ax('r', 0, 0); }},
        {"white look", option(&PlotWindowProbe::bg_button, "White")},
        {"hover note gone", [](const OpenWindow& w) { w.move(w.ax()->pixel_at(8, 30)); }},
        {"y axis at the left edge", slider(&PlotWindowProbe::x_slider, 2)},
        {"x axis at the top edge", slider(&PlotWindowProbe::y_slider, -29)},
        {"narrower window", [](const OpenWindow& w) { w.w->window()->resize(560, 640); }},
        {"slider in the narrower window", slider(&PlotWindowProbe::x_slider, -5)},
        {"derivative hidden", [](const OpenWindow& w) { w.key_over_ax('q', 0, 0); }},
    };
}

// How many pixels differ, and where, for a failure message.
inline std::string difference(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return "sizes differ";
    int n = 0;
    QRect where;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) {
                ++n;
                where |= QRect(x, y, 1, 1);
            }
    return QString("%1 pixels differ within %2,%3 %4x%5")
        .arg(n)
        .arg(where.x())
        .arg(where.y())
        .arg(where.width())
        .arg(where.height())
        .toStdString();
}

// The coordinate labels that clicks and motions leave over a window: motion labels go after 2000 ms,
// which on a slow machine could fall between the pictures of the two windows. Both windows lose them
// before their pictures, and the figure paints again what they covered.
inline void remove_coordinate_labels(const OpenWindow& w)
{
    for (QLabel* label : w.probe().labels())
        if (label->text().startsWith('('))
            delete label;
}

// The session on two windows of the worked example; after every step the picture of the one that
// redraws only what changed must be that of the one drawn anew.
inline void expect_session_like_whole_redraws(const std::function<QImage(const OpenWindow&)>& picture)
{
    OpenWindow partial(testing_values::worked_example());
    OpenWindow whole(testing_values::worked_example());
    // The focus ring is on the window that has the focus, the later one; it is not what is compared.
    partial.fig()->set_focus_ring(nullptr);
    whole.fig()->set_focus_ring(nullptr);
    ASSERT_EQ(picture(partial), picture(whole)) << "at opening";
    for (const SessionStep& step : redraw_session()) {
        step.act(partial);
        step.act(whole);
        remove_coordinate_labels(partial);
        remove_coordinate_labels(whole);
        const QImage seen = picture(partial);
        whole.fig()->replot(QCustomPlot::rpImmediateRefresh);
        const QImage expected = picture(whole);
        EXPECT_TRUE(seen == expected) << step.name << ": " << difference(seen, expected);
    }
}

} // namespace orvik::testing
