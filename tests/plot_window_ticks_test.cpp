// The tick labels of the plot window: whole and readable in both ambients.
#include <functional>
#include <gtest/gtest.h>

#include "figure/figure_media.h"
#include "plot_window_probe.h"
#include "support/values.h"
#include "window_picture.h"

namespace orvik {
namespace {

using testing::OpenWindow;
using testing_values::Values;

const Values parabola{.a = 1, .b = -2, .c = -3};

// Takes the arrowheads away, as every slider change does: they lie beside the end labels, and in the
// two ambients in colours of their own.
void without_arrowheads(const PlotWindowProbe& p)
{
    const double x_range = p.x_slider()->value();
    p.x_slider()->set_value(x_range + 1);
    p.x_slider()->set_value(x_range);
}

using Medium = std::function<QImage(const OpenWindow&)>;

struct EndLabel {
    const char* name;
    double x_range, x_scale;
    QPointF tick;   // data point of the label's tick, on one of the axis lines
    bool on_x_axis;
};

void PrintTo(const EndLabel& c, std::ostream* os)
{
    *os << c.name;
}

// Where the label stands, with room to spare: below the x axis line or left of the y axis line,
// clear of the line and of the tick marks.
QRect around_label(const OpenWindow& win, const EndLabel& c)
{
    const QPoint tick = win.ax()->pixel_at(c.tick.x(), c.tick.y()).toPoint();
    return c.on_x_axis ? QRect(tick.x() - 18, tick.y() + 2, 37, 18) : QRect(tick.x() - 30, tick.y() - 9, 28, 19);
}

class EndLabels : public ::testing::TestWithParam<std::tuple<EndLabel, const char*>> {};

// In White a label is dark on white: its dark pixels that the ambient changes are its glyphs, the
// white ones beside them the ground it is read on. In Dark the same glyphs are light and that ground must be dark, also where the
// label reaches past the black area onto the white figure.
TEST_P(EndLabels, ReadWholeInTheDarkAmbient)
{
    const auto& [c, medium_name] = GetParam();
    const Medium medium = std::string(medium_name) == "screen"
                              ? Medium([](const OpenWindow& w) { return testing::shown_picture(w.w->window()); })
                              : Medium([](const OpenWindow& w) {
                                    return figure_image(*w.fig()).convertToFormat(QImage::Format_RGB32);
                                });
    OpenWindow win(parabola);
    const auto p = win.probe();
    p.xce_slider()->set_value(c.x_scale);
    p.x_slider()->set_value(c.x_range);
    without_arrowheads(p);
    const QImage white = medium(win);
    win.click_option(p.bg_button(), "Dark");
    without_arrowheads(p);
    const QImage dark = medium(win);
    ASSERT_EQ(white.size(), dark.size());

    const QRect region = around_label(win, c).intersected(white.rect());
    const QRect area = win.ax()->rect();
    // What the ambient does not change (a control beside the label) is no part of it.
    auto glyph = [&](int x, int y) {
        return region.contains(x, y) && qGray(white.pixel(x, y)) < 100 && white.pixel(x, y) != dark.pixel(x, y);
    };
    int glyphs = 0, glyphs_outside = 0, ground = 0;
    for (int y = region.top(); y <= region.bottom(); ++y) {
        for (int x = region.left(); x <= region.right(); ++x) {
            if (glyph(x, y)) {
                ++glyphs;
                glyphs_outside += !area.contains(x, y);
                EXPECT_GT(qGray(dark.pixel(x, y)), 155) << "glyph at " << x << "," << y;
                continue;
            }
            const bool beside_glyph = glyph(x - 1, y) || glyph(x + 1, y) || glyph(x, y - 1) || glyph(x, y + 1);
            if (!beside_glyph || qGray(white.pixel(x, y)) < 230)
                continue;
            ++ground;
            EXPECT_LT(qGray(dark.pixel(x, y)), 100) << "ground at " << x << "," << y;
        }
    }
    EXPECT_GE(glyphs, 10);
    EXPECT_GT(glyphs_outside, 0) << "the label lies inside the area: nothing to prove";
    EXPECT_GE(ground, 10);
}

INSTANTIATE_TEST_SUITE_P(
    Worked, EndLabels,
    ::testing::Combine(::testing::Values(EndLabel{"x_minus_4_left", -4, 1, {-4, 0}, true},
                                         EndLabel{"x_6_right", -4, 1, {6, 0}, true},
                                         EndLabel{"y_6_top", -4, 1, {0, 6}, false},
                                         EndLabel{"y_minus_4_bottom", -4, 1, {0, -4}, false},
                                         EndLabel{"x_minus_10_left_of_thirty", -10, 3, {-10, 0}, true},
                                         EndLabel{"x_20_right_of_thirty", -10, 3, {20, 0}, true}),
                       ::testing::Values("screen", "png")),
    [](const auto& info) {
        return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param);
    });

} // namespace
} // namespace orvik
