#pragma once
#include <memory>
#include <vector>

#include <QString>

#include "analysis/solution_steps.h"
#include "figure/whole_file.h"

namespace orvik {

class Figure;
class PlotWindow;

// The worked solution of a plot window: from its own analysis, formula texts and derivative text,
// so every result on it is the very text of the window's title.
std::vector<SolutionStep> plot_solution(const PlotWindow& plot);

// The figure of a plot window made for paper, with what the problem that found its parabola was
// given.
std::unique_ptr<Figure> plot_paper_figure(const PlotWindow& plot);

// The solution pages of a plot window written to `path`: its figure made for paper above, its worked
// solution below and after.
WriteOutcome write_plot_solution_pdf(const QString& path, const PlotWindow& plot);

} // namespace orvik
