#pragma once
#include <vector>

#include "analysis/parabola_problems.h"
#include "solution/solution_steps.h"

namespace orvik {

// For a problem that gives the parabola and a line ("Retta e parabola", "Tangenti di coefficiente
// angolare dato"), how the line is studied, after the steps of the parabola itself: the system and
// its resolving equation, Δ and the position, the points where they meet and the area of the
// segment; or the tangent of the given slope, found twice. Nothing for the other problems.
std::vector<SolutionStep> line_problem_steps(const ProblemSolution& solution);

} // namespace orvik
