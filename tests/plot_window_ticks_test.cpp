// The tick labels of the plot window: whole and readable in both ambients, and never over a control.
#include <QLabel>
#include <functional>
#include <random>
#include <gtest/gtest.h>

#include "media/figure_media.h"
#include "label_clearance.h"
#include "plot_window_probe.h"
#include "support/figure_probe.h"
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
    bool reaches_out;   // past the area's edge: those of the y axis, centred on their ticks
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
    return c.on_x_axis ? QRect(tick.x() - 24, tick.y() + 2, 49, 18) : QRect(tick.x() - 30, tick.y() - 9, 28, 19);
}

class EndLabels : public ::testing::TestWithParam<std::tuple<EndLabel, const char*>> {};

// In White a label is dark on white: its dark pixels that the ambient changes are its glyphs, the
// white ones beside them the ground it is read on. In Dark the same glyphs are light and that ground
// must be dark, also where a label reaches past the black area onto the white figure. The labels at
// the ends of the x axis stay inside the area.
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
    EXPECT_EQ(glyphs_outside > 0, c.reaches_out) << glyphs_outside << " pixels of glyphs outside the area";
    EXPECT_GE(ground, 10);
}

INSTANTIATE_TEST_SUITE_P(
    Worked, EndLabels,
    ::testing::Combine(::testing::Values(EndLabel{"x_minus_4_left", -4, 1, {-4, 0}, true, false},
                                         EndLabel{"x_6_right", -4, 1, {6, 0}, true, false},
                                         EndLabel{"y_6_top", -4, 1, {0, 6}, false, true},
                                         EndLabel{"y_minus_4_bottom", -4, 1, {0, -4}, false, true},
                                         EndLabel{"x_minus_10_left_of_thirty", -10, 3, {-10, 0}, true, false},
                                         EndLabel{"x_20_right_of_thirty", -10, 3, {20, 0}, true, false}),
                       ::testing::Values("screen", "png")),
    [](const auto& info) {
        return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param);
    });

struct ViewCase {
    const char* name;
    double x_range, x_scale, y_range, y_scale;
};

void PrintTo(const ViewCase& c, std::ostream* os)
{
    *os << c.name;
}

// The controls: each slider's and radio group's area, each caption and help line laid over the figure,
// and whatever the figure draws outside its plotting area while that shows no axes (the sliders'
// values, the title).
testing::PixelSet controls_of(const OpenWindow& win, const QImage& bare)
{
    testing::PixelSet taken(bare.size());
    const auto p = win.probe();
    for (const Slider* slider : p.sliders())
        taken.mark(slider->area()->rect());
    for (const RadioGroup* group : p.groups())
        taken.mark(group->area()->rect());
    for (const QLabel* label : p.labels())
        if (label->isVisible())
            taken.mark(label->geometry());
    taken.mark_drawn_outside(bare, win.ax()->rect());
    return taken;
}

class LabelsBesideControls : public ::testing::TestWithParam<std::tuple<ViewCase, QSize>> {};

// The tick labels that reach out of the plotting area come no nearer than a space to a control.
TEST_P(LabelsBesideControls, NeverCoverOne)
{
    const auto& [c, size] = GetParam();
    OpenWindow win(parabola);
    const auto p = win.probe();
    win.w->window()->resize(size);
    QTest::qWait(20);
    p.xce_slider()->set_value(c.x_scale);
    p.yce_slider()->set_value(c.y_scale);
    p.x_slider()->set_value(c.x_range);
    p.y_slider()->set_value(c.y_range);
    without_arrowheads(p);
    const QImage shown = figure_image(*win.fig()).convertToFormat(QImage::Format_RGB32);
    win.ax()->hide_axes();
    const QImage bare = figure_image(*win.fig()).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(shown.size(), bare.size());

    const testing::PixelSet taken = controls_of(win, bare);
    ASSERT_GT(taken.count(), size.width() * size.height() / 10);
    const auto labels = testing::labels_outside(shown, bare, win.ax()->rect(), taken, 3);
    EXPECT_TRUE(testing::stay_clear(labels));
}

// No two tick numbers touch, whatever the view and the window's size: those that would are left out.
// Every box a pixel apart from every other, of its own axis or of the other.
::testing::AssertionResult apart(const TickBoxes& boxes)
{
    std::vector<QRect> all = boxes.x;
    all.insert(all.end(), boxes.y.begin(), boxes.y.end());
    for (std::size_t i = 0; i < all.size(); ++i)
        for (std::size_t j = i + 1; j < all.size(); ++j)
            if (all[i].adjusted(-1, -1, 1, 1).intersects(all[j]))
                return ::testing::AssertionFailure()
                       << "boxes " << i << " and " << j << " of " << boxes.x.size() << " x and " << boxes.y.size()
                       << " y labels meet at (" << all[j].x() << ", " << all[j].y() << ")";
    return ::testing::AssertionSuccess();
}

struct Crowd {
    const char* name;
    QSize size;
    double x_range, x_scale, y_range, y_scale;
};

void PrintTo(const Crowd& c, std::ostream* os)
{
    *os << c.name;
}

class CrowdedLabels : public ::testing::TestWithParam<Crowd> {};

// Views where every unit's number would touch the next, and the x axis' numbers fall on the y axis'.
TEST_P(CrowdedLabels, LeaveOutWhatWouldOverlap)
{
    const Crowd& c = GetParam();
    OpenWindow win(parabola);
    const auto p = win.probe();
    win.w->window()->resize(c.size);
    QTest::qWait(20);
    p.xce_slider()->set_value(c.x_scale);
    p.yce_slider()->set_value(c.y_scale);
    p.x_slider()->set_value(c.x_range);
    p.y_slider()->set_value(c.y_range);
    FigureProbe::show_now(*win.fig());
    const TickBoxes boxes = win.ax()->tick_label_boxes();
    EXPECT_GE(boxes.x.size(), 3u);
    EXPECT_GE(boxes.y.size(), 3u);
    EXPECT_TRUE(apart(boxes));
}

INSTANTIATE_TEST_SUITE_P(
    Views, CrowdedLabels,
    ::testing::Values(Crowd{"x_axis_along_the_bottom_over_the_y_numbers", {700, 700}, 1, 2.6, 30, 5},
                      Crowd{"small_window_tall_y_range", {420, 360}, -4, 1, -4, 3.13},
                      Crowd{"widest_view", {700, 700}, -30, 5, -30, 5},
                      Crowd{"widest_view_small_window", {300, 250}, -30, 5, -30, 5}),
    [](const auto& info) { return std::string(info.param.name); });

// Random views and window sizes, from tiny windows to large ones.
TEST(TickNumbers, NeverTouchAtAnyViewAndSize)
{
    OpenWindow win(parabola);
    const auto p = win.probe();
    std::mt19937 random(29);
    auto uniform = [&](double low, double high) { return std::uniform_real_distribution<double>(low, high)(random); };
    for (int round = 0; round < 150; ++round) {
        const QSize size(qRound(uniform(120, 1400)), qRound(uniform(120, 1200)));
        win.w->window()->resize(size);
        for (Slider* s : p.sliders())
            s->set_value(uniform(s->minimum(), s->maximum()));
        FigureProbe::show_now(*win.fig());
        EXPECT_TRUE(apart(win.ax()->tick_label_boxes()))
            << size.width() << "x" << size.height() << " x " << p.x_slider()->value() << " + "
            << p.xce_slider()->value() << ", y " << p.y_slider()->value() << " + " << p.yce_slider()->value();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Views, LabelsBesideControls,
    ::testing::Combine(
        ::testing::Values(ViewCase{"x_zero_left_of_the_view", 1, 1, -4, 1},
                          ViewCase{"x_zero_right_of_the_view", -20, 1, -4, 1},
                          ViewCase{"y_zero_below_the_view", -4, 1, 1, 1},
                          ViewCase{"y_zero_above_the_view", -4, 1, -20, 1},
                          ViewCase{"both_zeros_at_the_lower_left", 1, 1, 1, 1},
                          ViewCase{"x_axis_passing_the_y_range_value", -30, 1, -1.5, 1},
                          ViewCase{"widest_view", -30, 5, -30, 5}),
        ::testing::Values(QSize(700, 700), QSize(1000, 650), QSize(560, 600), QSize(700, 300))),
    [](const auto& info) {
        const QSize size = std::get<1>(info.param);
        return std::string(std::get<0>(info.param).name) + "_" + std::to_string(size.width()) + "x" +
               std::to_string(size.height());
    });

} // namespace
} // namespace orvik
