// Keyboard and mouse commands: markers, the derivative curve and the coordinate labels.
#include <QCursor>
#include <QElapsedTimer>
#include <gtest/gtest.h>

#include "plot_window_probe.h"
#include "support/values.h"

namespace orvik {
namespace {

using testing::OpenWindow;
using testing_values::Values;
using testing_values::worked_example;

// Drives a plot window with synthetic keys, pointer events and slider moves, then reads the
// outcome back through the window's probe and its main area. Each test opens its own window, so
// markers, labels and the derivative state start fresh. Keys go to data coordinates in the main
// area, or to a raw pixel when another area or none should be hit. The label tests first count the
// labels already there, such as the control captions, and check only the growth beyond that. Label
// positions are worked out for a figure 700 pixels wide and high.
TEST(DerivativeToggle, FollowsItsStateTable)
{
    OpenWindow win(Values{.a = 1});
    const auto p = win.probe();
    win.key_over_ax('q');   // not armed
    EXPECT_EQ(p.tr(), 0);
    EXPECT_EQ(p.curves().size(), 3u);

    p.x_slider()->set_value(0);   // armed and Off, the view is now 0..10
    EXPECT_EQ(p.trtr(), 1);
    win.key_over_ax('q');         // On: the initial samples, whatever the view
    ASSERT_EQ(p.tr(), 1);
    // describe() reads through this pointer, so a missing curve must end the test here.
    ASSERT_NE(p.derder(), nullptr);
    EXPECT_TRUE(win.ax()->has_curve(p.derder()));
    const CurveInfo d = describe(p.derder());
    EXPECT_EQ(d.xs, p.x());
    EXPECT_EQ(d.ys, p.y9());
    EXPECT_TRUE(d.dashed);
    EXPECT_EQ(d.colour, "blue");
    EXPECT_EQ(d.opacity, 1);

    win.key_over_ax('q');         // Off again
    EXPECT_EQ(p.tr(), 0);
    EXPECT_EQ(p.derder(), nullptr);
    EXPECT_EQ(p.curves().size(), 1u);
    // The curve is Off but still armed, so a lower-case q here would switch it on; staying at 0
    // shows that the upper-case letter is ignored.
    win.key_over_ax('Q');
    EXPECT_EQ(p.tr(), 0);
}

TEST(Markers, TwoAddedTwoDeletedLeavesTheFirst)
{
    OpenWindow win(worked_example());
    const auto p = win.probe();
    win.key_over_ax('a', 1, 2);
    win.key_over_ax('a', -2, 3);
    // Markers are listed in the order they were added, so texts[1] is the one at (-2, 3), and
    // txt() points to that newest one.
    const auto texts = win.ax()->texts();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(p.txt(), texts[1]);
    EXPECT_EQ(texts[1]->text(), "o");
    EXPECT_EQ(texts[1]->color(), QColor("red"));
    EXPECT_TRUE(texts[1]->font().italic());
    EXPECT_NEAR(texts[1]->position->coords().x(), -2, 0.05);
    EXPECT_NEAR(texts[1]->position->coords().y(), 3, 0.05);
    win.key_over_ax('d');
    // The first d took the marker at (-2, 3). This one removes nothing: d reaches only the newest
    // marker and does not step back to the one before it.
    win.key_over_ax('d');
    ASSERT_EQ(win.ax()->texts().size(), 1u);
    EXPECT_EQ(win.ax()->texts()[0], texts[0]);
}

TEST(Markers, HiddenMarkersNeverReturnAndDStillRemovesTheLast)
{
    OpenWindow win(worked_example());
    win.key_over_ax('a', 1, 1);
    win.key_over_ax('a', 2, 2);
    win.key_over_ax('r');
    for (Text* t : win.ax()->texts())
        EXPECT_FALSE(t->visible());
    win.key_over_ax('d');            // removes the hidden last marker, no visible change
    EXPECT_EQ(win.ax()->texts().size(), 1u);
    // Hiding applies to the markers present when r was pressed: the one added now shows, while the
    // older one at (1, 1) stays hidden.
    win.key_over_ax('a', 3, 3);
    const auto texts = win.ax()->texts();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_FALSE(texts[0]->visible());
    EXPECT_TRUE(texts[1]->visible());
    // The title survives r, which hides only the markers.
    EXPECT_FALSE(win.ax()->title().isEmpty());
}

TEST(Markers, OverAControlAreaItsCoordinatesAreUsedForTheMainArea)
{
    OpenWindow win(worked_example());
    const auto p = win.probe();
    Area* x_range = p.x_slider()->area();
    // The pixel stands for (12, 0.5) in the slider's own scale. Those two numbers are taken over
    // unconverted as the marker's position in the main area.
    win.key('a', x_range->pixel_at(12, 0.5));
    ASSERT_EQ(win.ax()->texts().size(), 1u);
    EXPECT_NEAR(win.ax()->texts()[0]->position->coords().x(), 12, 0.2);
    EXPECT_NEAR(win.ax()->texts()[0]->position->coords().y(), 0.5, 0.05);
    win.key('a', QPointF(3, 3));     // over no area
    EXPECT_EQ(win.ax()->texts().size(), 1u);
}

// A window that opens under a resting pointer has seen no motion: "a" still finds the pointer.
TEST(Markers, APointerThatHasNotMovedPlacesTheMarkerUnderIt)
{
    // The pointer belongs to the whole desktop, so its position is kept here and put back at the
    // end.
    const QPoint away = QCursor::pos();
    QCursor::setPos(QPoint(280, 30) + QPoint(350, 330));   // where the new window's plot will be
    QCoreApplication::processEvents();
    OpenWindow win(worked_example());
    // Reads back where the pointer really is instead of relying on the planned spot; the next
    // check stops the test if that is not over the main area.
    const QPointF under = win.fig()->mapFromGlobal(QCursor::pos());
    ASSERT_EQ(win.fig()->area_at(under), win.ax());
    // Sends the key alone, with no motion event before it, so the position has to come from the
    // resting pointer.
    QTest::keyClick(win.fig(), 'a');
    ASSERT_EQ(win.ax()->texts().size(), 1u);
    const QPointF data = win.ax()->data_at(under);
    EXPECT_NEAR(win.ax()->texts()[0]->position->coords().x(), data.x(), 0.02);
    EXPECT_NEAR(win.ax()->texts()[0]->position->coords().y(), data.y(), 0.02);

    QCursor::setPos(QPoint(0, 0));   // over no window: no marker
    QTest::keyClick(win.fig(), 'a');
    EXPECT_EQ(win.ax()->texts().size(), 1u);
    QCursor::setPos(away);
}

TEST(Keys, UpperCaseLettersDoNothing)
{
    OpenWindow win(worked_example());
    const auto p = win.probe();
    // One marker and an armed derivative give the letters something to act on: A could add a
    // second marker, D remove this one, R hide it and Q switch the curve on.
    win.key_over_ax('a');
    p.x_slider()->set_value(-3);
    const auto before = p.curves().size();
    for (char c : {'A', 'D', 'R', 'Q', 'S'})
        win.key_over_ax(c);
    EXPECT_EQ(win.ax()->texts().size(), 1u);
    EXPECT_TRUE(win.ax()->texts()[0]->visible());
    EXPECT_EQ(p.tr(), 0);
    EXPECT_EQ(p.curves().size(), before);
}

TEST(ClickLabels, PileUpWithTheCoordinatesOfTheAreaUnderThePointer)
{
    OpenWindow win(worked_example());
    const auto p = win.probe();
    const auto before = p.labels().size();
    // toPoint() rounds to a whole pixel, so the label may read slightly off -3.5, for example
    // -3.49; the text check below accepts both beginnings.
    QTest::mouseRelease(win.fig(), Qt::LeftButton, {}, win.ax()->pixel_at(-3.5, 5).toPoint());
    QTest::mouseRelease(win.fig(), Qt::MiddleButton, {}, win.ax()->pixel_at(1, 2).toPoint());
    QTest::mouseRelease(win.fig(), Qt::LeftButton, {}, QPoint(2, 2));   // over no area
    const auto labels = p.labels();
    ASSERT_EQ(labels.size(), before + 2);
    QLabel* first = labels[before];
    QLabel* second = labels[before + 1];
    EXPECT_TRUE(first->text().startsWith("(-3.5") || first->text().startsWith("(-3.4")) << first->text().toStdString();
    EXPECT_TRUE(QRegularExpression(R"(^\(-?\d+\.\d\d ; -?\d+\.\d\d\)$)").match(second->text()).hasMatch());
    EXPECT_EQ(second->palette().color(QPalette::WindowText), QColor("white"));
    EXPECT_EQ(second->palette().color(QPalette::Window), QColor("#e00000"));
    EXPECT_EQ(second->font().pointSize(), 8);
    EXPECT_EQ(second->margin(), 0);
    // Click labels share one fixed place wherever the click was: centred at x = 350 and y = 640.5,
    // with 1.5 pixels allowed for rounding.
    EXPECT_NEAR(second->geometry().center().x(), 0.5 * 700, 1.5);
    EXPECT_NEAR(second->geometry().center().y(), 0.915 * 700, 1.5);
    EXPECT_LT(first->geometry().width() - second->geometry().width(), 20);
    // The newest lies on top of the earlier ones.
    EXPECT_EQ(win.w->window()->childAt(second->geometry().center()), second);
}

TEST(ClickLabels, AReleaseOnALabelReachesTheLabelNotTheFigure)
{
    OpenWindow win(worked_example());
    const auto p = win.probe();
    QLabel* caption = p.labels_with("X Range")[0];
    const auto before = p.labels().size();
    // The click goes straight to the caption. If the caption let the release pass on to the figure
    // beneath, a coordinate label would appear and the count would grow.
    QTest::mouseClick(caption, Qt::LeftButton);
    EXPECT_EQ(p.labels().size(), before);
}

TEST(MotionLabels, OnlyOverTheMainAreaAndGoneTwoSecondsAfterTheLastMotion)
{
    OpenWindow win(worked_example());
    const auto p = win.probe();
    const auto before = p.labels().size();
    win.move(p.x_slider()->area()->rect().center());
    win.move(p.radio_button()->area()->rect().center());
    EXPECT_EQ(p.labels().size(), before);

    QElapsedTimer clock;
    // Started before the motions, so the labels are never older than the clock says.
    clock.start();
    win.move(win.ax()->pixel_at(1, -0.001));
    win.move(win.ax()->pixel_at(2, 2));
    auto labels = p.labels();
    ASSERT_EQ(labels.size(), before + 2);
    QLabel* last = labels.back();
    EXPECT_EQ(last->palette().color(QPalette::WindowText), QColor("#e00000"));
    EXPECT_EQ(last->palette().color(QPalette::Window), QColor("white"));
    EXPECT_EQ(last->font().pointSize(), 10);
    // Motion labels have their own place at x = 210, left of the click labels at 350 and at the
    // same height.
    EXPECT_NEAR(last->geometry().center().x(), 0.3 * 700, 1.5);
    EXPECT_NEAR(last->geometry().center().y(), 0.915 * 700, 1.5);

    QTest::qWait(1500);
    // A busy machine can stretch the wait past the two seconds, when the labels may rightly be
    // gone, so the count is checked only while the clock is clearly below that.
    if (clock.elapsed() < 1900) {
        EXPECT_EQ(p.labels().size(), before + 2);
    }
    QTRY_COMPARE_WITH_TIMEOUT(p.labels().size(), before, 3000);
    EXPECT_GE(clock.elapsed(), 2000);
}

// A coordinate a hair below zero reads as zero, never "-0.00".
TEST(MotionLabels, SmallNegativeCoordinateReadsAsAPlainZero)
{
    OpenWindow win(worked_example());
    const auto p = win.probe();
    // A y range 0.01 wide around zero: one pixel is a few hundred-thousandths.
    p.yce_slider()->set_value(0.001);
    // The range now runs from -0.005 to 0.005. At that scale, rounding to a pixel keeps -0.001
    // below zero, yet two decimals round it to zero, the case where a minus sign could be left
    // over.
    p.y_slider()->set_value(-0.005);
    win.move(win.ax()->pixel_at(1, -0.001));
    const QString text = p.labels().back()->text();
    // The space before 0.00 matters: without it, a text ending in "-0.00)" would pass as well.
    EXPECT_TRUE(text.endsWith(" ; 0.00)")) << text.toStdString();
    EXPECT_TRUE(text.startsWith("(1.0") || text.startsWith("(0.9")) << text.toStdString();
}

} // namespace
} // namespace orvik
