#pragma once
#include <vector>

#include "analysis/parabola_problems.h"
#include "plot/paper_figure.h"

namespace orvik {

class Area;

// The line of a line problem on the figure on paper: the points where it meets the parabola (P and
// Q, or T where it touches), to be marked and held in the view; nothing for the other problems.
std::vector<NamedPoint> line_points(const ProblemGivens& givens);

// The line across the view from xl to xr, and a secant's segment shaded in a light grey under the
// black of the lines, so it stays clear in print; nothing for the other problems.
void draw_paper_line(Area& area, const ProblemGivens& givens, double xl, double xr);

} // namespace orvik
