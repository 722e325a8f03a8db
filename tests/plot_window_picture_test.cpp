// The picture of a plot window as its screen shows it: axis lines, arrowheads and tick labels.
#include <algorithm>
#include <gtest/gtest.h>

#include "plot_window_probe.h"
#include "support/values.h"
#include "window_picture.h"

namespace orvik {
namespace {

using testing::OpenWindow;
using testing::shown_picture;
using testing_values::worked_example;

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

// At opening each arrowhead ends its axis line where the last tick label "6" stands. The arrowhead's
// pixels are those that go when a slider change takes the arrowheads away and the view comes back;
// the label's are the dark ones on its side of the axis line. A pixel stays free between them.
TEST(Arrowheads, LeaveTheLastTickLabelsFree)
{
    OpenWindow win(worked_example());
    const auto p = win.probe();
    const QImage with = shown_picture(win.w->window());
    p.x_slider()->set_value(-3);
    p.x_slider()->set_value(-4);
    const QImage without = shown_picture(win.w->window());
    ASSERT_EQ(with.size(), without.size());

    const QPoint zero = win.ax()->pixel_at(0, 0).toPoint();
    auto dark = [&](int x, int y) { return qGray(without.pixel(x, y)) < 160; };
    struct Case {
        const char* name;
        QPoint centre;
        bool (*beside_axis)(QPoint pixel, QPoint zero);
    };
    const Case cases[] = {
        {"x axis", win.ax()->pixel_at(6, 0).toPoint(), [](QPoint q, QPoint z) { return q.y() > z.y() + 1; }},
        {"y axis", win.ax()->pixel_at(0, 6).toPoint(), [](QPoint q, QPoint z) { return q.x() < z.x() - 1; }},
    };
    for (const Case& c : cases) {
        const QRect around(c.centre - QPoint(16, 16), QSize(33, 33));
        const QRect arrowhead =
            testing::box_of(with, around, [&](int x, int y) { return with.pixel(x, y) != without.pixel(x, y); });
        const QRect label = testing::box_of(without, around, [&](int x, int y) {
            return dark(x, y) && c.beside_axis(QPoint(x, y), zero);
        });
        ASSERT_FALSE(arrowhead.isEmpty()) << c.name;
        ASSERT_FALSE(label.isEmpty()) << c.name;
        EXPECT_FALSE(arrowhead.adjusted(-1, -1, 1, 1).intersects(label))
            << c.name << ": arrowhead " << arrowhead.x() << "," << arrowhead.y() << " " << arrowhead.width() << "x"
            << arrowhead.height() << ", label " << label.x() << "," << label.y() << " " << label.width() << "x"
            << label.height();
    }
}

} // namespace
} // namespace orvik
