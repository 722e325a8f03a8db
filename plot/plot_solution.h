#pragma once
#include <memory>
#include <vector>

#include <QString>

#include "solution/solution_steps.h"
#include "media/outcome.h"

#include <QByteArray>

namespace orvik {

class Figure;
class PlotWindow;

// The worked solution of a plot window: from its own analysis, formula texts and derivative text,
// so every result on it is the very text of the window's title.
std::vector<SolutionStep> plot_solution(const PlotWindow& plot);

// The figure of a plot window made for paper, with what the problem that found its parabola was
// given.
std::unique_ptr<Figure> plot_paper_figure(const PlotWindow& plot);

// The solution pages of a plot window as a PDF: its figure made for paper above, its worked solution
// below and after; or why they could not be drawn.
Outcome<QByteArray> plot_solution_pdf(const PlotWindow& plot);

} // namespace orvik
