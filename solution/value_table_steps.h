#pragma once
#include "analysis/exact_analysis.h"
#include "solution/solution_steps.h"

namespace orvik {

// The table of values of the parabola: seven abscissas around the vertex's, one apart, from
// x_V − 3 to x_V + 3, each with its ordinate exact. Centred on x_V itself when that is a short
// decimal, so the table shows the symmetry about the axis; otherwise on the whole number nearest to
// it, so the abscissas stay whole.
SolutionStep value_table_step(const ExactAnalysis& analysis);

// The abscissas of the table, in order.
std::vector<mpq_class> value_table_abscissas(const ExactAnalysis& analysis);

} // namespace orvik
