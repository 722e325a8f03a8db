#pragma once
#include <optional>
#include <vector>

#include "analysis/class_test.h"
#include "analysis/coefficient_set.h"
#include "analysis/parabola_analysis.h"
#include "solution/solution_steps.h"

namespace orvik {

// The values a plot window would be opened with for the exercise's parabola: a, b and c exact, with
// x₀ as Xo1 or P as P1.
CoefficientSet exercise_coefficients(const Exercise& exercise);

// The exercise's analysis, as a plot window of its parabola makes it.
std::optional<ParabolaAnalysis> exercise_analysis(const Exercise& exercise);

// The exercise worked out as the sheet works out a plot window of its parabola: the problem's system
// first when the parabola is to be found, then every step of the parabola and its table of values,
// then the line and the parabola with their resolving equation, where they meet and the segment's
// area.
std::vector<SolutionStep> exercise_steps(const Exercise& exercise);

} // namespace orvik
