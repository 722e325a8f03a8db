#pragma once
// The worked solution's steps of a parabola given by its values, as a plot window works them out.
#include <vector>

#include "analysis/derivative.h"
#include "analysis/formula_texts.h"
#include "analysis/parabola_analysis.h"
#include "solution/solution_steps.h"

namespace orvik::testing {

inline std::vector<SolutionStep> worked_steps(const CoefficientSet& k)
{
    const auto analysis = analyse(k);
    const FormulaTexts texts = make_texts(analysis->coef, *analysis);
    return solution_steps(*analysis, texts, Orvik_der::deriv(expression_text(texts)));
}

} // namespace orvik::testing
