// The figure on the solution page, made for paper: the plotting area alone, a view that holds every
// point of the exercise, those points marked and named, and the tangents told apart in grey print.
#include <QFontMetricsF>
#include <QLineF>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <set>
#include <vector>

#include "figure/area.h"
#include "figure/figure.h"
#include "media/figure_files.h"
#include "media/whole_file.h"
#include "figure/radio_group.h"
#include "figure/slider.h"
#include "plot/paper_figure.h"
#include "plot/plot_solution.h"
#include "plot/plot_window.h"
#include "pdf_words.h"
#include "plot_window_probe.h"
#include "solution_exercises.h"
#include "temporary_home.h"

namespace orvik {
namespace {

using testing::OpenWindow;

QStringList texts_of(const Area& area)
{
    QStringList texts;
    for (const Text* text : area.texts())
        texts << text->text();
    return texts;
}

TEST(PaperView, HoldsEveryPointOfTheExerciseWithAMarginOnAReadableGrid)
{
    testing::TemporaryHome home;
    for (const testing::Exercise& exercise : testing::solution_exercises()) {
        SCOPED_TRACE(exercise.name);
        OpenWindow plot{exercise.values};
        ASSERT_NE(plot.w, nullptr);
        const ParabolaAnalysis& p = plot.w->parabola();
        const PaperView view = paper_view(p);
        const double width = view.xr - view.xl, height = view.yt - view.yb;
        const std::vector<NamedPoint> points = exercise_points(p);
        ASSERT_GE(points.size(), 2u); // the vertex and the focus at least
        for (const NamedPoint& point : points) {
            EXPECT_GE(point.x, view.xl + 0.09 * width) << point.name.toStdString();
            EXPECT_LE(point.x, view.xr - 0.09 * width) << point.name.toStdString();
            EXPECT_GE(point.y, view.yb + 0.09 * height) << point.name.toStdString();
            EXPECT_LE(point.y, view.yt - 0.09 * height) << point.name.toStdString();
        }
        // Each axis in steps of its own: a view far taller than wide still has a grid across.
        for (const double steps : {width / view.x_step, height / view.y_step}) {
            EXPECT_GE(steps, 3);
            EXPECT_LE(steps, 10);
        }
    }
}

TEST(PaperView, AGridStepIsOneTwoOrFiveTimesAPowerOfTen)
{
    const struct {
        double span, step;
    } cases[] = {{10, 2}, {8, 1}, {16, 2}, {40, 5}, {0.03, 0.005}, {7e6, 1e6}, {1, 0.2}, {0, 1}};
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(readable_step(c.span), c.step) << c.span;
}

TEST(PaperFigure, IsThePlottingAreaAloneWithEveryPointAndLineNamed)
{
    testing::TemporaryHome home;
    OpenWindow plot{testing_values::worked_example()};
    const std::unique_ptr<Figure> figure = paper_figure(plot.w->parabola());
    ASSERT_EQ(figure->areas().size(), 1u);
    EXPECT_TRUE(figure->findChildren<Slider*>().isEmpty());
    EXPECT_TRUE(figure->findChildren<RadioGroup*>().isEmpty());
    const Area& area = *figure->areas().front();
    EXPECT_TRUE(area.title().isEmpty()) << "the sheet states every result";

    const QStringList texts = texts_of(area);
    for (const char* name : {"V, T4", "F", "P1", "P2", "T1, C", "T2", "T', T3, A", "T, B", "asse", "d", "To1", "To2",
                             "Tp1(1)", "Tp1(2)", "Tp2(1)", "Tp2(2)"})
        EXPECT_TRUE(texts.contains(name)) << name << " in " << texts.join(" | ").toStdString();

    // The parabola solid, every other line in a dash pattern of its own, all of them black or grey.
    std::set<std::vector<double>> patterns;
    int solid = 0;
    for (const Curve* curve : area.curves()) {
        if (curve->mark() != Curve::Mark::none)
            continue;
        const QColor colour(curve->style().colour);
        EXPECT_EQ(colour.red(), colour.green());
        EXPECT_EQ(colour.green(), colour.blue());
        if (curve->style().dash_pattern.empty())
            ++solid;
        else
            EXPECT_TRUE(patterns.insert(curve->style().dash_pattern).second) << "a pattern used twice";
    }
    EXPECT_EQ(solid, 1);
    EXPECT_EQ(patterns.size(), 8u); // six tangents, the axis and the directrix
}

// A name's box in the figure's pixels, as its font sets it around the point it is centred on, a pixel
// in from its ink's edge.
QRectF name_box(const Area& area, const Text& text)
{
    const QPointF centre = area.pixel_at(text.position->coords().x(), text.position->coords().y());
    const QRectF ink = QFontMetricsF(text.font()).tightBoundingRect(text.text());
    return QRectF(centre.x() - ink.width() / 2 + 1, centre.y() - ink.height() / 2 + 1, ink.width() - 2,
                  ink.height() - 2);
}

bool crosses(const QRectF& box, QPointF a, QPointF b)
{
    if (box.contains(a) || box.contains(b))
        return true;
    const QLineF segment(a, b);
    const QLineF sides[] = {{box.topLeft(), box.topRight()},
                            {box.topRight(), box.bottomRight()},
                            {box.bottomRight(), box.bottomLeft()},
                            {box.bottomLeft(), box.topLeft()}};
    for (const QLineF& side : sides)
        if (segment.intersects(side, nullptr) == QLineF::BoundedIntersection)
            return true;
    return false;
}

// Whether some mark has four others within 12 pixels: a view so wide that the points of the
// exercise crowd together, where every line passes near each of them.
bool crowded(const Area& area)
{
    std::vector<QPointF> marks;
    for (const Text* text : area.texts())
        if (text->text() == QString::fromUtf8("●"))
            marks.push_back(area.pixel_at(text->position->coords().x(), text->position->coords().y()));
    return std::any_of(marks.begin(), marks.end(), [&](QPointF m) {
        return std::count_if(marks.begin(), marks.end(), [&](QPointF o) { return QLineF(m, o).length() < 12; }) > 4;
    });
}

// What a name covers on the figure: another name, or a line drawn (the parabola, a tangent, the axis
// of symmetry, the directrix), unless the marks crowd together.
QStringList piled_up(const Figure& figure)
{
    const Area& area = *figure.areas().front();
    std::vector<const Text*> names;
    for (const Text* text : area.texts())
        if (text->text() != QString::fromUtf8("●"))
            names.push_back(text);
    QStringList found;
    for (std::size_t i = 0; i < names.size(); ++i) {
        const QRectF box = name_box(area, *names[i]);
        for (std::size_t j = i + 1; j < names.size(); ++j)
            if (box.intersects(name_box(area, *names[j])))
                found << names[i]->text() + " on " + names[j]->text();
        for (const Curve* curve : area.curves()) {
            if (curve->mark() != Curve::Mark::none || crowded(area))
                continue;
            for (std::size_t k = 1; k < curve->xs().size(); ++k)
                if (crosses(box, area.pixel_at(curve->xs()[k - 1], curve->ys()[k - 1]),
                            area.pixel_at(curve->xs()[k], curve->ys()[k]))) {
                    found << names[i]->text() + " on a line";
                    break;
                }
        }
    }
    return found;
}

TEST(PaperFigure, NamesStandClearOfOneAnotherAndOfTheLines)
{
    testing::TemporaryHome home;
    int names = 0, crowded_figures = 0;
    for (const testing::Exercise& exercise : testing::solution_exercises()) {
        SCOPED_TRACE(exercise.name);
        OpenWindow plot{exercise.values};
        ASSERT_NE(plot.w, nullptr);
        const std::unique_ptr<Figure> figure = paper_figure(plot.w->parabola());
        (void)figure->grab(); // lays the area out
        names += static_cast<int>(figure->areas().front()->texts().size());
        crowded_figures += crowded(*figure->areas().front());
        const QStringList found = piled_up(*figure);
        EXPECT_TRUE(found.isEmpty()) << found.join(" | ").toStdString();
    }
    EXPECT_GT(names, 400);
    EXPECT_LE(crowded_figures, 3) << "the lines are checked in most figures";
}

// The points a problem was given, where the figure marks them: its name among the names of a mark.
struct GivenPoint {
    const char* name;
    double x, y;
};

bool named_at(const std::vector<NamedPoint>& points, const GivenPoint& given)
{
    return std::any_of(points.begin(), points.end(), [&](const NamedPoint& point) {
        return point.name.split(", ").contains(given.name) && std::abs(point.x - given.x) < 1e-9 &&
               std::abs(point.y - given.y) < 1e-9;
    });
}

TEST(PaperFigure, OfAFoundParabolaMarksAndNamesEveryPointTheProblemWasGiven)
{
    testing::TemporaryHome home;
    const struct {
        ProblemKind kind;
        std::vector<std::string> texts;
        std::vector<GivenPoint> given;
    } cases[] = {
        {ProblemKind::three_points, {"0", "1", "3", "2", "-3", "6"}, {{"A", 0, 1}, {"B", 3, 2}, {"C", -3, 6}}},
        {ProblemKind::three_points, {"-1", "0", "5", "0", "2", "-9"}, {{"A", -1, 0}, {"B", 5, 0}, {"C", 2, -9}}},
        {ProblemKind::vertex_point, {"1", "-4", "3", "0"}, {{"V", 1, -4}, {"P", 3, 0}}},
        {ProblemKind::vertex_point, {"-20", "3", "30", "-12"}, {{"V", -20, 3}, {"P", 30, -12}}},
        {ProblemKind::focus_directrix, {"2", "1", "-1"}, {{"F", 2, 1}}},
        {ProblemKind::vertex_focus, {"1", "2", "1", "3"}, {{"V", 1, 2}, {"F", 1, 3}}},
        {ProblemKind::vertex_directrix, {"0.5", "-2", "-2.5"}, {{"V", 0.5, -2}}},
        {ProblemKind::axis_two_points, {"1", "0", "3", "4", "-5"}, {{"A", 0, 3}, {"B", 4, -5}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.texts.front() + " " + c.texts.back());
        OpenWindow plot{PlotWindow::open(solve_problem(givens_of_texts(c.kind, c.texts).value()))};
        ASSERT_NE(plot.w, nullptr);
        ASSERT_TRUE(plot.w->problem());
        const ProblemGivens& givens = plot.w->problem()->givens;
        const std::vector<NamedPoint> points = exercise_points(plot.w->parabola(), &givens);
        const PaperView view = paper_view(plot.w->parabola(), &givens);
        const double width = view.xr - view.xl, height = view.yt - view.yb;
        for (const GivenPoint& given : c.given) {
            EXPECT_TRUE(named_at(points, given)) << given.name;
            EXPECT_GE(given.x, view.xl + 0.09 * width) << given.name;
            EXPECT_LE(given.x, view.xr - 0.09 * width) << given.name;
            EXPECT_GE(given.y, view.yb + 0.09 * height) << given.name;
            EXPECT_LE(given.y, view.yt - 0.09 * height) << given.name;
        }
        // Each name once at a place: the vertex a problem was given is the parabola's vertex.
        for (const NamedPoint& point : points) {
            const QStringList names = point.name.split(", ");
            EXPECT_EQ(QSet<QString>(names.begin(), names.end()).size(), names.size()) << point.name.toStdString();
        }
        // The figure the solution page draws is this one.
        const std::unique_ptr<Figure> figure = plot_paper_figure(*plot.w);
        const QStringList texts = texts_of(*figure->areas().front());
        for (const NamedPoint& point : points)
            EXPECT_TRUE(texts.contains(point.name)) << point.name.toStdString();
    }
}

// The words of the figure on a solution page: those above the sheet's title.
std::vector<testing::PdfWord> figure_words(const std::vector<testing::PdfWord>& page)
{
    const auto title = std::find_if(page.begin(), page.end(), [](const auto& w) { return w.text == "soluzione"; });
    std::vector<testing::PdfWord> words;
    if (title != page.end())
        std::copy_if(page.begin(), page.end(), std::back_inserter(words),
                     [&](const auto& w) { return w.page == 1 && w.bottom < title->top; });
    return words;
}

TEST(PaperFigure, NumbersItsTicksWithTheSheetsMinusSignAndThePlotWindowKeepsItsOwn)
{
    testing::TemporaryHome home;
    QTemporaryDir out;
    const struct {
        const char* name;
        testing_values::Values values;
    } cases[] = {
        {"worked example", testing_values::worked_example()},
        {"negative everything", {.a = -5, .b = -8, .c = -2, .Xo1 = -3, .Xp1 = -1, .Yp1 = 4}},
        {"tiny everything", {.a = 0.00002, .b = -0.00003, .c = 0.000001, .Xp1 = 0.001, .Yp1 = -0.002}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        OpenWindow plot{c.values};
        ASSERT_NE(plot.w, nullptr);
        const QString page = out.filePath("page.pdf");
        ASSERT_TRUE(write_whole_file(page, plot_solution_pdf(*plot.w)).ok());
        int negative = 0;
        for (const testing::PdfWord& word : figure_words(testing::pdf_words(page))) {
            EXPECT_FALSE(word.text.contains('-')) << word.text.toStdString();
            negative += word.text.startsWith(QChar(0x2212));
        }
        EXPECT_GT(negative, 0) << "the view holds negative ticks";
        // The window's own figure, as its plain PDF shows it, is left as it was.
        const QString plain = out.filePath("plain.pdf");
        ASSERT_TRUE(write_whole_file(plain, figure_pdf(*plot.w->figure())).ok());
        bool hyphen = false;
        for (const testing::PdfWord& word : testing::pdf_words(plain))
            hyphen = hyphen || (word.text.startsWith('-') && word.text.size() > 1 && word.text[1].isDigit());
        EXPECT_TRUE(hyphen);
    }
}

} // namespace
} // namespace orvik
