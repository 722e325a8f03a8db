#include "app/worksheet_solution.h"

#include "analysis/exercise_solution.h"
#include "app/page_flow.h"
#include "figure/figure_media.h"
#include "plot/plot_window.h"

#include <QWidget>

namespace orvik {

namespace {

constexpr double figure_height = 230;   // points

QString line_text(const SolutionLine& line)
{
    std::string text = plain_text(line.words);
    for (const Formula* part : {&line.formula, &line.substitution, &line.result})
        if (!part->empty())
            text += (text.empty() ? "" : " ") + plain_text(*part);
    return QString::fromStdString(text);
}

void draw_steps(PageFlow& flow, const std::vector<SolutionStep>& steps)
{
    const QFont heading = PageFlow::face(10, true), body = PageFlow::face(10);
    for (const SolutionStep& step : steps) {
        const QString title = QString::fromStdString(step.heading);
        flow.make_room(flow.text_height(title, heading) + 28);
        flow.text(title, heading);
        for (const SolutionLine& line : step.lines) {
            const QString text = line_text(line);
            flow.make_room(flow.text_height(text, body, 10));
            flow.text(text, body, 10);
        }
        flow.space(4);
    }
}

void draw_figure(PageFlow& flow, VectorPainter& painter, const Exercise& e)
{
    PlotWindow* window = PlotWindow::open(exercise_coefficients(e));
    if (!window)
        return;
    flow.make_room(figure_height);
    painter.draw_figure(*window->figure(), flow.on_device(flow.take(figure_height)));
    delete window->window();
}

} // namespace

void draw_worked_solution(PageFlow& flow, VectorPainter& painter, const Exercise& e)
{
    draw_steps(flow, exercise_steps(e));
    draw_figure(flow, painter, e);
}

} // namespace orvik
