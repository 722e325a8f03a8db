// The picture of a plot window as its screen shows it: axis lines.
#include <algorithm>
#include <gtest/gtest.h>

#include "plot_window_probe.h"
#include "window_picture.h"

namespace orvik {
namespace {

using testing::OpenWindow;
using testing::shown_picture;
using testing::worked_example;

// Pixels of a straight run, from `from` to `to` inclusive, that have one of the colours.
int count_on_run(const QImage& image, QPoint from, QPoint to, std::initializer_list<QColor> colours)
{
    const QRect run = QRect(from, to).intersected(image.rect());
    int n = 0;
    for (int y = run.top(); y <= run.bottom(); ++y)
        for (int x = run.left(); x <= run.right(); ++x)
            n += std::any_of(colours.begin(), colours.end(), [&](QColor c) { return image.pixel(x, y) == c.rgb(); });
    return n;
}

struct AxisLineCase {
    const char* name;
    void (*act)(const OpenWindow&);
    const char* line_colour;
    const char* tick_colour;   // tick marks stand on the line
};

void PrintTo(const AxisLineCase& c, std::ostream* os)
{
    *os << c.name;
}

class AxisLines : public ::testing::TestWithParam<AxisLineCase> {};

// Along data zero lie a dotted grid line and, in the worked example, curves crossing it; the axis
// lines run over all of them without a gap, from the other axis to the area's edge.
TEST_P(AxisLines, RunUnbrokenOverTheGridAndTheCurves)
{
    OpenWindow win(worked_example());
    GetParam().act(win);
    const QImage image = shown_picture(win.w->window());
    const std::initializer_list<QColor> colours = {QColor(GetParam().line_colour), QColor(GetParam().tick_colour)};
    const QRect r = win.ax()->rect();
    const QPoint zero = win.ax()->pixel_at(0, 0).toPoint();
    int best_row = 0, best_column = 0;
    for (int d = -1; d <= 1; ++d) {
        const int y = zero.y() + d, x = zero.x() + d;
        best_row = std::max(best_row, count_on_run(image, {zero.x() + 1, y}, {r.right(), y}, colours));
        best_column = std::max(best_column, count_on_run(image, {x, r.top()}, {x, zero.y() - 1}, colours));
    }
    EXPECT_EQ(best_row, r.right() - zero.x()) << "x axis line";
    EXPECT_EQ(best_column, zero.y() - r.top()) << "y axis line";
}

INSTANTIATE_TEST_SUITE_P(
    States, AxisLines,
    ::testing::Values(AxisLineCase{"opening", [](const OpenWindow&) {}, "black", "black"},
                      AxisLineCase{"dark", [](const OpenWindow& w) { w.click_option(w.probe().bg_button(), "Dark"); },
                                   "red", "white"},
                      AxisLineCase{"slider", [](const OpenWindow& w) { w.click_slider(w.probe().x_slider(), -2); },
                                   "black", "black"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace orvik
