// Opening a plot window: the initial picture, the state fields and the control panel.
#include <QImage>
#include <gtest/gtest.h>

#include "analysis/title.h"
#include "media/figure_media.h"
#include "plot_window_probe.h"
#include "shown_plot_windows.h"
#include "support/values.h"
#include "window_icon_check.h"

namespace orvik {
namespace {

using testing::OpenWindow;
using testing::plot_window_objects;
using testing::plot_windows;
using testing_values::Values;
using testing_values::worked_example;

// The figure must fill the window from its corner: fig()'s geometry equals root->rect(), which
// starts at (0, 0). Later tests rely on this when they use window pixels and figure pixels
// interchangeably.
TEST(PlotWindowOpening, WindowHasItsTitleIconSizePlaceAndIsResizable)
{
    OpenWindow win(worked_example());
    ASSERT_NE(win.w, nullptr);
    QWidget* root = win.w->window();
    EXPECT_EQ(root->windowTitle(), "Orvik V 1.8 - win B");
    testing::expect_program_icon(root);
    EXPECT_EQ(root->size(), QSize(700, 700));
    EXPECT_EQ(root->geometry().topLeft(), QPoint(280, 30));
    // A fixed-size widget has equal minimum and maximum sizes, so a difference between them is
    // what shows that the user can resize the window.
    EXPECT_NE(root->minimumSize(), root->maximumSize());
    EXPECT_EQ(win.fig()->geometry(), root->rect());
}

TEST(PlotWindowOpening, RefusedValuesOpenNoWindow)
{
    // The three counts are compared with what they were before, not with zero, so widgets left
    // alive by something else in the same process do not disturb the test.
    const int before = plot_window_objects();
    const auto top_levels_before = QApplication::topLevelWidgets().size();
    const auto windows_before = plot_windows().size();
    // Negative zero compares equal to zero but has another sign bit and prints differently, so a
    // refusal that looked at the bits or the text would let it through.
    for (double a : {0.0, -0.0}) {
        CoefficientSet values = worked_example();
        values.a = a;
        EXPECT_EQ(PlotWindow::open(values), nullptr);
    }
    EXPECT_EQ(plot_window_objects(), before);
    EXPECT_EQ(QApplication::topLevelWidgets().size(), top_levels_before);
    EXPECT_EQ(plot_windows().size(), windows_before);
}

TEST(PlotWindowOpening, StateFieldsStartAtTheirOpeningValues)
{
    OpenWindow win(worked_example());
    const auto p = win.probe();
    EXPECT_EQ(p.col(), "blue");
    EXPECT_EQ(p.col_t1(), "green");
    EXPECT_EQ(p.col_t2(), "red");
    EXPECT_EQ(p.col_p(), "#f0f");
    EXPECT_EQ(p.col_p2(), "#0af");
    EXPECT_EQ(p.xl(), -4);
    EXPECT_EQ(p.xr(), 6);
    EXPECT_EQ(p.tr(), 0);
    EXPECT_EQ(p.trtr(), 0);
    EXPECT_EQ(p.txt(), nullptr);
    EXPECT_EQ(p.derder(), nullptr);
    // The size is asserted first because front() and back() on an empty vector are undefined.
    // Fifty samples from -4 to 6 include both ends, so the step is 10/49, not 10/50.
    ASSERT_EQ(p.x().size(), 50u);
    EXPECT_EQ(p.x().front(), -4);
    EXPECT_EQ(p.x().back(), 6);
    EXPECT_EQ(win.ax()->view_left(), -4);
    EXPECT_EQ(win.ax()->view_right(), 6);
    EXPECT_EQ(win.ax()->view_bottom(), -4);
    EXPECT_EQ(win.ax()->view_top(), 6);
    EXPECT_TRUE(win.ax()->texts().empty());
}

// The derivative is numeric, from neighbouring samples with step h = 10/49. Inside, the central
// difference of x squared is exactly 2x, up to rounding. The ends have one neighbour only, which
// gives the sum of two adjacent x values: -4 + (-4 + 10/49) = -382/49 and 6 + (6 - 10/49) =
// 578/49, not the true slopes -8 and 12.
TEST(PlotWindowOpening, DerivativeSamplesOfXSquared)
{
    OpenWindow win(Values{.a = 1});
    const auto p = win.probe();
    ASSERT_EQ(p.y9().size(), 50u);
    EXPECT_NEAR(p.y9().front(), -382.0 / 49, 1e-12);
    EXPECT_NEAR(p.y9().back(), 578.0 / 49, 1e-12);
    // The loop leaves out samples 0 and 49, which follow the one-sided rule checked above.
    for (std::size_t i = 1; i + 1 < 50; ++i)
        EXPECT_NEAR(p.y9()[i], 2 * p.x()[i], 1e-12) << "sample " << i;
    for (std::size_t i = 0; i < 50; ++i)
        EXPECT_EQ(p.y2()[i], p.x()[i] * p.x()[i]);
}

struct Expected {
    QString colour;
    double width_pt;
};

struct CurveCase {
    // Becomes the last part of the test's name, so it must be unique among the cases and hold only
    // letters, digits and underscores.
    const char* name;
    CoefficientSet values;
    std::vector<Expected> curves;   // without the two arrowheads at the end
};

class InitialCurves : public ::testing::TestWithParam<CurveCase> {};

// The arrowheads are entries of the same curve list, after the real curves. With everything
// present there are 7 curves, so the list has 9 entries, with the right arrow at index 7 and the
// up arrow at index 8.
TEST_P(InitialCurves, AreDrawnInOrderThroughFiftySamplesThenTheArrowheads)
{
    OpenWindow win(GetParam().values);
    ASSERT_NE(win.w, nullptr);
    const auto curves = win.probe().curves();
    const auto& want = GetParam().curves;
    // Stops the test here on a wrong count, since the indexing below would otherwise run past the
    // end of a shorter list.
    ASSERT_EQ(curves.size(), want.size() + 2);
    for (std::size_t i = 0; i < want.size(); ++i) {
        EXPECT_EQ(curves[i].colour, want[i].colour) << "curve " << i;
        EXPECT_EQ(curves[i].width_pt, want[i].width_pt) << "curve " << i;
        EXPECT_FALSE(curves[i].dashed);
        EXPECT_EQ(curves[i].samples(), 50u);
    }
    // The marks are read from the axes' own list, while colours and samples come from the probe's;
    // the same index has to mean the same curve in both.
    const auto arrows = win.ax()->curves();
    EXPECT_EQ(arrows[want.size()]->mark(), Curve::Mark::arrow_right);
    EXPECT_EQ(arrows[want.size() + 1]->mark(), Curve::Mark::arrow_up);
    EXPECT_EQ(curves[want.size()].colour, "black");
    EXPECT_EQ(curves[want.size() + 1].colour, "black");
}

// Shared by the cases below, each of which ends with it: the parabola comes after the tangents.
const Expected parabola{"blue", 1.5};

// A tangent appears only when its input is given and the line exists. Xo1 = 0 counts as given and
// yields one green line. For y = x squared, a line through P1 (0, 1) with slope m would need m
// squared = -4, so there is none; through P2 (0, -0.25) it needs m squared = 1, so two lines, m =
// 1 and m = -1, are drawn.
INSTANTIATE_TEST_SUITE_P(
    PlotWindowOpening, InitialCurves,
    ::testing::Values(
        CurveCase{"only_a_b_c", Values{.a = 1, .b = -2, .c = -3}, {parabola}},
        CurveCase{"all_present",
                  worked_example(),
                  {{"green", 1}, {"red", 1}, {"#f0f", 1}, {"#f0f", 1}, {"#0af", 1}, {"#0af", 1}, parabola}},
        CurveCase{"xo1_zero", Values{.a = 1, .Xo1 = 0}, {{"green", 1}, parabola}},
        CurveCase{"p1_inside_p2_outside",
                  Values{.a = 1, .Xp1 = 0, .Yp1 = 1, .Xp2 = 0, .Yp2 = -0.25},
                  {{"#0af", 1}, {"#0af", 1}, parabola}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PlotWindowOpening, TangentCurvesFollowTheirLines)
{
    OpenWindow win(worked_example());
    const auto curves = win.probe().curves();
    const auto& a = win.probe().analysis();
    for (std::size_t i = 0; i < 50; ++i) {
        // The x values of the first curve serve for all seven, so the curves have to share one set
        // of sample points. The comparisons are exact, without a tolerance.
        const double x = curves[0].xs[i];
        EXPECT_EQ(curves[0].ys[i], a.to1_at(x));
        EXPECT_EQ(curves[1].ys[i], a.to2_at(x));
        EXPECT_EQ(curves[2].ys[i], a.tp1_1_at(x));
        EXPECT_EQ(curves[3].ys[i], a.tp1_2_at(x));
        EXPECT_EQ(curves[4].ys[i], a.tp2_1_at(x));
        EXPECT_EQ(curves[5].ys[i], a.tp2_2_at(x));
        EXPECT_EQ(curves[6].ys[i], a.parabola_at(x));
    }
}

// The numbers follow from y = x² - 2x - 3. The vertex is at x = 2/2 = 1, y = -4, and the focus and
// directrix lie 1/(4a) = 0.25 above and below it. To1 and To2 touch the curve at x = 3 and x = -1,
// with slopes 2x - 2 = 4 and -4. The Tp1 pair meets at (1, -5), the Tp2 pair at (0, -4). A zero
// slope is still written out, as 0.00.
TEST(PlotWindowOpening, TitleIsTheAssembledText)
{
    OpenWindow win(worked_example());
    EXPECT_EQ(win.ax()->title().toStdString(),
              " $y=$$x^2$-2$x$-3     $Dy=$2x - 2     V(1.00;-4.00)     F(1.00;-3.75)     $asse$  $x=$1.00     "
              "$dir$  $y=$-4.25 \n"
              " $To1:$  $y=$4.00$x$-12.00     $To2:$  $y=$-4.00$x$-4.00 \n"
              " $Tp1(1):$  $y=$-2.00$x$-3.00     $Tp1(2):$  $y=$2.00$x$-7.00     $Tp2(1):$  $y=$-4.00$x$-4.00     "
              "$Tp2(2):$  $y=$0.00$x$-4.00 ");
}

TEST(PlotWindowOpening, TwoWindowsAreIndependent)
{
    OpenWindow first(worked_example());
    OpenWindow second(worked_example());
    // Also fails if both windows were refused, because two null pointers are equal.
    ASSERT_NE(first.w, second.w);
    second.click_option(second.probe().radio_button(), "red");
    second.click_slider(second.probe().x_slider(), 0);
    EXPECT_EQ(first.probe().col(), "blue");
    EXPECT_EQ(first.probe().x_slider()->value(), -4);
    // Seven curves and two arrowheads: the first window keeps its opening picture although the
    // slider of the second has moved.
    EXPECT_EQ(first.probe().curves().size(), 9u);
    EXPECT_EQ(second.probe().col(), "red");
    EXPECT_EQ(second.probe().trtr(), 1);
    EXPECT_EQ(first.probe().trtr(), 0);
}

TEST(ControlPanel, SlidersStartAtTheirValuesAndReachBothEnds)
{
    OpenWindow win(worked_example());
    const auto p = win.probe();
    struct Case {
        Slider* slider;
        double start, low, high;
    };
    // All four sliders are tried in one window, so each is left at its low end while the next one
    // moves. Clicks at the ends must give the limits exactly.
    for (const Case& c : {Case{p.x_slider(), -4, -30, 30}, Case{p.y_slider(), -4, -30, 30},
                          Case{p.xce_slider(), 1, 0, 5}, Case{p.yce_slider(), 1, 0, 5}}) {
        EXPECT_EQ(c.slider->value(), c.start);
        win.click_slider(c.slider, c.high);
        EXPECT_EQ(c.slider->value(), c.high);
        win.click_slider(c.slider, c.low);
        EXPECT_EQ(c.slider->value(), c.low);
    }
}

// These rectangles are fractions of the figure with y counted from the bottom, while QRect counts
// pixels from the top, hence the 700 minus. The X range slider, for example, starts at 84, is 420
// wide and has its bottom at 700 - 98 = 602. The 1.5 pixels cover rounding and QRect's right() and
// bottom(), which lie one pixel inside the true edge.
TEST(ControlPanel, SlidersSitAtTheirFigureRectangles)
{
    OpenWindow win(worked_example());
    const auto p = win.probe();
    const QRect x_range = p.x_slider()->area()->rect();
    EXPECT_NEAR(x_range.left(), 0.12 * 700, 1.5);
    EXPECT_NEAR(x_range.width(), 0.6 * 700, 1.5);
    EXPECT_NEAR(x_range.bottom(), 700 - 0.14 * 700, 1.5);
    const QRect y_scale = p.yce_slider()->area()->rect();
    EXPECT_NEAR(y_scale.left(), 0.025 * 700, 1.5);
    EXPECT_NEAR(y_scale.top(), 700 - 0.8 * 700, 1.5);
    const QRect main = win.ax()->rect();
    EXPECT_NEAR(main.bottom(), 700 - 0.2 * 700, 1.5);
    EXPECT_NEAR(main.right(), 0.85 * 700, 1.5);
    EXPECT_GT(main.left(), (0.08 + 0.0225) * 700);
}

// The opening mark is simply the first option of the group and is not taken from the colour in
// use, so mark and state field may differ until the first click.
TEST(ControlPanel, EveryRadioGroupMarksItsFirstOptionAtOpening)
{
    OpenWindow win(worked_example());
    const auto p = win.probe();
    EXPECT_EQ(p.bg_button()->marked(), "White");
    EXPECT_EQ(p.t1_button()->marked(), "blue");   // while its line is green
    for (const GroupRow& row : PlotWindowProbe::group_rows())
        EXPECT_EQ(p.group(row)->marked(), row.options.front()) << row.caption.toStdString();
}

TEST(ControlPanel, RadioClickMovesTheMarkAndCallsItsHandler)
{
    OpenWindow win(worked_example());
    const auto p = win.probe();
    // "red" differs both from the option marked at opening, blue, and from the opening value of
    // col_t1, green, so neither check can pass without the click having worked.
    win.click_option(p.t1_button(), "red");
    EXPECT_EQ(p.t1_button()->marked(), "red");
    EXPECT_EQ(p.col_t1(), "red");
    win.click_option(p.bg_button(), "Dark");
    EXPECT_EQ(p.bg_button()->marked(), "Dark");
}

TEST(ControlPanel, CaptionsAndHelpLinesAreLabelsOverTheWindow)
{
    OpenWindow win(worked_example());
    const auto p = win.probe();
    const QString istr = "   [a] Add Marker     [d] Delete Last Marker      [r] Remove All Marker     [v] Cursor "
                         "On/Off     [e] Cursor Move On/Off   ";
    const QString istr1 =
        "  [q] Plot derivate On/Off        [s] Save figure /Images/Orvik/Orvik_Y_m_d_h_m_s.png          ";
    // The lengths guard the runs of spaces in the two literals, so a lost space shows up here and
    // not as a label that cannot be found.
    EXPECT_EQ(istr.size(), 123);
    EXPECT_EQ(istr1.size(), 95);

    struct Case {
        QString text;
        QString colour, background;
        int size_pt;
        // Centre of the label as fractions of the window, with y counted from the top, unlike the
        // slider rectangles. "X Range" is thus centred at (42, 588) in a window of 700 by 700.
        double relx, rely;
    };
    const Case cases[] = {
        {"X Range", "#aa0000", "#ffffff", 10, 0.06, 0.84},
        {"X Exp/Comp", "#0000aa", "#ffffff", 10, 0.06, 0.89},
        {"Y\n Range", "#aa0000", "#ffffff", 8, 0.09, 0.17},
        {"Y\n Exp\n Comp", "#0000aa", "#ffffff", 8, 0.035, 0.17},
        {" Graph ", "#ffff00", "#000066", 10, 0.93, 0.14},
        {" Ambient ", "#ffff00", "#000066", 10, 0.93, 0.02},
        {" To1 ", "#ffff00", "#000066", 10, 0.93, 0.309},
        {" To2 ", "#ffff00", "#000066", 10, 0.93, 0.48},
        {" Tp1 ", "#ffff00", "#000066", 10, 0.93, 0.65},
        {" Tp2 ", "#ffff00", "#000066", 10, 0.93, 0.82},
        {istr, "#000066", "#f4f4f4", 8, 0.42, 0.94},
        {istr1, "#000066", "#f4f4f4", 8, 0.44, 0.97},
    };
    // Together with the check that each text is found exactly once, this rules out any further
    // label.
    EXPECT_EQ(p.labels().size(), std::size(cases));
    for (const Case& c : cases) {
        const auto found = p.labels_with(c.text);
        ASSERT_EQ(found.size(), 1u) << c.text.toStdString();
        QLabel* l = found[0];
        // QColor::name() gives the long form "#rrggbb" in lower case, so the table has to spell
        // its colours that way.
        EXPECT_EQ(l->palette().color(QPalette::WindowText).name(), c.colour) << c.text.toStdString();
        EXPECT_EQ(l->palette().color(QPalette::Window).name(), c.background) << c.text.toStdString();
        EXPECT_EQ(l->font().family(), "Arial");
        EXPECT_EQ(l->font().pointSize(), c.size_pt);
        EXPECT_NEAR(l->geometry().center().x(), c.relx * 700, 1.5) << c.text.toStdString();
        EXPECT_NEAR(l->geometry().center().y(), c.rely * 700, 1.5) << c.text.toStdString();
        EXPECT_TRUE(l->isVisible());
    }
    for (const char* caption : {" Graph ", " Ambient ", " To1 ", " To2 ", " Tp1 ", " Tp2 "}) {
        // Indexing without a check works because the loop above ends the test when a caption is
        // missing.
        QLabel* l = p.labels_with(caption)[0];
        EXPECT_EQ(l->frameShadow(), QFrame::Raised);
        EXPECT_EQ(l->lineWidth(), 1);
    }
}

TEST(ControlPanel, LabelsFollowTheWindowSize)
{
    OpenWindow win(worked_example());
    // Width and height change by different factors, so a mix-up of the two would show: the centre
    // of "X Range" moves from (42, 588) to (54, 420).
    win.w->window()->resize(900, 500);
    QLabel* l = win.probe().labels_with("X Range")[0];
    EXPECT_NEAR(l->geometry().center().x(), 0.06 * 900, 1.5);
    EXPECT_NEAR(l->geometry().center().y(), 0.84 * 500, 1.5);
    const QRect main = win.ax()->rect();
    EXPECT_NEAR(main.right(), 0.85 * 900, 1.5);
    EXPECT_NEAR(main.bottom(), 500 - 0.2 * 500, 1.5);
}

TEST(ControlPanel, ReleaseOverTheXRangeSliderReportsItsCoordinates)
{
    OpenWindow win(worked_example());
    const QPoint p = win.probe().x_slider()->area()->pixel_at(10, 0.5).toPoint();
    // Rounding to a whole pixel can shift the position slightly, so the expected text is computed
    // back from the pixel and not from 10 and 0.5.
    const QPointF data = win.probe().x_slider()->area()->data_at(p);
    // A release alone, with no press before it, must bring up the report.
    QTest::mouseRelease(win.fig(), Qt::RightButton, {}, p);
    const QString want = QString::asprintf("(%.2f ; %.2f)", data.x(), data.y());
    EXPECT_EQ(win.probe().labels_with(want).size(), 1u) << want.toStdString();
}

TEST(ControlPanel, SavedImageHoldsTheControlsButNoneOfTheLabels)
{
    OpenWindow win(worked_example());
    // The PNG that the key "s" writes.
    QImage image = QImage::fromData(figure_png(*win.fig()).value(), "PNG");
    // The areas below are in window pixels and fit the image only if it has the window's size.
    ASSERT_EQ(image.size(), QSize(700, 700));
    image = image.convertToFormat(QImage::Format_RGB32);

    // The red bar of the X range slider and the panel background of a radio group are in the image.
    const QRect x_range = win.probe().x_slider()->area()->rect();
    EXPECT_GT(testing::count_colour(image, x_range, QColor("#a00")), 100);
    const QRect graph = win.probe().radio_button()->area()->rect();
    EXPECT_GT(testing::count_colour(image, graph, QColor("#f4f4f4")), 100);

    // Each caption and help line shows its text colour on screen, and the image has none of it there.
    const QImage screen = win.w->window()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    for (QLabel* l : win.probe().labels()) {
        const QColor ink = l->palette().color(QPalette::WindowText);
        // Finding the ink on screen first gives the zero in the image its meaning: the colour is
        // one the search can find in that place. The tolerance of 40 allows for smoothed letter
        // edges.
        EXPECT_GT(testing::count_near(screen, l->geometry(), ink, 40), 0) << l->text().toStdString();
        EXPECT_EQ(testing::count_near(image, l->geometry(), ink, 40), 0) << l->text().toStdString();
    }
}

} // namespace
} // namespace orvik
