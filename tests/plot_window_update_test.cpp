// The view update: every slider change redraws every curve for the view the sliders describe.
#include <cmath>
#include <gtest/gtest.h>

#include "figure/hover_cursor.h"
#include "plot_window_probe.h"
#include "support/values.h"

namespace orvik {
namespace {

using testing::OpenWindow;
using testing_values::Values;
using testing_values::worked_example;

TEST(ViewUpdate, SampleCountFollowsTheXScale)
{
    struct Case {
        double xce;
        std::size_t steps;
    };
    for (const Case c : {Case{1.2, 80}, Case{1.21, 120}, Case{1.3, 130}, Case{5, 500}, Case{0.5, 80}, Case{2.99, 290}}) {
        // A new window for each case, so that no slider value carries over from the one before.
        OpenWindow win(worked_example());
        const auto p = win.probe();
        p.xce_slider()->set_value(c.xce);
        EXPECT_EQ(p.xl(), -4);
        EXPECT_EQ(p.xr(), -4 + 10 * c.xce);
        for (const CurveInfo& curve : p.curves()) {
            EXPECT_EQ(curve.samples(), c.steps) << "X scale " << c.xce;
            // Compared exactly: the last sample must be the range's end itself, not a sum of steps
            // that rounding has moved.
            EXPECT_EQ(curve.xs.front(), p.xl());
            EXPECT_EQ(curve.xs.back(), p.xr());
        }
        EXPECT_EQ(win.ax()->view_right(), -4 + 10 * c.xce);
    }
}

TEST(ViewUpdate, BackToTheInitialViewWithEightySamplesAndNoArrowheads)
{
    OpenWindow win(worked_example());
    const auto p = win.probe();
    // Leaving for 3 first makes the return to -4 a real change of value, so the curves compared
    // below come from an update and not from the opening.
    win.click_slider(p.x_slider(), 3);
    p.x_slider()->set_value(-4);
    EXPECT_EQ(win.ax()->view_left(), -4);
    EXPECT_EQ(win.ax()->view_right(), 6);
    EXPECT_EQ(win.ax()->view_bottom(), -4);
    EXPECT_EQ(win.ax()->view_top(), 6);
    const auto curves = p.curves();
    // After an update the parabola comes first and the tangents lie over it.
    const std::vector<QString> order = {"blue", "green", "red", "#f0f", "#f0f", "#0af", "#0af"};
    ASSERT_EQ(curves.size(), order.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        EXPECT_EQ(curves[i].colour, order[i]);
        EXPECT_EQ(curves[i].samples(), 80u);
    }
    for (const Curve* c : win.ax()->curves())
        EXPECT_EQ(c->mark(), Curve::Mark::none);
    // A slider change sets trtr to 1, which arms "q"; tr stays 0 because no "q" was pressed.
    EXPECT_EQ(p.trtr(), 1);
    EXPECT_EQ(p.tr(), 0);
}

// Each range is a start plus ten times its scale: x runs from -10 to -10 + 10 * 2 = 10, y from 2
// to 2 + 10 * 0.5 = 7.
TEST(ViewUpdate, RangesComeFromAllFourSliders)
{
    OpenWindow win(worked_example());
    const auto p = win.probe();
    p.x_slider()->set_value(-10);
    p.y_slider()->set_value(2);
    p.xce_slider()->set_value(2);
    p.yce_slider()->set_value(0.5);
    EXPECT_EQ(p.xl(), -10);
    EXPECT_EQ(p.xr(), 10);
    EXPECT_EQ(win.ax()->view_bottom(), 2);
    EXPECT_EQ(win.ax()->view_top(), 7);
    const auto& a = p.analysis();
    const CurveInfo parabola = p.curves()[0];
    ASSERT_EQ(parabola.samples(), 200u);
    // Exact again: each y must be what the analysis gives for the very x that is stored beside it.
    for (std::size_t i = 0; i < parabola.samples(); ++i)
        EXPECT_EQ(parabola.ys[i], a.parabola_at(parabola.xs[i]));
}

// With x scale 0 the range has no width and the 80 samples share one x, so the derivative has no
// finite value anywhere. The test asks that this state is reached and can still be drawn.
TEST(ViewUpdate, ScaleZeroCompletes)
{
    OpenWindow win(worked_example());
    const auto p = win.probe();
    win.key_over_ax('q');   // not armed yet
    p.xce_slider()->set_value(0);
    win.key_over_ax('q');   // derivative on, drawn through the coinciding samples
    p.yce_slider()->set_value(0);
    EXPECT_EQ(p.trtr(), 1);
    EXPECT_EQ(p.xl(), p.xr());
    ASSERT_NE(p.derder(), nullptr);
    const CurveInfo derivative = describe(p.derder());
    EXPECT_EQ(derivative.samples(), 80u);
    for (double d : derivative.ys)
        EXPECT_FALSE(std::isfinite(d));
    // Nothing is expected of these calls but that they return: drawing, moving and setting a
    // marker with both view ranges empty and a curve of non-finite values.
    win.fig()->replot();
    win.move(win.ax()->rect().center());
    QTest::keyClick(win.fig(), 'a');
    win.fig()->replot();
}

// On y = x² the point P1(0;1) lies inside and has no tangents, while P2(0;-0.25) lies below and
// has two. Parabola, pair and derivative make four curves, with P2's pair directly after the
// parabola.
TEST(ViewUpdate, PointInsideSkipsOnlyItsPair)
{
    OpenWindow win(Values{.a = 1, .Xp1 = 0, .Yp1 = 1, .Xp2 = 0, .Yp2 = -0.25});
    const auto p = win.probe();
    // This first change arms "q"; the one after it redraws with the derivative already shown,
    // which must again end up last.
    win.click_slider(p.x_slider(), -5);
    win.key_over_ax('q');
    win.click_slider(p.x_slider(), -3);
    const auto curves = p.curves();
    ASSERT_EQ(curves.size(), 4u);
    EXPECT_EQ(curves[1].colour, "#0af");
    EXPECT_EQ(curves[2].colour, "#0af");
    EXPECT_TRUE(curves[3].dashed);
    EXPECT_EQ(p.derder(), win.ax()->curves()[3]);
}

TEST(ViewUpdate, ShownDerivativeIsDrawnAgainOverTheNewRange)
{
    OpenWindow win(Values{.a = 1});
    const auto p = win.probe();
    p.xce_slider()->set_value(1.5);
    win.key_over_ax('q');
    p.x_slider()->set_value(-2);
    ASSERT_EQ(p.tr(), 1);
    const CurveInfo d = describe(p.derder());
    EXPECT_TRUE(d.dashed);
    EXPECT_EQ(d.colour, "blue");
    ASSERT_EQ(d.samples(), 150u);
    EXPECT_EQ(d.xs.front(), -2);
    EXPECT_EQ(d.xs.back(), 13);
    // The slope of y = x² is 2x. The first and last samples are left out of the comparison.
    for (std::size_t i = 1; i + 1 < d.samples(); ++i)
        EXPECT_NEAR(d.ys[i], 2 * d.xs[i], 1e-9);
    win.key_over_ax('q');
    EXPECT_EQ(p.tr(), 0);
    EXPECT_EQ(p.curves().size(), 1u);
}

TEST(ViewUpdate, MarkersStayAndHiddenOnesStayHidden)
{
    OpenWindow win(worked_example());
    const auto p = win.probe();
    win.key_over_ax('a', 1, 1);
    win.key_over_ax('r');
    win.key_over_ax('a', 2, 2);
    // The view now runs from 20 to 30, so markers at 1 and 2 are far to its left. They must keep
    // their data position and must not be shown or hidden by the update.
    p.x_slider()->set_value(20);   // both markers leave the view
    const auto texts = win.ax()->texts();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_FALSE(texts[0]->visible());
    EXPECT_TRUE(texts[1]->visible());
    EXPECT_NEAR(texts[1]->position->coords().x(), 2, 0.05);
}

TEST(ViewUpdate, OnlyTheLatestHoverCursorWorks)
{
    OpenWindow win(Values{.a = 1});
    const auto p = win.probe();
    // At opening the parabola has no hover cursor; it gets one with a slider change. Two changes
    // must leave one cursor, not two.
    EXPECT_TRUE(win.ax()->curves()[0]->findChildren<HoverCursor*>().isEmpty());
    p.x_slider()->set_value(-3);
    p.x_slider()->set_value(-4);
    Curve* parabola = win.ax()->curves()[0];
    const auto cursors = parabola->findChildren<HoverCursor*>();
    ASSERT_EQ(cursors.size(), 1);
    win.move(win.ax()->pixel_at(2, 4));
    EXPECT_TRUE(cursors[0]->note_visible());
    win.key_over_ax('v', 2, 4);
    EXPECT_FALSE(cursors[0]->note_visible());
}

// The point a note shows, read back from its "x=...\ny=..." text.
QPointF note_point(const HoverCursor* cursor)
{
    const QStringList lines = cursor->note_text().split('\n');
    // Not-a-number makes every EXPECT_NEAR on the point fail, so an empty or malformed note cannot
    // pass for a position.
    if (lines.size() != 2)
        return {qQNaN(), qQNaN()};
    return {lines[0].mid(2).toDouble(), lines[1].mid(2).toDouble()};
}

// Over the vertex of the worked example the note states the vertex, as the title does: the parabola's
// own value at the x it writes, not a point of the chord between two samples, whichever step the
// slider took.
TEST(ViewUpdate, NoteOverTheVertexStatesTheVertex)
{
    for (const char* slider : {"x", "xce", "y", "yce"}) {
        OpenWindow win(worked_example());
        const auto p = win.probe();
        Slider* s = slider == std::string("x") ? p.x_slider()
                    : slider == std::string("xce") ? p.xce_slider()
                    : slider == std::string("y") ? p.y_slider()
                                                 : p.yce_slider();
        s->set_value(s->value() - s->step());   // the view still holds the vertex
        HoverCursor* cursor = win.ax()->curves()[0]->findChildren<HoverCursor*>().value(0);
        ASSERT_NE(cursor, nullptr);
        win.move(win.ax()->pixel_at(1, -4));
        ASSERT_TRUE(cursor->note_visible()) << slider;
        const QStringList lines = cursor->note_text().split('\n');
        ASSERT_EQ(lines.size(), 2);
        EXPECT_NEAR(lines[0].mid(2).toDouble(), 1, 0.02) << slider;
        EXPECT_EQ(lines[1], "y=-4") << slider;
    }
}

// Hidden with "v" while the pointer moved on, the note comes back for where the pointer is now:
// at the curve point under it, or not at all while the pointer is off the curve.
TEST(ViewUpdate, NoteSwitchedBackOnShowsThePointUnderThePointerNow)
{
    OpenWindow win(Values{.a = 1});
    // Two changes, to get a cursor at all and to be back in the view that starts at -4.
    win.probe().x_slider()->set_value(-3);
    win.probe().x_slider()->set_value(-4);
    HoverCursor* cursor = win.ax()->curves()[0]->findChildren<HoverCursor*>().value(0);
    ASSERT_NE(cursor, nullptr);
    win.move(win.ax()->pixel_at(2, 4));
    ASSERT_NEAR(note_point(cursor).x(), 2, 0.05);

    win.key_over_ax('v', 2, 4);
    win.key_over_ax('v', 1, 1);   // moved to another point of y = x² while hidden, then "v"
    EXPECT_TRUE(cursor->note_visible());
    EXPECT_NEAR(note_point(cursor).x(), 1, 0.05);
    // Twice the tolerance of x, because the slope at x = 1 is 2: an error of 0.05 in x becomes
    // about 0.1 in y.
    EXPECT_NEAR(note_point(cursor).y(), 1, 0.1);

    win.key_over_ax('v', 1, 1);
    win.key_over_ax('v', -2, 2);  // off the curve
    EXPECT_FALSE(cursor->note_visible());
    // No further "v" here: the last one left the note switched on, so moving onto the curve is
    // enough to bring it back.
    win.move(win.ax()->pixel_at(-2, 4));
    EXPECT_TRUE(cursor->note_visible());
    EXPECT_NEAR(note_point(cursor).x(), -2, 0.05);
}

} // namespace
} // namespace orvik
