/*
 * Computes nothing anew: the window's stored analysis and texts go straight to solution_steps.
 */
#include "plot/plot_solution.h"

#include "plot/plot_window.h"

namespace orvik {

std::vector<SolutionStep> plot_solution(const PlotWindow& plot)
{
    return solution_steps(plot.parabola(), plot.formula_texts(), plot.derivative_text());
}

} // namespace orvik
