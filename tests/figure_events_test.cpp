/*
 * Sends mouse and key events to a shown figure through QTest and checks the FigureEvent that comes
 * out: its area, data coordinates, and key or button. The events are delivered directly, so a
 * Recorder connected beforehand holds the result as soon as the call returns. A key event takes
 * its area and coordinates from where the pointer last was, which is why the key tests move the
 * mouse first.
 */
#include "figure_fixture.h"
#include "figure/slider.h"
#include <gtest/gtest.h>
#include <vector>

namespace orvik {
namespace {

using testing::at;
using testing::FigureWindow;
using testing::MainArea;

// The lambdas hold `this`, so a Recorder must stay where it was built for as long as the figure
// sends events.
struct Recorder {
    std::vector<FigureEvent> keys, releases, moves;
    explicit Recorder(Figure* fig)
    {
        QObject::connect(fig, &Figure::key_pressed, [this](const FigureEvent& e) { keys.push_back(e); });
        QObject::connect(fig, &Figure::button_released, [this](const FigureEvent& e) { releases.push_back(e); });
        QObject::connect(fig, &Figure::pointer_moved, [this](const FigureEvent& e) { moves.push_back(e); });
    }
};

TEST(FigureEvents, FigureTakesKeyboardFocusAndTracksTheMouse)
{
    MainArea w;
    EXPECT_EQ(w.fig->focusPolicy(), Qt::StrongFocus);
    EXPECT_TRUE(w.fig->hasMouseTracking());
    EXPECT_EQ(w.fig->geometry(), w.root->rect());
}

TEST(FigureEvents, FigureHasKeyboardFocusOnceItsWindowIsShown)
{
    MainArea w;
    w.root->activateWindow();
    // The window system activates a window in its own time, and a widget has no focus in an
    // inactive window, so the wait has to come first.
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.root.get()));
    EXPECT_TRUE(w.fig->hasFocus());
}

TEST(FigureEvents, KeyPressReportsKeyTextCaseSensitivelyWithAreaAndCoordinates)
{
    MainArea w;
    Recorder r(w.fig);
    QTest::mouseMove(w.fig, at(w.ax->pixel_at(1, 2)));
    QTest::keyClick(w.fig, 'a');
    QTest::keyClick(w.fig, 'A');
    QTest::keyClick(w.fig, 'q');
    ASSERT_EQ(r.keys.size(), 3u);
    EXPECT_EQ(r.keys[0].key, "a");
    EXPECT_EQ(r.keys[1].key, "A");
    EXPECT_EQ(r.keys[2].key, "q");
    for (const FigureEvent& e : r.keys) {
        EXPECT_EQ(e.area, w.ax);
        // The pointer sits on whole pixels, and one pixel is 1 / 52.5 = 0.019 in x and 1 / 42 =
        // 0.024 in y, so 0.05 covers the rounding.
        EXPECT_NEAR(e.x, 1, 0.05);
        EXPECT_NEAR(e.y, 2, 0.05);
    }
}

TEST(FigureEvents, KeyPressWithThePointerOutsideEveryAreaCarriesNoArea)
{
    MainArea w;
    Recorder r(w.fig);
    QTest::mouseMove(w.fig, QPoint(3, 3));
    QTest::keyClick(w.fig, 's');
    ASSERT_EQ(r.keys.size(), 1u);
    EXPECT_EQ(r.keys[0].key, "s");
    EXPECT_EQ(r.keys[0].area, nullptr);
}

class ReleaseOverArea : public ::testing::TestWithParam<Qt::MouseButton> {};

TEST_P(ReleaseOverArea, ReportsButtonAreaAndDataCoordinates)
{
    MainArea w;
    Recorder r(w.fig);
    // No press comes before it: the release alone must be reported.
    QTest::mouseRelease(w.fig, GetParam(), {}, at(w.ax->pixel_at(-2.5, 3.5)));
    ASSERT_EQ(r.releases.size(), 1u);
    EXPECT_EQ(r.releases[0].button, GetParam());
    EXPECT_EQ(r.releases[0].area, w.ax);
    EXPECT_NEAR(r.releases[0].x, -2.5, 0.05);
    EXPECT_NEAR(r.releases[0].y, 3.5, 0.05);
    EXPECT_TRUE(r.releases[0].key.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(AnyButton, ReleaseOverArea,
                         ::testing::Values(Qt::LeftButton, Qt::RightButton, Qt::MiddleButton));

TEST(FigureEvents, ReleaseOverNoAreaCarriesNoArea)
{
    MainArea w;
    Recorder r(w.fig);
    QTest::mouseRelease(w.fig, Qt::LeftButton, {}, QPoint(690, 5));
    ASSERT_EQ(r.releases.size(), 1u);
    EXPECT_EQ(r.releases[0].area, nullptr);
}

TEST(FigureEvents, MotionReportsTheAreaUnderThePointer)
{
    MainArea w;
    Area* other = w.fig->add_area({0.88, 0.7, 0.1, 0.2});
    Recorder r(w.fig);
    QTest::mouseMove(w.fig, at(w.ax->pixel_at(0, 0)));
    // This area begins near column 616, to the right of the main one, which ends at 594.
    QTest::mouseMove(w.fig, other->rect().center());
    QTest::mouseMove(w.fig, QPoint(2, 690));
    ASSERT_EQ(r.moves.size(), 3u);
    EXPECT_EQ(r.moves[0].area, w.ax);
    EXPECT_NEAR(r.moves[0].x, 0, 0.05);
    EXPECT_EQ(r.moves[1].area, other);
    EXPECT_EQ(r.moves[2].area, nullptr);
}

TEST(FigureEvents, OverAHorizontalSliderTheCoordinatesAreItsValueScaleAndZeroToOne)
{
    FigureWindow w;
    Slider slider(w.fig, {0.12, 0.14, 0.6, 0.03}, Qt::Horizontal, -30, 30, -4, "#a00");
    Recorder r(w.fig);
    QPointF p = slider.area()->pixel_at(10, 0.5);
    QTest::mouseRelease(w.fig, Qt::RightButton, {}, at(p));
    ASSERT_EQ(r.releases.size(), 1u);
    EXPECT_EQ(r.releases[0].area, slider.area());
    // 60 units over 0.6 * 700 = 420 pixels make 7 pixels a unit, so rounding to a pixel can shift
    // the value by about 0.07.
    EXPECT_NEAR(r.releases[0].x, 10, 0.2);
    EXPECT_GE(r.releases[0].y, 0.0);
    EXPECT_LE(r.releases[0].y, 1.0);
}

TEST(FigureEvents, AreasFollowTheFigureWhenTheWindowIsResized)
{
    MainArea w;
    QRect before = w.ax->rect();
    EXPECT_EQ(before, QRect(70, 140, 525, 420));
    w.root->resize(400, 300);
    QRect after = w.ax->rect();
    EXPECT_EQ(w.fig->size(), QSize(400, 300));
    // The fractions apply to the new size: 0.1 * 400 = 40, 0.2 * 300 = 60, 0.75 * 400 = 300 and
    // 0.6 * 300 = 180. No replot comes between, so the resize itself must lay the area out.
    EXPECT_EQ(after, QRect(40, 60, 300, 180));
}

TEST(FigureEvents, AreaAtFindsTheAreaWhoseDataRectangleHoldsThePixel)
{
    MainArea w;
    QRect r = w.ax->rect();
    EXPECT_EQ(w.fig->area_at(r.center()), w.ax);
    EXPECT_EQ(w.fig->area_at(QPointF(r.left() - 2, r.center().y())), nullptr);
    EXPECT_EQ(w.fig->area_at(QPointF(r.center().x(), r.top() + r.height() + 2)), nullptr);
}

} // namespace
} // namespace orvik
