/*
 * Drives a Slider as a user would, with mouse events sent to the figure at pixels the slider
 * itself names, and checks its value, its text and the changes it signals. The parameterised tests
 * run over horizontal and vertical sliders with different ranges; their fixture collects each
 * signalled value in order, so a test can tell how often a change was announced as well as where
 * it ended. The tests after them build their own sliders for rounding, clamping and drawing.
 */
#include "figure_fixture.h"
#include "figure/slider.h"
#include <QSignalSpy>
#include <gtest/gtest.h>
#include <vector>

namespace orvik {
namespace {

using testing::at;
using testing::FigureWindow;

struct SliderCase {
    const char* name;
    Rect r;
    Qt::Orientation o;
    double min, max, start;
};

class SliderTest : public ::testing::TestWithParam<SliderCase> {
protected:
    FigureWindow w;
    // Declared after the window because it is built on the window's figure; members are destroyed
    // in reverse, so the slider goes first.
    Slider slider{w.fig, GetParam().r, GetParam().o, GetParam().min, GetParam().max, GetParam().start, "#a00"};
    std::vector<double> seen;

    void SetUp() override
    {
        // Connected after construction, so `seen` holds only what the mouse causes, not the start
        // value.
        QObject::connect(&slider, &Slider::changed, [this](double v) { seen.push_back(v); });
    }
    void click(double value) { QTest::mouseClick(w.fig, Qt::LeftButton, {}, at(slider.pixel_for(value))); }
};

TEST_P(SliderTest, StartsAtItsStartValue)
{
    EXPECT_EQ(slider.value(), GetParam().start);
    EXPECT_EQ(slider.value_text(), QString::asprintf("%.2f", GetParam().start));  // no tie among the starts
}

TEST_P(SliderTest, ClicksReachBothEndsExactly)
{
    // No case starts at either end, so each of the two clicks is a real change and must be
    // signalled.
    click(GetParam().max);
    click(GetParam().min);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0], GetParam().max);
    EXPECT_EQ(seen[1], GetParam().min);
    EXPECT_EQ(slider.value(), GetParam().min);
}

TEST_P(SliderTest, ClickInsideSetsTheValueUnderThePointer)
{
    const SliderCase& c = GetParam();
    double target = c.min + 0.75 * (c.max - c.min);
    click(target);
    ASSERT_EQ(seen.size(), 1u);
    // A click lands on a whole pixel, so the value may be off by what one pixel is worth. For -30
    // to 30 the target is 15 and the tolerance 0.6; for 0 to 5 they are 3.75 and 0.05.
    double per_pixel = (c.max - c.min) / 100.0;   // the shortest slider here is well over 100 pixels
    EXPECT_NEAR(slider.value(), target, per_pixel);
    EXPECT_EQ(seen[0], slider.value());
    // The value to two places: within half a hundredth, and with two decimals.
    EXPECT_NEAR(slider.value_text().toDouble(), slider.value(), 0.005 + 1e-12);
    EXPECT_EQ(slider.value_text().section('.', 1).size(), 2);
}

TEST_P(SliderTest, DragEmitsEveryChangeAndClampsBeyondTheEnds)
{
    const SliderCase& c = GetParam();
    bool horizontal = c.o == Qt::Horizontal;
    QPointF from = slider.pixel_for(c.min + 0.5 * (c.max - c.min));
    QTest::mousePress(w.fig, Qt::LeftButton, {}, at(from));
    // Pixel rows count downwards, so a vertical slider is raised by a negative step.
    QPointF step = horizontal ? QPointF(10, 0) : QPointF(0, -10);
    for (int i = 1; i <= 3; ++i)
        QTest::mouseMove(w.fig, at(from + i * step));
    // Fifty pixels past the end: the drag must go on outside the area and hold the value at the
    // maximum.
    QPointF beyond = slider.pixel_for(c.max) + 5 * step;   // past the far end, outside the area
    QTest::mouseMove(w.fig, at(beyond));
    QTest::mouseRelease(w.fig, Qt::LeftButton, {}, at(beyond));
    // One value from the press in the middle, three from the steps and one from the move beyond;
    // the release adds none, as the value no longer changes.
    ASSERT_EQ(seen.size(), 5u);
    for (std::size_t i = 1; i < seen.size(); ++i)
        EXPECT_GT(seen[i], seen[i - 1]);
    EXPECT_EQ(seen.back(), c.max);
    EXPECT_EQ(slider.value(), c.max);

    QTest::mouseMove(w.fig, at(slider.pixel_for(c.min)));   // no button held: no drag
    EXPECT_EQ(seen.size(), 5u);
}

TEST_P(SliderTest, OtherButtonsAndClicksOutsideChangeNothing)
{
    // Aimed at the maximum, where a left click would change the value, so only the button can be
    // the reason that nothing happens.
    QTest::mouseClick(w.fig, Qt::RightButton, {}, at(slider.pixel_for(GetParam().max)));
    QTest::mouseClick(w.fig, Qt::LeftButton, {}, QPoint(690, 5));
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(slider.value(), GetParam().start);
}

TEST_P(SliderTest, AreaCoordinatesRunOverTheValueRangeAndZeroToOne)
{
    const SliderCase& c = GetParam();
    // The range runs along the slider and 0 to 1 across it, so the two swap axes with the
    // orientation.
    Area* a = slider.area();
    if (c.o == Qt::Horizontal) {
        EXPECT_EQ(a->view_left(), c.min);
        EXPECT_EQ(a->view_right(), c.max);
        EXPECT_EQ(a->view_bottom(), 0);
        EXPECT_EQ(a->view_top(), 1);
    } else {
        EXPECT_EQ(a->view_left(), 0);
        EXPECT_EQ(a->view_right(), 1);
        EXPECT_EQ(a->view_bottom(), c.min);
        EXPECT_EQ(a->view_top(), c.max);
    }
}

// Each orientation gets a range with negative values and one that begins at 0. The starts are
// whole numbers, so printf's rounding and the slider's agree on them.
INSTANTIATE_TEST_SUITE_P(
    Sliders, SliderTest,
    ::testing::Values(SliderCase{"x_range", {0.12, 0.14, 0.6, 0.03}, Qt::Horizontal, -30, 30, -4},
                      SliderCase{"x_scale", {0.12, 0.09, 0.6, 0.03}, Qt::Horizontal, 0, 5, 1},
                      SliderCase{"y_range", {0.08, 0.3, 0.0225, 0.5}, Qt::Vertical, -30, 30, -4},
                      SliderCase{"y_scale", {0.025, 0.3, 0.0225, 0.5}, Qt::Vertical, 0, 5, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Slider, ShowsItsValueRoundedAsTheTitleRoundsIt)
{
    FigureWindow w;
    const struct {
        double start;
        // 0.125 is exact in binary and so a true tie: it goes away from zero to 0.13, where
        // printf's "%.2f" would commonly give 0.12. A value that rounds to zero loses its minus
        // sign.
        const char* shown;
    } cases[] = {{0.125, "0.13"}, {-2.375, "-2.38"}, {-0.001, "0.00"}, {-4, "-4.00"}};
    for (const auto& c : cases) {
        Slider slider(w.fig, {0.1, 0.1, 0.5, 0.05}, Qt::Horizontal, -30, 30, c.start, "#00a");
        EXPECT_EQ(slider.value_text(), c.shown) << c.start;
    }
}

TEST(Slider, StartOutsideTheRangeIsClamped)
{
    FigureWindow w;
    Slider slider(w.fig, {0.1, 0.1, 0.5, 0.05}, Qt::Horizontal, 0, 5, 9, "#00a");
    EXPECT_EQ(slider.value(), 5);
}

TEST(Slider, BarIsDrawnInItsColourUpToTheValue)
{
    FigureWindow w;
    Slider slider(w.fig, {0.1, 0.1, 0.6, 0.05}, Qt::Horizontal, 0, 10, 3, "#00a");
    QImage image = w.image();
    QRect r = slider.area()->rect();
    int bar_end = qRound(slider.pixel_for(3).x());
    // Two pixels are left out on every side, here and in the empty part, so that neither the frame
    // nor a blended pixel at the bar's end enters the exact counts.
    QRect filled(r.left() + 2, r.top() + 2, bar_end - r.left() - 4, r.height() - 4);
    QRect empty(bar_end + 2, r.top() + 2, r.right() - bar_end - 4, r.height() - 4);
    EXPECT_EQ(testing::count_colour(image, filled, QColor("#00a")), filled.width() * filled.height());
    EXPECT_EQ(testing::count_colour(image, empty, QColor("#00a")), 0);
}

} // namespace
} // namespace orvik
