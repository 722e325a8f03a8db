// Colour and ambient choices.
#include <gtest/gtest.h>

#include "plot_window_probe.h"
#include "figure/in_area.h"
#include "support/values.h"

namespace orvik {
namespace {

using testing::OpenWindow;
using testing_values::Values;
using testing_values::worked_example;

// Clicks colour and ambient options in an open window and reads the result back through its probe.
// A choice appends curves on top of those already drawn, and the next slider change redraws the
// view without these extras. The tests therefore note the curves before a click, look at what
// follows them, and then move a slider to see the choice last.
struct ColourCase {
    const char* name;
    CurveFamily family;
    CoefficientSet values;
    int drawn;   // curves added by the choice: a white copy and a coloured one of each line
};

// Names a failing case, instead of GoogleTest's dump of the struct's bytes.
void PrintTo(const ColourCase& c, std::ostream* out)
{
    *out << c.name;
}

// Runs once for each family and state of its tangents, from one line to a pair to none at all.
class TangentColour : public ::testing::TestWithParam<ColourCase> {};

TEST_P(TangentColour, SetsItsFieldAndDrawsItsLinesWhiteThenColouredOverTheCurrentRange)
{
    const ColourCase& c = GetParam();
    OpenWindow win(c.values);
    const auto p = win.probe();
    p.x_slider()->set_value(-10);
    p.xce_slider()->set_value(3);   // x from -10 to 20, drawn with 300 samples
    // Taken after both sliders have moved, because a slider change redraws the curves and an
    // earlier snapshot would not match what the click adds to.
    const auto before = p.curves();
    win.click_option(p.group_of(c.family), "yellow");
    EXPECT_EQ(p.colour_of(c.family), "yellow");
    const auto after = p.curves();
    // An assertion rather than an expectation: the loops below index up to this size. Where
    // nothing is drawn, the sizes are equal and the second loop does not run, yet the family's
    // colour has still changed.
    ASSERT_EQ(after.size(), before.size() + c.drawn);
    for (std::size_t i = 0; i < before.size(); ++i)
        EXPECT_EQ(after[i].colour, before[i].colour);
    // White copies come first as a block, then the coloured ones. With 4 added, lines is 2: curves
    // 0 and 1 are white, 2 and 3 yellow, and i - lines pairs 2 with 0 and 3 with 1.
    const int lines = c.drawn / 2;
    for (int i = 0; i < c.drawn; ++i) {
        const CurveInfo& added = after[before.size() + i];
        EXPECT_EQ(added.colour, i < lines ? "white" : "yellow");
        EXPECT_EQ(added.width_pt, 1);
        EXPECT_EQ(added.samples(), 50u);
        EXPECT_EQ(added.xs.front(), -10);
        EXPECT_EQ(added.xs.back(), 20);
        // The coloured line lies exactly over its white copy.
        if (i >= lines) {
            EXPECT_EQ(added.ys, after[before.size() + i - lines].ys);
        }
    }
    // The next view update draws the family in the new colour and drops the extra curves.
    p.x_slider()->set_value(-9);
    EXPECT_EQ(p.curves().size(), before.size());
}

// The absent cases leave out the Xo of their own tangent, and tp1_half_given leaves out Yp1. In
// the inside cases the point lies within the parabola, where no tangent passes: for a = 1, b = -2,
// c = -3 the curve is at -4 when x = 1, so (1, 0) is above it, and at -3 when x = 0, so (0, 0) is
// too.
INSTANTIATE_TEST_SUITE_P(
    PlotWindowColours, TangentColour,
    ::testing::Values(ColourCase{"to1_present", CurveFamily::to1, worked_example(), 2},
                      ColourCase{"to1_absent", CurveFamily::to1, Values{.a = 1, .b = -2, .c = -3, .Xo2 = -1}, 0},
                      ColourCase{"to2_present", CurveFamily::to2, worked_example(), 2},
                      ColourCase{"to2_absent", CurveFamily::to2, Values{.a = 1, .b = -2, .c = -3, .Xo1 = 3}, 0},
                      ColourCase{"tp1_present", CurveFamily::tp1, worked_example(), 4},
                      ColourCase{"tp1_inside", CurveFamily::tp1,
                                 Values{.a = 1, .b = -2, .c = -3, .Xo1 = 3, .Xo2 = -1, .Xp1 = 1, .Yp1 = 0, .Xp2 = 0, .Yp2 = -4}, 0},
                      ColourCase{"tp1_half_given", CurveFamily::tp1,
                                 Values{.a = 1, .b = -2, .c = -3, .Xo1 = 3, .Xo2 = -1, .Xp1 = 1, .Xp2 = 0, .Yp2 = -4}, 0},
                      ColourCase{"tp2_present", CurveFamily::tp2, worked_example(), 4},
                      ColourCase{"tp2_inside", CurveFamily::tp2,
                                 Values{.a = 1, .b = -2, .c = -3, .Xo1 = 3, .Xo2 = -1, .Xp1 = 1, .Yp1 = -5, .Xp2 = 0, .Yp2 = 0}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TangentColour, OrderOfThePairIsWhiteWhiteThenFirstAndSecond)
{
    OpenWindow win(worked_example());
    const auto p = win.probe();
    const auto before = p.curves().size();
    win.click_option(p.tp1_button(), "green");
    const auto after = p.curves();
    const auto& a = p.analysis();
    ASSERT_EQ(after.size(), before + 4);
    // The first sample stands at the left end of the opening range, x = -4, so the value there
    // tells which of the two tangents a curve is.
    EXPECT_EQ(after[before].ys[0], a.tp1_1_at(-4));
    EXPECT_EQ(after[before + 1].ys[0], a.tp1_2_at(-4));
    EXPECT_EQ(after[before + 2].ys[0], a.tp1_1_at(-4));
    EXPECT_EQ(after[before + 3].ys[0], a.tp1_2_at(-4));
}

TEST(TangentColour, MarkedOptionAtOpeningRedrawsTheGreenLineInBlue)
{
    OpenWindow win(worked_example());
    const auto p = win.probe();
    win.click_option(p.t1_button(), "blue");
    EXPECT_EQ(p.col_t1(), "blue");
    // The coloured copy is added last, so it is at the back, while the curve at index 0 keeps its
    // green: a choice draws over the old curves and does not recolour them.
    EXPECT_EQ(p.curves().back().colour, "blue");
    EXPECT_EQ(p.curves()[0].colour, "green");
}

TEST(GraphColour, DrawsParabolaAndDerivativeEvenWithTheDerivativeOff)
{
    OpenWindow win(Values{.a = 1});
    const auto p = win.probe();
    win.click_option(p.radio_button(), "red");
    EXPECT_EQ(p.col(), "red");
    const auto curves = p.curves();
    // Three curves stand at opening and the choice adds four, which is why the checks below start
    // at index 3.
    ASSERT_EQ(curves.size(), 3u + 4u);
    const std::vector<std::pair<QString, bool>> want = {{"white", false}, {"red", false}, {"white", true}, {"red", true}};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(curves[3 + i].colour, want[i].first);
        EXPECT_EQ(curves[3 + i].dashed, want[i].second);
        EXPECT_EQ(curves[3 + i].samples(), 50u);
        EXPECT_EQ(curves[3 + i].width_pt, 1.5);
    }
    EXPECT_EQ(curves[6].ys, p.y9());   // over -4..6 it is the initial derivative
    // Drawing the dashed copies does not switch the derivative on: its curve is still unset and tr
    // is still 0.
    EXPECT_EQ(p.derder(), nullptr);
    EXPECT_EQ(p.tr(), 0);

    // After a slider change "q" shows derder; a Graph choice adds a dashed curve that "q" leaves.
    p.x_slider()->set_value(-3);
    win.key_over_ax('q');
    // Kept so that the area can be asked later about this very curve, not about one that merely
    // looks like it.
    Curve* shown = p.derder();
    win.click_option(p.radio_button(), "green");
    win.key_over_ax('q');
    EXPECT_FALSE(win.ax()->has_curve(shown));
    EXPECT_EQ(p.curves().back().colour, "green");
    EXPECT_TRUE(p.curves().back().dashed);
    // And the next update draws parabola and derivative in the chosen colour.
    win.key_over_ax('q');
    // The "q" just before turned the derivative on again, so this update has one to draw in green.
    p.x_slider()->set_value(-2);
    EXPECT_EQ(p.curves().front().colour, "green");
    EXPECT_EQ(describe(p.derder()).colour, "green");
}

// Every group that colours a family gives that family the option chosen and leaves the others' colours.
TEST(PanelColours, EachGroupColoursItsOwnFamilyOnly)
{
    OpenWindow win(worked_example());
    const auto p = win.probe();
    std::vector<CurveFamily> families;
    for (const GroupRow& row : PlotWindowProbe::group_rows())
        if (row.family != CurveFamily::none)
            families.push_back(row.family);
    // With a single family, the check that the others keep their colours would prove nothing.
    ASSERT_GE(families.size(), 2u);
    for (const GroupRow& row : PlotWindowProbe::group_rows()) {
        if (row.family == CurveFamily::none)
            continue;
        // Read afresh in each round, because earlier rounds leave their families yellow: by the
        // second group the first family is expected to be yellow still, not its opening colour.
        std::vector<QString> before;
        for (CurveFamily f : families)
            before.push_back(p.colour_of(f));
        win.click_option(p.group(row), "yellow");   // the colour of no family at opening
        for (std::size_t i = 0; i < families.size(); ++i)
            EXPECT_EQ(p.colour_of(families[i]), families[i] == row.family ? QString("yellow") : before[i])
                << row.caption.toStdString();
    }
}

QColor background_of(Area* area)
{
    // Asks the plot's own axis rect, so the tests see the brush it paints with.
    return axis_rect_of(*area)->backgroundBrush().color();
}

TEST(Ambient, DarkThenSliderThenWhite)
{
    OpenWindow win(worked_example());
    const auto p = win.probe();
    Area* ax = win.ax();
    const auto before = p.curves().size();
    win.click_option(p.bg_button(), "Dark");
    EXPECT_EQ(background_of(ax), QColor("black"));
    for (QCPAxis* axis : axis_rect_of(*ax)->axes()) {
        EXPECT_EQ(axis->basePen().color(), QColor("red"));
        EXPECT_EQ(axis->tickPen().color(), QColor("white"));
        EXPECT_EQ(axis->tickLabelColor(), QColor("white"));
    }
    auto curves = p.curves();
    // The two additions are the arrowheads of the axes, x before y, as their marks show.
    ASSERT_EQ(curves.size(), before + 2);
    EXPECT_EQ(ax->curves()[before]->mark(), Curve::Mark::arrow_right);
    EXPECT_EQ(ax->curves()[before + 1]->mark(), Curve::Mark::arrow_up);
    EXPECT_EQ(curves[before].colour, "red");
    EXPECT_EQ(curves[before + 1].colour, "red");

    // A view update keeps the dark background and the red axes but drops the arrowheads, since
    // those are curves added by the choice.
    p.x_slider()->set_value(-5);
    EXPECT_EQ(background_of(ax), QColor("black"));
    EXPECT_EQ(axis_rect_of(*ax)->axis(QCPAxis::atLeft)->basePen().color(), QColor("red"));
    for (const Curve* c : ax->curves())
        EXPECT_EQ(c->mark(), Curve::Mark::none);

    // Dark is chosen again because the slider change removed its arrowheads; White then has red
    // ones to cover.
    win.click_option(p.bg_button(), "Dark");
    win.click_option(p.bg_button(), "White");
    EXPECT_EQ(background_of(ax), QColor("white"));
    for (QCPAxis* axis : axis_rect_of(*ax)->axes()) {
        EXPECT_EQ(axis->basePen().color(), QColor("black"));
        EXPECT_EQ(axis->tickLabelColor(), QColor("black"));
    }
    curves = p.curves();
    // Black arrowheads over the red ones; the title and the grid keep their colours.
    ASSERT_GE(curves.size(), 4u);
    // The list ends red, red, black, black. The size check above comes first because the size is
    // unsigned and subtracting 4 from less would wrap round.
    EXPECT_EQ(curves[curves.size() - 4].colour, "red");
    EXPECT_EQ(curves[curves.size() - 2].colour, "black");
    EXPECT_EQ(curves[curves.size() - 1].colour, "black");
}

} // namespace
} // namespace orvik
