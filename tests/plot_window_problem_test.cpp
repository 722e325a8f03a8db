// The plot window of a parabola a problem found: opened for the exact coefficients, with what the
// problem gave drawn and labelled in a style of its own; an ordinary window has none of it.
#include <gtest/gtest.h>

#include "figure/figure_reading.h"
#include "plot/problem_drawing.h"
#include "plot_window_probe.h"
#include "support/values.h"

namespace orvik::problem_window_tests {
namespace {

using testing::OpenWindow;

// Texts are turned into givens, solved, and handed to the plot window, whose curves, labels, title
// and description are then checked. What the problem gave is recognised by its own colour, and
// rings are told from lines by their number of samples. The first problem leads to a parabola with
// fractions, the other solvable ones to y = x² - 2x - 3, so their expected values can be compared
// with one another. The last two tests cover the opposite cases: a window opened from plain
// coefficients, and a problem without a solution.
ProblemSolution solved(ProblemKind kind, const std::vector<std::string>& texts)
{
    return solve_problem(givens_of_texts(kind, texts).value());
}

// Keeps drawing order, which later tests rely on when they take the second ring or the last curve.
std::vector<CurveInfo> problem_curves(const OpenWindow& win)
{
    std::vector<CurveInfo> found;
    for (const CurveInfo& c : win.probe().curves())
        if (c.colour == ProblemDrawing::colour)
            found.push_back(c);
    return found;
}

std::vector<QString> label_texts(const OpenWindow& win)
{
    std::vector<QString> texts;
    for (const Text* t : win.ax()->texts())
        if (t->visible())
            texts.push_back(t->text());
    return texts;
}

// Through (0; 1), (3; 2) and (-3; 6) passes x²/3 - 2x/3 + 1: at x = 3 it gives 3 - 2 + 1 = 2.
TEST(ProblemWindow, OpensForTheExactCoefficientsWithTheirFractions)
{
    OpenWindow win(PlotWindow::open(solved(ProblemKind::three_points, {"0", "1", "3", "2", "-3", "6"})));
    ASSERT_NE(win.w, nullptr);
    EXPECT_TRUE(win.ax()->title().startsWith(" $y=$(1/3)$x^2$-(2/3)$x$+1     $Dy=$(2/3)x - 2/3"))
        << win.ax()->title().toStdString();
    // Compared as a rational, because no double holds 1/3 exactly.
    EXPECT_EQ(win.probe().analysis().exact.k.a, mpq_class(1, 3));
    ASSERT_TRUE(win.w->problem().has_value());
    EXPECT_EQ(win.w->problem()->givens.kind, ProblemKind::three_points);
}

// Each given point is a ring and each given directrix or axis a line, so rings and lines together
// match the number of labels in every row.
TEST(ProblemWindow, DrawsAndLabelsWhatEachProblemGave)
{
    const struct {
        ProblemKind kind;
        std::vector<std::string> texts;
        std::size_t rings, lines;
        std::vector<QString> labels;
    } cases[] = {
        {ProblemKind::three_points, {"0", "1", "3", "2", "-3", "6"}, 3, 0, {"A", "B", "C"}},
        {ProblemKind::vertex_point, {"1", "-4", "3", "0"}, 2, 0, {"V", "P"}},
        {ProblemKind::focus_directrix, {"1", "-3.75", "-4.25"}, 1, 1, {"F", "direttrice"}},
        {ProblemKind::vertex_focus, {"1", "-4", "1", "-3.75"}, 2, 0, {"V", "F"}},
        {ProblemKind::vertex_directrix, {"1", "-4", "-4.25"}, 1, 1, {"V", "direttrice"}},
        {ProblemKind::axis_two_points, {"1", "3", "0", "0", "-3"}, 2, 1, {"A", "B", "asse"}},
    };
    for (const auto& c : cases) {
        OpenWindow win(PlotWindow::open(solved(c.kind, c.texts)));
        ASSERT_NE(win.w, nullptr);
        std::size_t rings = 0, lines = 0;
        for (const CurveInfo& curve : problem_curves(win)) {
            // A ring closes on itself; a line is dashed, unlike every tangent.
            if (curve.samples() > 2) {
                ++rings;
                EXPECT_EQ(curve.xs.front(), curve.xs.back());
            } else {
                ++lines;
                EXPECT_TRUE(curve.dashed);
            }
        }
        EXPECT_EQ(rings, c.rings);
        EXPECT_EQ(lines, c.lines);
        EXPECT_EQ(label_texts(win), c.labels);
    }
}

// The first curve is the ring of the vertex, the second that of the given point (3; 0).
TEST(ProblemWindow, TheRingStandsAtThePointGiven)
{
    OpenWindow win(PlotWindow::open(solved(ProblemKind::vertex_point, {"1", "-4", "3", "0"})));
    const std::vector<CurveInfo> curves = problem_curves(win);
    ASSERT_EQ(curves.size(), 2u);
    double sum_x = 0, sum_y = 0;
    // The last sample repeats the first, so it is left out of the mean; counted twice, it would
    // pull the centre towards the point where the ring starts.
    for (std::size_t i = 0; i + 1 < curves[1].samples(); ++i) {
        sum_x += curves[1].xs[i];
        sum_y += curves[1].ys[i];
    }
    EXPECT_NEAR(sum_x / double(curves[1].samples() - 1), 3, 1e-9);
    EXPECT_NEAR(sum_y / double(curves[1].samples() - 1), 0, 1e-9);
}

// The slider sets where the x range begins. At 3 the given axis x = 1 falls to the left of the
// view, yet all three curves must still be drawn.
TEST(ProblemWindow, AViewChangeDrawsThemAgainAndRKeepsTheirLabels)
{
    OpenWindow win(PlotWindow::open(solved(ProblemKind::axis_two_points, {"1", "3", "0", "0", "-3"})));
    const auto p = win.probe();
    win.click_slider(p.x_slider(), 3);
    const std::vector<CurveInfo> curves = problem_curves(win);
    ASSERT_EQ(curves.size(), 3u);
    // The axis spans the new view from bottom to top.
    const CurveInfo& axis = curves.back();
    EXPECT_EQ(axis.xs, (std::vector<double>{1, 1}));
    EXPECT_EQ(axis.ys, (std::vector<double>{win.ax()->view_bottom(), win.ax()->view_top()}));
    // Key "r" clears the markers put by "a"; the problem's labels are texts on the same area and
    // must stay.
    win.key('a', win.ax()->pixel_at(2, 2));
    win.key('r', win.ax()->pixel_at(2, 2));
    EXPECT_EQ(label_texts(win), (std::vector<QString>{"A", "B", "asse"}));
}

TEST(ProblemWindow, AScreenReaderHearsWhatWasGiven)
{
    OpenWindow win(PlotWindow::open(solved(ProblemKind::focus_directrix, {"1", "-3.75", "-4.25"})));
    const QString description = FigureReading::of(win.fig())->description();
    EXPECT_TRUE(description.startsWith("Dati del problema: F(1; meno 3,75), segnato da un cerchietto; la direttrice "
                                       "y uguale meno 4,25, tratteggiata. "))
        << description.toStdString();
    // The counterpart: without a problem, the description must not mention givens anywhere, not
    // only at its start.
    OpenWindow ordinary(testing_values::worked_example());
    EXPECT_FALSE(FigureReading::of(ordinary.fig())->description().contains("Dati del problema"));
}

TEST(ProblemWindow, AnOrdinaryWindowHasNoneOfIt)
{
    OpenWindow win(testing_values::worked_example());
    EXPECT_TRUE(problem_curves(win).empty());
    EXPECT_TRUE(win.ax()->texts().empty());
    EXPECT_FALSE(win.w->problem().has_value());
}

// The vertex (1; 2) lies on the directrix y = 2, so its distance from it is zero and no parabola
// exists.
TEST(ProblemWindow, ARefusedProblemOpensNothing)
{
    const int before = testing::plot_window_objects();
    EXPECT_EQ(PlotWindow::open(solved(ProblemKind::vertex_directrix, {"1", "2", "2"})), nullptr);
    // A null result alone would not show that no window was left behind, so the living objects are
    // counted as well, against the number before the call.
    EXPECT_EQ(testing::plot_window_objects(), before);
}

} // namespace
} // namespace orvik::problem_window_tests
