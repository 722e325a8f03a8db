// Key "p" and the line problems on the plot window: the notable points off at opening, shown and
// hidden by real key events, following the view, read out, their exact coordinates under the
// pointer; the line, its points and the shaded segment; the figure with both compared as pictures.
#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

#include "media/figure_media.h"
#include "figure/figure_reading.h"
#include "media/whole_file.h"
#include "plot/line_drawing.h"
#include "plot/notable_points.h"
#include "plot/paper_figure.h"
#include "plot/problem_drawing.h"
#include "plot_window_probe.h"
#include "redraw_session.h"
#include "support/values.h"
#include "window_picture.h"

namespace orvik::points_tests {
namespace {

using testing::OpenWindow;

// Each test opens a real plot window, sends it key, pointer or slider events, and reads back the
// curves, texts and spoken line the figure now holds. Drawings are told apart by colour: this
// helper and the line tests pick out curves by the colour constant of the drawing that made them,
// so a shared colour would upset the counts. The expected values come from parabolas small enough
// to work out by hand. The last test compares whole pictures with files kept beside this source,
// which a run with an environment variable set writes instead.
std::vector<CurveInfo> curves_in(const OpenWindow& win, const char* colour)
{
    std::vector<CurveInfo> found;
    for (const CurveInfo& c : win.probe().curves())
        if (c.colour == colour)
            found.push_back(c);
    return found;
}

// Keeps the order in which the area holds its texts, and the tests compare whole vectors, so
// drawing the labels in another order fails them.
std::vector<QString> shown_labels(const OpenWindow& win)
{
    std::vector<QString> texts;
    for (const Text* t : win.ax()->texts())
        if (t->visible())
            texts.push_back(t->text());
    return texts;
}

// The reading's latest message, already in spoken form; expected texts must go through said()
// before they are compared with it.
QString live(const OpenWindow& win)
{
    return FigureReading::of(win.fig())->live_text();
}

// A text as the figure's reading says it.
QString said(const QString& text)
{
    return spoken(text);
}

// Over a radio group: keys there leave no coordinate labels on the figure.
QPointF off_the_plot(const OpenWindow& win)
{
    return win.probe().radio_button()->pixel_for("green");
}

// For y = x² - 2x - 3 the vertex is (1; -4) and the zeros are -1 and 3. Six distinct points remain
// after merging, and the axis and directrix bring the labels to eight.
TEST(NotablePoints, PShowsThemAndPAgainHidesThem)
{
    OpenWindow win(testing_values::worked_example());
    // Counted before the first key press, so that the end of the test can show that hiding takes
    // away exactly what showing added.
    const std::size_t curves_before = win.probe().curves().size();
    // Asks for no texts at all, not merely no visible ones: hidden points must leave no invisible
    // labels behind.
    EXPECT_TRUE(win.ax()->texts().empty());
    EXPECT_TRUE(curves_in(win, NotablePoints::colour).empty());
    EXPECT_FALSE(win.w->notable_points_shown());

    win.key('p', off_the_plot(win));
    EXPECT_TRUE(win.w->notable_points_shown());
    // Points that fall on one another are one mark: the tangents through P2 touch at A and at V.
    EXPECT_EQ(shown_labels(win), (std::vector<QString>{"V = Tp2(2)", "F", "A = To2 = Tp2(1)", "B = To1", "C = Tp1(1)",
                                                       "Tp1(2)", "asse", "direttrice"}));
    // Two dashed lines, then a ring a point.
    const std::vector<CurveInfo> drawn = curves_in(win, NotablePoints::colour);
    // An assertion that stops the test, because the next lines index the first two curves.
    ASSERT_EQ(drawn.size(), 8u);
    EXPECT_TRUE(drawn[0].dashed && drawn[1].dashed);
    EXPECT_EQ(drawn[0].xs, (std::vector<double>{1, 1}));
    // The directrix lies 1/(4a) below the vertex: with a = 1 that is -4 - 0.25 = -4.25.
    EXPECT_EQ(drawn[1].ys, (std::vector<double>{-4.25, -4.25}));
    EXPECT_EQ(live(win), said(win.w->notable_points().reading()));

    win.key('p', off_the_plot(win));
    EXPECT_FALSE(win.w->notable_points_shown());
    EXPECT_TRUE(win.ax()->texts().empty());
    EXPECT_EQ(win.probe().curves().size(), curves_before);
    EXPECT_EQ(live(win), said("punti notevoli nascosti"));
}

// No key is pressed here: the reading is complete even while the points are hidden. The cases
// cover merged names, a parabola without zeros, irrational zeros kept as roots, and one opening
// downwards, whose focus lies below the vertex: 2 - 1/8 = 1.875.
TEST(NotablePoints, AreReadOutExactly)
{
    const struct {
        CoefficientSet values;
        const char* reading;
    } cases[] = {
        {testing_values::worked_example(),
         "Punti notevoli: V = Tp2(2)(1; -4), F(1; -3.75), A = To2 = Tp2(1)(-1; 0), B = To1(3; 0), "
         "C = Tp1(1)(0; -3), Tp1(2)(2; -3), asse x = 1, direttrice y = -4.25."},
        {testing_values::typed({.a = "1", .c = "1"}),
         "Punti notevoli: V = C(0; 1), F(0; 1.25), asse x = 0, direttrice y = 0.75, nessuno zero: la parabola "
         "non incontra l'asse x."},
        {testing_values::typed({.a = "1", .c = "-2"}),
         "Punti notevoli: V = C(0; -2), F(0; -1.75), A(-√2; 0), B(√2; 0), asse x = 0, direttrice y = -2.25."},
        {testing_values::typed({.a = "-2", .b = "4"}),
         "Punti notevoli: V(1; 2), F(1; 1.875), A = C(0; 0), B(2; 0), asse x = 1, direttrice y = 2.125."},
    };
    for (const auto& c : cases) {
        OpenWindow win(c.values);
        EXPECT_EQ(win.w->notable_points().reading(), c.reading);
    }
}

// The slider moves after the points are shown, so the dashed lines must be drawn again to span the
// new view.
TEST(NotablePoints, FollowTheViewAndStayThroughR)
{
    OpenWindow win(testing_values::worked_example());
    win.key('p', off_the_plot(win));
    win.click_slider(win.probe().x_slider(), -10);
    const std::vector<CurveInfo> drawn = curves_in(win, NotablePoints::colour);
    ASSERT_FALSE(drawn.empty());
    // Compared with the area's own bounds and not with -10, since a click lands on a whole pixel
    // and need not give the exact value.
    EXPECT_EQ(drawn[0].ys, (std::vector<double>{win.ax()->view_bottom(), win.ax()->view_top()}));
    EXPECT_EQ(drawn[1].xs, (std::vector<double>{win.ax()->view_left(), win.ax()->view_right()}));
    // Key "a" adds a marker and "r" clears the markers; the eight labels of the points must
    // survive that clearing.
    win.key('a', win.ax()->pixel_at(2, 2));
    win.key('r', win.ax()->pixel_at(2, 2));
    EXPECT_EQ(shown_labels(win).size(), 8u);
    win.key('p', off_the_plot(win));
    EXPECT_TRUE(curves_in(win, NotablePoints::colour).empty());
}

TEST(NotablePoints, ThePointerOnOneShowsItsExactCoordinates)
{
    OpenWindow win(testing_values::typed({.a = "1", .c = "-2"}));
    const QPointF at_b = win.ax()->pixel_at(std::sqrt(2.0), 0);
    win.move(at_b);
    EXPECT_TRUE(win.probe().labels_with("B(√2; 0)").empty()); // not while the points are hidden
    win.key('p', off_the_plot(win));
    // A few pixels off the point on purpose: the label must still give the exact √2 and not the
    // coordinates under the pointer.
    win.move(at_b + QPointF(3, -2));
    EXPECT_EQ(win.probe().labels_with("B(√2; 0)").size(), 1u);
    win.move(win.ax()->pixel_at(-3, 5));
    EXPECT_EQ(win.probe().labels_with("B(√2; 0)").size(), 1u); // the one shown goes in time; no new one
}

// The meaning of the texts depends on the kind: for a line and a parabola they are a, b, c, then
// the line's slope and intercept. The call to value() takes for granted that they can be read as
// givens.
ProblemSolution solved(ProblemKind kind, const std::vector<std::string>& texts)
{
    return solve_problem(givens_of_texts(kind, texts).value());
}

// The four cases are a secant, a tangent, a line that misses the parabola, and the tangent of a
// given slope. For the second, x² = 2x - 1 has the double root 1, so there is one ring and nothing
// to shade.
TEST(LineDrawing, DrawsTheLineItsPointsAndASecantsSegment)
{
    const struct {
        ProblemKind kind;
        std::vector<std::string> texts;
        std::vector<QString> labels;
        bool shaded;
        std::size_t rings;
    } cases[] = {
        {ProblemKind::line_parabola, {"1", "-2", "-3", "1", "1"}, {"r", "P", "Q"}, true, 2},
        {ProblemKind::line_parabola, {"1", "0", "0", "2", "-1"}, {"r", "T"}, false, 1},
        {ProblemKind::line_parabola, {"1", "0", "1", "0", "0"}, {"r"}, false, 0},
        {ProblemKind::slope_tangent, {"0.5", "0", "-1", "2"}, {"t", "T"}, false, 1},
    };
    for (const auto& c : cases) {
        OpenWindow win(PlotWindow::open(solved(c.kind, c.texts)));
        // Opening can give a null window, and every accessor of the probe dereferences it.
        ASSERT_NE(win.w, nullptr);
        EXPECT_EQ(shown_labels(win), c.labels);
        std::size_t rings = 0, fills = 0, lines = 0;
        for (const Curve* curve : win.ax()->curves()) {
            if (curve->style().colour != ProblemDrawing::colour)
                continue;
            // The fill is tested first, because a shaded outline with more than two samples would
            // otherwise count as a ring.
            if (!curve->style().fill.isEmpty())
                ++fills;
            else if (curve->xs().size() == 2)
                ++lines;
            else
                ++rings;
        }
        EXPECT_EQ(fills, c.shaded ? 1u : 0u) << c.texts[3];
        EXPECT_EQ(lines, 1u);
        EXPECT_EQ(rings, c.rings);
    }
}

// The line y = x + 1 meets x² - 2x - 3 where x² - 3x - 4 = 0, at x = -1 and x = 4. The area read
// out is (4 + 1)³/6 = 125/6.
TEST(LineDrawing, TheSegmentLiesBetweenTheLineAndTheParabola)
{
    OpenWindow win(PlotWindow::open(solved(ProblemKind::line_parabola, {"1", "-2", "-3", "1", "1"})));
    const Curve* segment = nullptr;
    for (const Curve* curve : win.ax()->curves())
        if (!curve->style().fill.isEmpty())
            segment = curve;
    ASSERT_NE(segment, nullptr);
    EXPECT_DOUBLE_EQ(segment->xs().front(), -1);
    // Every vertex of the outline must lie above the parabola and below the line; the small
    // margins only absorb rounding.
    for (std::size_t i = 0; i < segment->xs().size(); ++i) {
        const double x = segment->xs()[i], y = segment->ys()[i];
        EXPECT_GE(x, -1 - 1e-12);
        EXPECT_LE(x, 4 + 1e-12);
        EXPECT_GE(y, x * x - 2 * x - 3 - 1e-9);
        EXPECT_LE(y, x + 1 + 1e-9);
    }
    const QString description = FigureReading::of(win.fig())->description();
    EXPECT_TRUE(
        description.startsWith(said("Retta r: y = x + 1, secante: incontra la parabola in P(-1; 0) e Q(4; 5); il "
                                    "segmento parabolico fra i due è ombreggiato, area 125/6.")))
        << description.toStdString();
}

// On paper too: the points held in the view and named, the segment shaded under the line.
TEST(LineDrawing, TheFigureOnPaperHasTheLineItsPointsAndTheSegment)
{
    const struct {
        std::vector<std::string> texts;
        std::vector<QString> names;
        bool shaded;
    } cases[] = {{{"1", "-2", "-3", "1", "1"}, {"P, A", "Q"}, true},
                 {{"1", "0", "0", "2", "-1"}, {"T"}, false},
                 {{"1", "0", "1", "0", "0"}, {}, false}};
    for (const auto& c : cases) {
        OpenWindow win(PlotWindow::open(solved(ProblemKind::line_parabola, c.texts)));
        // A reference into the window's own problem, valid only while the window of this pass is
        // open.
        const ProblemGivens& givens = win.w->problem()->givens;
        std::vector<QString> named;
        // The parabola's own points are in the list too, so only names beginning with P, Q or T
        // are kept. P(-1; 0) is also the zero A, hence the joint name "P, A".
        for (const NamedPoint& point : exercise_points(win.w->parabola(), &givens))
            if (point.name.startsWith("P") || point.name.startsWith("Q") || point.name.startsWith("T"))
                named.push_back(point.name);
        EXPECT_EQ(named, c.names) << c.texts[3];
        const std::unique_ptr<Figure> paper = paper_figure(win.w->parabola(), &givens);
        Area* area = paper->areas().front();
        std::size_t fills = 0;
        for (const Curve* curve : area->curves())
            fills += !curve->style().fill.isEmpty();
        EXPECT_EQ(fills, c.shaded ? 1u : 0u) << c.texts[3];
        const PaperView view = paper_view(win.w->parabola(), &givens);
        // All the points are checked here, not just the line's: the paper's view must hold the
        // parabola's own as well.
        for (const NamedPoint& point : exercise_points(win.w->parabola(), &givens)) {
            EXPECT_GE(point.x, view.xl);
            EXPECT_LE(point.x, view.xr);
            EXPECT_GE(point.y, view.yb);
            EXPECT_LE(point.y, view.yt);
        }
    }
}

// Found from the path the compiler recorded for this source, so the source tree must still be
// there when the test runs.
QString reference_path(const QString& name)
{
    return QFileInfo(__FILE__).dir().filePath("pictures/" + name + ".png");
}

// With ORVIK_WRITE_PICTURES set, this overwrites the reference and compares nothing, so such a run
// says nothing about the drawing. A failed assertion leaves only this function, and the caller
// goes on to its next picture.
void check_picture(const QImage& seen, const QString& name)
{
    if (qEnvironmentVariableIsSet("ORVIK_WRITE_PICTURES")) {
        ASSERT_TRUE(seen.save(reference_path(name)));
        return;
    }
    const QImage expected = QImage(reference_path(name)).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(expected.isNull()) << name.toStdString();
    // Both images go to one format first, since QImage counts images of different formats as
    // unequal even when they look the same.
    const QImage got = seen.convertToFormat(QImage::Format_RGB32);
    EXPECT_TRUE(got == expected) << name.toStdString() << ": " << testing::difference(got, expected);
}

// The parabola opens downwards and meets y = 0.5x where x² - x - 4 = 0, at about -1.56 and 2.56,
// so here the segment lies above the line.
TEST(LinePicture, TheSegmentAndTheNotablePointsOnTheScreenAndSaved)
{
    OpenWindow win(PlotWindow::open(solved(ProblemKind::line_parabola, {"-0.5", "1", "2", "0.5", "0"})));
    win.key('p', off_the_plot(win));
    check_picture(testing::shown_picture(win.w->window()), "line-points-shown");
    // Decoded again from the PNG bytes, so the encoding is covered along with the drawing.
    check_picture(QImage::fromData(figure_png(*win.fig()).value(), "PNG"), "line-points-saved");
}

} // namespace
} // namespace orvik::points_tests
