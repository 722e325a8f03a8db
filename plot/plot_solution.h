#pragma once
#include <vector>

#include "analysis/solution_steps.h"

namespace orvik {

class PlotWindow;

// The worked solution of a plot window: from its own analysis, formula texts and derivative text,
// so every result on it is the very text of the window's title.
std::vector<SolutionStep> plot_solution(const PlotWindow& plot);

} // namespace orvik
