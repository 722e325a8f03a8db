// The figure on the solution page, made for paper: the plotting area alone, a view that holds every
// point of the exercise, those points marked and named, and the tangents told apart in grey print.
#include <QSet>
#include <gtest/gtest.h>
#include <set>
#include <vector>

#include "figure/area.h"
#include "figure/figure.h"
#include "figure/radio_group.h"
#include "figure/slider.h"
#include "plot/paper_figure.h"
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
        ASSERT_GE(points.size(), 2u);   // the vertex and the focus at least
        for (const NamedPoint& point : points) {
            EXPECT_GE(point.x, view.xl + 0.09 * width) << point.name.toStdString();
            EXPECT_LE(point.x, view.xr - 0.09 * width) << point.name.toStdString();
            EXPECT_GE(point.y, view.yb + 0.09 * height) << point.name.toStdString();
            EXPECT_LE(point.y, view.yt - 0.09 * height) << point.name.toStdString();
        }
        const double steps = std::max(width, height) / view.step;
        EXPECT_GE(steps, 3);
        EXPECT_LE(steps, 10);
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
    EXPECT_EQ(patterns.size(), 8u);   // six tangents, the axis and the directrix
}

} // namespace
} // namespace orvik
