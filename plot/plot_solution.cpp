#include "plot/plot_solution.h"

#include "solution/line_problem_steps.h"
#include "solution/problem_steps.h"
#include "solution/value_table_steps.h"
#include "figure/figure.h"
#include "plot/paper_figure.h"
#include "plot/plot_window.h"
#include "sheet/solution_page.h"

namespace orvik {

std::vector<SolutionStep> plot_solution(const PlotWindow& plot)
{
    std::vector<SolutionStep> steps = solution_steps(plot.parabola(), plot.formula_texts(), plot.derivative_text());
    steps.push_back(value_table_step(plot.parabola().exact));
    // A parabola found by a problem: how it was found comes first.
    if (plot.problem()) {
        std::vector<SolutionStep> found = problem_steps(*plot.problem());
        steps.insert(steps.begin(), found.begin(), found.end());
        // A line studied against a given parabola: after the parabola's own steps.
        std::vector<SolutionStep> line = line_problem_steps(*plot.problem());
        steps.insert(steps.end(), line.begin(), line.end());
    }
    return steps;
}

std::unique_ptr<Figure> plot_paper_figure(const PlotWindow& plot)
{
    return paper_figure(plot.parabola(), plot.problem() ? &plot.problem()->givens : nullptr);
}

Outcome<QByteArray> plot_solution_pdf(const PlotWindow& plot)
{
    const std::unique_ptr<Figure> figure = plot_paper_figure(plot);
    return solution_pdf(*figure, plot_solution(plot));
}

} // namespace orvik
