#pragma once
#include <QString>
#include <vector>

#include "analysis/solution_steps.h"
#include "sheet/write_outcome.h"

namespace orvik {

// Saves the worked solution as a self-contained HTML page (UTF-8), for a class website. The page is
// written under a temporary name beside `path` and renamed at the end, so a failure never leaves a
// partial file, and an existing file is replaced only by a complete one.
WriteOutcome write_solution_html(const QString& path, const std::vector<SolutionStep>& steps);

} // namespace orvik
