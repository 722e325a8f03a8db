#include "figure_fixture.h"
#include "figure/hover_cursor.h"
#include <QPointer>
#include <gtest/gtest.h>

namespace orvik {
namespace {

using testing::at;
using testing::FigureWindow;

struct HoverWindow : FigureWindow {
    Area* ax;
    Curve* curve;
    HoverCursor* cursor;
    HoverWindow()
    {
        ax = fig->add_area({0.1, 0.2, 0.75, 0.6});
        ax->set_view(-4, 6, -4, 6);
        curve = ax->plot({-4, 0, 6}, {-4, 0, 6}, {"blue"});   // the diagonal y = x
        cursor = attach_hover_cursor(fig, ax, curve, {"n", "f"});   // keys of the figure's owner's choosing
    }
    void move_to(double x, double y) { QTest::mouseMove(fig, at(ax->pixel_at(x, y))); }
    // The coordinates that the note shows, read back from its "x=...\ny=..." text.
    QPointF note_point() const
    {
        QStringList lines = cursor->note_text().split('\n');
        if (lines.size() != 2 || !lines[0].startsWith("x=") || !lines[1].startsWith("y="))
            return {qQNaN(), qQNaN()};
        return {lines[0].mid(2).toDouble(), lines[1].mid(2).toDouble()};
    }
};

TEST(HoverCursor, StartsWithNotesShownAndFollowingButNoNote)
{
    HoverWindow w;
    EXPECT_TRUE(w.cursor->notes_enabled());
    EXPECT_TRUE(w.cursor->following());
    EXPECT_FALSE(w.cursor->note_visible());
}

TEST(HoverCursor, NoteShowsTheCurvePointWhileThePointerIsOnTheCurve)
{
    HoverWindow w;
    w.move_to(2, 2);
    ASSERT_TRUE(w.cursor->note_visible());
    EXPECT_EQ(w.cursor->note_text(), "x=2\ny=2");
    w.move_to(-1.5, -1.5);
    EXPECT_TRUE(w.cursor->note_visible());
    EXPECT_NEAR(w.note_point().x(), -1.5, 0.02);
    // The pointer is rounded to whole pixels, so its own x and y differ slightly: column 201
    // stands for about -1.505, not -1.5. Equal numbers therefore show a point of y = x.
    EXPECT_EQ(w.note_point().x(), w.note_point().y());   // a point of the curve, not the pointer's
    w.move_to(2, -2);   // far from the diagonal
    EXPECT_FALSE(w.cursor->note_visible());
    w.move_to(3, 3);
    EXPECT_TRUE(w.cursor->note_visible());
    QTest::mouseMove(w.fig, QPoint(5, 5));   // outside every area
    EXPECT_FALSE(w.cursor->note_visible());
}

// Between two samples the drawn line is a chord; the note reads the curve's equation at the x it
// writes, and stands at that point of the curve.
TEST(HoverCursor, NoteReadsTheCurvesEquationBetweenSamples)
{
    HoverWindow w;
    Curve* parabola = w.ax->plot({-2, 0, 2}, {4, 0, 4}, {"red"});   // y = x², coarsely sampled
    parabola->set_function([](double x) { return x * x; });
    HoverCursor* cursor = attach_hover_cursor(w.fig, w.ax, parabola, {"n", "f"});
    for (const QPointF on_chord : {QPointF(1, 2), QPointF(-1.5, 3), QPointF(0.5, 1), QPointF(1.7, 3.4)}) {
        w.move_to(on_chord.x(), on_chord.y());
        ASSERT_TRUE(cursor->note_visible()) << on_chord.x();
        const QStringList lines = cursor->note_text().split('\n');
        ASSERT_EQ(lines.size(), 2);
        ASSERT_TRUE(lines[0].startsWith("x=")) << lines[0].toStdString();
        const double x = lines[0].mid(2).toDouble();
        EXPECT_NEAR(x, on_chord.x(), 0.03);
        EXPECT_EQ(lines[1], "y=" + QString::number(x * x, 'g', 4)) << lines[0].toStdString();
    }
}

TEST(HoverCursor, NoteIsDrawnOnTheFigure)
{
    HoverWindow w;
    QImage before = w.image();
    w.move_to(2, 2);
    QImage after = w.image();
    EXPECT_NE(before, after);
    w.move_to(2, -2);
    // The same image as at the start shows that a hidden note leaves no trace on the figure.
    EXPECT_EQ(w.image(), before);
}

TEST(HoverCursor, ItsNotesKeyHidesAndShowsTheNotes)
{
    HoverWindow w;
    w.move_to(2, 2);
    QTest::keyClick(w.fig, 'n');
    EXPECT_FALSE(w.cursor->notes_enabled());
    EXPECT_FALSE(w.cursor->note_visible());
    w.move_to(1, 1);
    EXPECT_FALSE(w.cursor->note_visible());
    QTest::keyClick(w.fig, 'n');
    EXPECT_TRUE(w.cursor->notes_enabled());
    EXPECT_TRUE(w.cursor->note_visible());
    QTest::keyClick(w.fig, 'N');   // "N" is another key
    EXPECT_TRUE(w.cursor->notes_enabled());
}

// The keys are the owner's alone: those of a plot window do nothing to a cursor given others.
TEST(HoverCursor, KeysItWasNotGivenDoNothing)
{
    HoverWindow w;
    w.move_to(3, 3);
    for (const char key : {'v', 'e'})
        QTest::keyClick(w.fig, key);
    EXPECT_TRUE(w.cursor->notes_enabled());
    EXPECT_TRUE(w.cursor->following());
    EXPECT_TRUE(w.cursor->note_visible());
}

TEST(HoverCursor, ItsFollowKeyStopsAndRestartsFollowing)
{
    HoverWindow w;
    w.move_to(2, 2);
    QTest::keyClick(w.fig, 'f');
    EXPECT_FALSE(w.cursor->following());
    w.move_to(4, 4);
    EXPECT_EQ(w.cursor->note_text(), "x=2\ny=2");
    w.move_to(2, -2);
    EXPECT_TRUE(w.cursor->note_visible());   // the note stays where it stopped
    QTest::keyClick(w.fig, 'f');
    EXPECT_TRUE(w.cursor->following());
    w.move_to(4, 4);
    EXPECT_EQ(w.cursor->note_text(), "x=4\ny=4");
}

TEST(HoverCursor, GoesWithItsCurveAndLeavesNothingBehind)
{
    HoverWindow w;
    QPointer<HoverCursor> cursor = w.cursor;
    w.move_to(2, 2);
    int items = w.fig->itemCount();
    w.ax->remove_curves();
    EXPECT_TRUE(cursor.isNull());
    EXPECT_EQ(w.fig->itemCount(), items - 1);
    w.move_to(2, 2);
    QTest::keyClick(w.fig, 'n');
    EXPECT_EQ(w.fig->itemCount(), items - 1);
}

TEST(HoverCursor, ACursorOnACurveOfAnotherAreaIgnoresThisOne)
{
    HoverWindow w;
    Area* other = w.fig->add_area({0.88, 0.7, 0.1, 0.2});
    HoverCursor* stranger = attach_hover_cursor(w.fig, other, w.curve, {"n", "f"});   // curve is not in `other`
    w.move_to(2, 2);
    EXPECT_FALSE(stranger->note_visible());
    QTest::keyClick(w.fig, 'n');
    EXPECT_TRUE(stranger->notes_enabled());
}

} // namespace
} // namespace orvik
