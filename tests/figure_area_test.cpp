/*
 * Drives an Area through a shown window that holds one figure, and checks both what the Area
 * reports back and what reaches the screen. Each test builds its own window, so no state passes
 * between tests but the two constant sample vectors. Settings go in first; then a replot, direct
 * or through image(), brings the layout and the ticks up to date; only after that are pixel
 * positions and tick vectors read. Where a result can be seen, pixels of one colour are counted in
 * small boxes placed by pixel_at() and rect().
 */
#include "figure_fixture.h"
#include "figure/in_area.h"
#include "support/curve_info.h"
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace orvik {
namespace {

using testing::count_colour;
using testing::FigureWindow;
using testing::MainArea;

// The x values reach both edges of the view that MainArea sets, -4 and 6. Both vectors must stay
// the same length, as they are paired sample by sample.
const std::vector<double> xs = {-4, 0, 6};
const std::vector<double> ys = {1, 2, 3};

TEST(Area, CurvesKeepDrawingOrderStyleAndSamples)
{
    MainArea w;
    // The style's values are, in order, colour, width in points, dashed and opacity, as the checks
    // on b below show.
    Curve* a = w.ax->plot(xs, ys, {"green", 1, false, 1});
    Curve* b = w.ax->plot({0, 1}, {0, 1}, {"#f0f", 2.5, true, 0.4});
    Curve* head = w.ax->arrowhead_right("black");
    // An arrowhead is a Curve too, and takes its place in the list in the order of creation.
    ASSERT_EQ(w.ax->curves(), (std::vector<Curve*>{a, b, head}));
    CurveInfo info = describe(b);
    EXPECT_EQ(info.colour, "#f0f");
    EXPECT_EQ(info.width_pt, 2.5);
    EXPECT_TRUE(info.dashed);
    EXPECT_EQ(info.opacity, 0.4);
    EXPECT_EQ(info.samples(), 2u);
    EXPECT_EQ(describe(a).xs, xs);
    EXPECT_EQ(describe(a).ys, ys);
    EXPECT_FALSE(describe(a).dashed);
    EXPECT_EQ(b->pen().widthF(), pt(2.5));
    // QColor keeps alpha in 16 bits. 0.4 × 65535 is exactly 26214, so 0.4 comes back unrounded; an
    // opacity such as 0.3 would not, and would need a tolerance here.
    EXPECT_EQ(b->pen().color().alphaF(), 0.4f);
    // name() leaves alpha out and gives two digits a channel, so "#f0f" reads "#ff00ff" here,
    // while describe() above returns the colour as it was written.
    EXPECT_EQ(b->pen().color().name(), "#ff00ff");
}

TEST(Area, RemoveCurvesTakesArrowheadsToo)
{
    MainArea w;
    w.ax->plot(xs, ys, {"blue"});
    w.ax->arrowhead_right("black");
    w.ax->arrowhead_up("black");
    ASSERT_EQ(w.ax->curves().size(), 3u);
    ASSERT_EQ(w.fig->plottableCount(), 3);
    w.ax->remove_curves();
    EXPECT_TRUE(w.ax->curves().empty());
    // The figure's own count must fall along with the area's list: a curve dropped from the list
    // alone would still be drawn.
    EXPECT_EQ(w.fig->plottableCount(), 0);
}

TEST(Area, RemoveCurveTakesOnlyThatCurveAndIgnoresStrangers)
{
    MainArea w;
    Area* other = w.fig->add_area({0.88, 0.7, 0.1, 0.2});
    Curve* a = w.ax->plot(xs, ys, {"blue"});
    Curve* b = w.ax->plot(xs, ys, {"red"});
    Curve* elsewhere = other->plot(xs, ys, {"red"});
    w.ax->remove_curve(elsewhere);
    EXPECT_TRUE(other->has_curve(elsewhere));
    w.ax->remove_curve(a);
    // From here on a is only a value to look up; nothing in the test reads through it.
    EXPECT_FALSE(w.ax->has_curve(a));
    EXPECT_EQ(w.ax->curves(), std::vector<Curve*>{b});
    w.ax->remove_curve(a);   // already gone
    EXPECT_EQ(w.ax->curves(), std::vector<Curve*>{b});
}

TEST(Area, TextsListExcludesTheTitleAndHideTextsHidesThemAll)
{
    MainArea w;
    w.ax->set_title(" $y=$x \n a \n b ");
    Text* t1 = w.ax->add_text(1, 1, "o", {"red", 10, true});
    Text* t2 = w.ax->add_text(2, 2, "o", {"red", 10, true});
    EXPECT_EQ(w.ax->texts(), (std::vector<Text*>{t1, t2}));
    EXPECT_EQ(t1->text(), "o");
    EXPECT_TRUE(t1->font().italic());
    EXPECT_EQ(t1->color(), QColor("red"));
    EXPECT_EQ(t1->position->coords(), QPointF(1, 1));
    EXPECT_EQ(t1->positionAlignment(), Qt::AlignCenter);
    w.ax->hide_texts();
    EXPECT_FALSE(t1->visible());
    EXPECT_FALSE(t2->visible());
    // The title comes back with its spaces, line breaks and $ signs untouched, also after
    // hide_texts().
    EXPECT_EQ(w.ax->title(), " $y=$x \n a \n b ");
    w.ax->remove_text(t1);
    EXPECT_FALSE(w.ax->has_text(t1));
    // t2 is still hidden, yet listed: hiding a text does not take it out of the list, removing it
    // does.
    EXPECT_EQ(w.ax->texts(), std::vector<Text*>{t2});
}

TEST(Area, TextIsDrawnCentredOnItsPoint)
{
    MainArea w;
    w.ax->add_text(1, 2, "o", {"red", 10, true});
    QImage image = w.image();
    QPoint p = w.ax->pixel_at(1, 2).toPoint();
    // The box reaches 5 pixels each way from the point. The two below start 8 and 9 pixels from
    // it, so the letter must end before them on both sides.
    EXPECT_GT(testing::count_near(image, QRect(p.x() - 5, p.y() - 5, 11, 11), QColor("red"), 80), 3);
    EXPECT_EQ(testing::count_near(image, QRect(p.x() + 8, p.y() - 5, 20, 11), QColor("red"), 80), 0);
    EXPECT_EQ(testing::count_near(image, QRect(p.x() - 28, p.y() - 5, 20, 11), QColor("red"), 80), 0);
}

TEST(Area, ViewIsFixedAndReportedAsSet)
{
    MainArea w;
    // The samples go far beyond the view, so a view that adapted to its curves would show in the
    // checks below.
    w.ax->plot({-100, 100}, {-100, 100}, {"blue"});
    w.fig->replot();
    EXPECT_EQ(w.ax->view_left(), -4);
    EXPECT_EQ(w.ax->view_right(), 6);
    EXPECT_EQ(w.ax->pixel_at(-4, -4), QPointF(w.ax->rect().left(), w.ax->rect().bottom()));
}

// One view to set, with the bounds in the order set_view() takes them; name becomes the end of the
// test's name.
struct HardView {
    const char* name;
    double xl, xr, yb, yt;
};

class HardViews : public ::testing::TestWithParam<HardView> {};

TEST_P(HardViews, ReplotWithoutCrashOrHangAndReportWhatWasSet)
{
    const HardView& v = GetParam();
    MainArea w;
    w.ax->set_unit_ticks();
    w.ax->set_grid_dotted();
    w.ax->set_axis_lines_at_zero();
    w.ax->set_view(v.xl, v.xr, v.yb, v.yt);
    // Every sample lies on the view's left edge, so in the views of zero width the whole curve has
    // the same x as both bounds.
    w.ax->plot({v.xl, v.xl, v.xl}, {1, 2, 3}, {"blue"});
    w.ax->plot(xs, ys, {"red", 1, true});
    w.ax->arrowhead_right("black");
    w.ax->arrowhead_up("black");
    QImage image = w.image();
    EXPECT_EQ(image.size(), QSize(700, 700));
    // The bounds must come back exactly as given, reversed ones too, though QCustomPlot's own
    // ranges put the lower bound first.
    EXPECT_EQ(w.ax->view_left(), v.xl);
    EXPECT_EQ(w.ax->view_right(), v.xr);
    EXPECT_EQ(w.ax->view_bottom(), v.yb);
    EXPECT_EQ(w.ax->view_top(), v.yt);
}

// GoogleTest needs names that are unique and made of letters, digits and underscores, so a new
// view must bring such a name.
INSTANTIATE_TEST_SUITE_P(Views, HardViews,
                         ::testing::Values(HardView{"zero_width_x", 3, 3, -4, 6}, HardView{"zero_width_y", -4, 6, 2, 2},
                                           HardView{"zero_width_both", 0, 0, 0, 0},
                                           HardView{"huge", -1e300, 1e300, -1e300, 1e300},
                                           HardView{"reversed", 6, -4, 6, -4},
                                           HardView{"far_from_zero", 1e6, 1e6 + 1, 5, 6}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Area, NonFiniteAndHugeSamplesReplotAsGaps)
{
    MainArea w;
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // The last big pair is finite, but its difference, 2e308, overflows a double (the largest is
    // about 1.8e308), so arithmetic between neighbours can give infinity even where both samples
    // pass a finiteness check.
    Curve* c = w.ax->plot({-4, -3, -2, -1, 0, 1, 2, 3}, {0, nan, 1, inf, -inf, 1e308, -1e308, 2}, {"blue"});
    w.ax->plot({nan, inf, 1e308}, {1, 2, 3}, {"red"});
    w.ax->plot({}, {}, {"green"});
    QImage image = w.image();
    EXPECT_EQ(image.size(), QSize(700, 700));
    // NaN is unequal to itself, so an equality check could not show that the sample was kept.
    EXPECT_TRUE(std::isnan(describe(c).ys[1]));
    EXPECT_EQ(describe(c).ys[5], 1e308);
}

TEST(Area, CurveIsClippedToTheArea)
{
    MainArea w;
    w.ax->set_view(-4, 6, -4, 6);
    w.ax->plot({-100, 100}, {0, 0}, {"#0000ff", 3});
    QImage image = w.image();
    QRect r = w.ax->rect();
    int y = qRound(w.ax->pixel_at(0, 0).y());
    // A line one row thick could give at most r.width() - 10 pixels here, so passing takes more
    // than one fully blue row; 3 points are about 3.3 pixels.
    EXPECT_GT(count_colour(image, QRect(r.left() + 5, y - 3, r.width() - 10, 7), QColor("#0000ff")), r.width());
    // This strip and the next stop short of the area by a few pixels, so that its border does not
    // count.
    EXPECT_EQ(count_colour(image, QRect(0, y - 3, r.left() - 2, 7), QColor("#0000ff")), 0);
    EXPECT_EQ(count_colour(image, QRect(r.right() + 3, y - 3, 700 - r.right() - 3, 7), QColor("#0000ff")), 0);
}

TEST(Area, UnitTicksAtEveryWholeUnitWithoutMinorTicks)
{
    MainArea w;
    w.ax->set_unit_ticks();
    w.ax->set_view(-30, 20, -4, 6);
    w.fig->replot();
    QCPAxis* x = axis_rect_of(*w.ax)->axis(QCPAxis::atBottom);
    QVector<double> ticks = x->tickVector();
    // Both ends count: 20 - (-30) + 1 = 51.
    ASSERT_EQ(ticks.size(), 51);
    for (int i = 0; i < ticks.size(); ++i)
        EXPECT_EQ(ticks[i], -30 + i);
    EXPECT_FALSE(x->subTicks());
    // A tick at each whole unit would mean about 2e300 of them; the axis must end up with none
    // instead of trying to list them.
    w.ax->set_view(-1e300, 1e300, -1e300, 1e300);
    w.fig->replot();
    EXPECT_TRUE(x->tickVector().isEmpty());
}

TEST(Area, TicksAtEveryMultipleOfAGivenStep)
{
    MainArea w;
    w.ax->set_tick_step(0.5);
    w.ax->set_view(-1.2, 1.3, -4, 6);
    w.fig->replot();
    QCPAxis* x = axis_rect_of(*w.ax)->axis(QCPAxis::atBottom);
    const QVector<double> ticks = x->tickVector();
    // The multiples of 0.5 within -1.2 to 1.3 are -1, -0.5, 0, 0.5 and 1. They are counted from
    // zero, not from the view's left edge.
    ASSERT_EQ(ticks.size(), 5);
    for (int i = 0; i < ticks.size(); ++i)
        EXPECT_DOUBLE_EQ(ticks[i], -1 + 0.5 * i);
    EXPECT_FALSE(x->subTicks());
}

// A curve's own dash pattern, in pen widths, takes the place of the dashed one.
TEST(Area, ACurveDrawsInItsOwnDashPattern)
{
    MainArea w;
    // QPen reads the pattern as dash, gap, dash, gap, so it needs an even number of entries.
    Curve* curve = w.ax->plot({0, 1}, {0, 1}, CurveStyle{"black", 1.0, true, 1.0, {6, 2.5, 1.5, 2.5}});
    EXPECT_EQ(curve->pen().dashPattern(), (QVector<qreal>{6, 2.5, 1.5, 2.5}));
    Curve* plain = w.ax->plot({0, 1}, {0, 1}, CurveStyle{"black", 1.0});
    EXPECT_EQ(plain->pen().style(), Qt::SolidLine);
}

// Every whole unit has its dotted line, zero too, in an opaque grey: dots of one pixel, two apart,
// vertical lines dotted from the bottom up, horizontal ones from the left; nothing between the units.
TEST(Area, GridIsDottedOpaqueWithoutAZeroLine)
{
    MainArea w;
    w.ax->set_unit_ticks();
    w.ax->set_grid_dotted();
    const QImage image = w.image();
    const QRect r = w.ax->rect();
    std::vector<int> columns, rows;
    // The lines at -4 and 6 are left out because they lie on the area's edges, outside the inner
    // rectangle compared below. A unit is about 52 pixels across and 42 up, so the lines at -3 and
    // 5 fall just within its margin of 40.
    for (int unit = -3; unit <= 5; ++unit) {
        columns.push_back(qRound(w.ax->pixel_at(unit, 0).x()));
        rows.push_back(qRound(w.ax->pixel_at(0, unit).y()));
    }
    auto on = [](const std::vector<int>& lines, int at) { return std::find(lines.begin(), lines.end(), at) != lines.end(); };
    // Away from the frame's ticks and labels.
    const QRect inner = r.adjusted(40, 40, -40, -40);
    int differing = 0;
    for (int y = inner.top(); y <= inner.bottom(); ++y)
        for (int x = inner.left(); x <= inner.right(); ++x) {
            // Where two lines cross, a dot of either is enough. On a vertical line the rows 42 and
            // 45 above the bottom are dots, 43 and 44 are gaps.
            const bool dot = (on(columns, x) && (r.bottom() - y) % 3 == 0) || (on(rows, y) && (x - r.left()) % 3 == 0);
            const QRgb expected = dot ? qRgb(200, 200, 200) : qRgb(255, 255, 255);
            // The increment runs for each wrong pixel, but only the first five are reported, so a
            // shifted grid does not flood the log.
            if (image.pixel(x, y) != expected && differing++ < 5)
                ADD_FAILURE() << "at " << x << ", " << y << ": " << std::hex << image.pixel(x, y);
        }
    EXPECT_EQ(differing, 0);
}

TEST(Area, AxisLinesSitAtDataZeroInTheirColour)
{
    MainArea w;
    w.ax->set_axis_lines_at_zero();
    w.ax->set_frame_colours("red");
    w.ax->set_view(-4, 6, -4, 6);
    QImage image = w.image();
    QPointF zero = w.ax->pixel_at(0, 0);
    QRect r = w.ax->rect();
    // A red vertical line through x = 0 and a red horizontal one through y = 0 (tick marks cross them
    // here and there), nothing red on the left edge.
    int red_column = count_colour(image, QRect(qRound(zero.x()) - 1, r.top() + 10, 3, r.height() - 20), QColor("red"));
    int red_row = count_colour(image, QRect(r.left() + 10, qRound(zero.y()) - 1, r.width() - 20, 3), QColor("red"));
    // The strip is 20 pixels shorter than the area: of a height of 420 it covers 400 rows, and
    // more than 378 red pixels are asked for, which leaves room for the tick marks.
    EXPECT_GT(red_column, r.height() * 9 / 10);
    EXPECT_GT(red_row, r.width() * 9 / 10);
    EXPECT_EQ(count_colour(image, QRect(r.left() - 1, r.top() + 10, 3, 40), QColor("red")), 0);
    EXPECT_FALSE(axis_rect_of(*w.ax)->axis(QCPAxis::atTop)->visible());
    EXPECT_FALSE(axis_rect_of(*w.ax)->axis(QCPAxis::atRight)->visible());
    // The hidden axes take the frame colour as well.
    EXPECT_EQ(axis_rect_of(*w.ax)->axis(QCPAxis::atTop)->basePen().color(), QColor("red"));
}

TEST(Area, BackgroundAndTickColours)
{
    MainArea w;
    w.ax->set_background("black");
    w.ax->set_tick_colour("white");
    QImage image = w.image();
    QRect r = w.ax->rect();
    EXPECT_GT(count_colour(image, r.adjusted(20, 20, -20, -20), QColor("black")), r.width() * r.height() / 2);
    for (auto type : {QCPAxis::atBottom, QCPAxis::atLeft}) {
        QCPAxis* axis = axis_rect_of(*w.ax)->axis(type);
        EXPECT_EQ(axis->tickPen().color(), QColor("white"));
        EXPECT_EQ(axis->tickLabelColor(), QColor("white"));
    }
}

TEST(Area, TickLabelsStandBesideTheAxisLinesInTheTickColour)
{
    MainArea w;
    w.ax->set_unit_ticks();
    w.ax->set_axis_lines_at_zero();
    w.ax->set_tick_colour("#ff0000");
    // Counts reddish pixels in a 12 × 12 box whose top left corner lies (dx, dy) from p. With (-6,
    // 3) it covers 6 pixels left to 5 right of p, and 3 to 14 below it.
    auto red_near = [&](const QImage& image, QPointF p, int dx, int dy) {
        QRect box(qRound(p.x()) + dx, qRound(p.y()) + dy, 12, 12);
        return testing::count_near(image, box, QColor("#ff0000"), 90);
    };
    // A view of eleven labels a side, and one of fifty-one units across, too many for a label at each:
    // there the labels at multiples of 10 stay.
    for (double left : {-4.0, -30.0}) {
        // Gives the views -4 to 6 and -30 to 20.
        w.ax->set_view(left, left + 10 * (left == -4 ? 1 : 5), -4, 6);
        QImage image = w.image();
        QPointF x_tick = w.ax->pixel_at(left == -4 ? 3 : 10, 0);
        QPointF y_tick = w.ax->pixel_at(0, 3);
        EXPECT_GT(red_near(image, x_tick, -6, 3), 3) << left;    // below the x axis line
        EXPECT_GT(red_near(image, y_tick, -15, -6), 3) << left;  // left of the y axis line
        EXPECT_EQ(red_near(image, x_tick, -6, -20), 0) << left;  // nothing above it but the tick mark
    }
    w.ax->hide_axes();
    QImage bare = w.image();
    EXPECT_EQ(testing::count_near(bare, bare.rect(), QColor("#ff0000"), 90), 0);
}

TEST(Area, ArrowheadsAreDrawnWholeOnTheEdgesInTheirColour)
{
    MainArea w;
    w.ax->set_view(-4, 6, -4, 6);
    Curve* right = w.ax->arrowhead_right("#00ff00");
    Curve* up = w.ax->arrowhead_up("#ff0000");
    CurveInfo r_info = describe(right);
    // The 1 is not a data value: the view ends at 6, and the arrowhead is looked for there below.
    // Along its own axis an arrowhead's coordinate stands for the far edge, across it for data 0.
    EXPECT_EQ(r_info.xs, std::vector<double>{1});
    EXPECT_EQ(r_info.ys, std::vector<double>{0});
    EXPECT_EQ(r_info.colour, "#00ff00");
    EXPECT_EQ(describe(up).xs, std::vector<double>{0});
    EXPECT_EQ(describe(up).ys, std::vector<double>{1});
    QImage image = w.image();
    QRect r = w.ax->rect();
    QPointF right_tip = w.ax->pixel_at(6, 0);
    QPointF up_tip = w.ax->pixel_at(0, 6);
    // Half of each triangle lies outside the area; it is drawn all the same.
    int half = qRound(pt(10) / 2);
    // pt(10) is about 11.1 pixels, so half is 6 and each box is 4 pixels deep, starting just off
    // the edge to keep clear of rounding there.
    QRect outside_right(r.left() + r.width() + 1, qRound(right_tip.y()) - 2, half - 2, 5);
    QRect outside_top(qRound(up_tip.x()) - 2, r.top() - half + 1, 5, half - 2);
    EXPECT_GT(count_colour(image, outside_right, QColor("#00ff00")), 0);
    EXPECT_GT(count_colour(image, outside_top, QColor("#ff0000")), 0);
    QRect inside_right(r.left() + r.width() - half + 1, qRound(right_tip.y()) - 2, half - 2, 5);
    EXPECT_GT(count_colour(image, inside_right, QColor("#00ff00")), 0);
}

TEST(Area, PtConvertsPointsToPixelsAtEightyDotsPerInch)
{
    // An inch has 72 points and 80 pixels here, so pixels are points × 80 / 72, and 9 points make
    // 10.
    EXPECT_DOUBLE_EQ(pt(72), 80);
    EXPECT_DOUBLE_EQ(pt(9), 10);
    EXPECT_DOUBLE_EQ(pt(0), 0);
}

} // namespace
} // namespace orvik
