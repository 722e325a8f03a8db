#pragma once
#include "analysis/class_test.h"
#include "analysis/exact_analysis.h"

namespace orvik {

// The exercise's statement in Italian and its answers, worked out by the program's exact analysis
// (the problem's solver for the parabolas to be found, the resolving equation for a line).
void state_exercise(Exercise& exercise);

// The exact values of the parabola the exercise is about, with its x₀ or its point P as Xo1 or P1.
ExactValues exercise_values(const Exercise& exercise);

// y = ax² + bx + c at x.
Surd parabola_at(const mpq_class& a, const mpq_class& b, const mpq_class& c, const Surd& x);

} // namespace orvik
