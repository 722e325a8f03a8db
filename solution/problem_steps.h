#pragma once
#include <vector>

#include "analysis/parabola_problems.h"
#include "solution/solution_steps.h"

namespace orvik {

// How a problem's parabola is found, step by step, before the steps of the parabola itself: the
// problem, its conditions as a system in a, b, c with the numbers put in, the system solved by
// substitution, exactly, and the parabola found. Nothing for a problem that found none.
std::vector<SolutionStep> problem_steps(const ProblemSolution& solution);

} // namespace orvik
