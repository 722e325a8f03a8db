#include "plot/plot_solution.h"

#include "analysis/line_problem_steps.h"
#include "analysis/problem_steps.h"
#include "plot/plot_window.h"

namespace orvik {

std::vector<SolutionStep> plot_solution(const PlotWindow& plot)
{
    std::vector<SolutionStep> steps = solution_steps(plot.parabola(), plot.formula_texts(), plot.derivative_text());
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

} // namespace orvik
