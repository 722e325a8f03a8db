#pragma once
#include <QString>
#include <vector>

#include "analysis/solution_steps.h"
#include "sheet/write_outcome.h"

namespace orvik {

class Figure;
class PlotWindow;

// One A4 page in PDF, portrait: the figure above, drawn by the same path as every other medium,
// and the worked solution below in two columns, set from the same HTML as the solution window and
// set smaller when it would not fit; vector throughout, its texts kept as text. The page is written
// under a temporary name beside `path` and renamed at the end, so a failure never leaves a partial
// file, and an existing file is replaced only by a complete one.
WriteOutcome write_solution_pdf(const QString& path, Figure& figure, const std::vector<SolutionStep>& steps);

// The same for a plot window: its figure and the solution of its own analysis and texts.
WriteOutcome write_solution_pdf(const QString& path, const PlotWindow& plot);

} // namespace orvik
