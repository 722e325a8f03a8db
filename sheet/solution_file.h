#pragma once
#include <QString>
#include <vector>

#include "solution/solution_steps.h"
#include "media/whole_file.h"

namespace orvik {

// Saves the worked solution as a self-contained HTML page with its formulas in MathML (UTF-8), for
// a class website, whole or not at all.
WriteOutcome write_solution_html(const QString& path, const std::vector<SolutionStep>& steps);

} // namespace orvik
