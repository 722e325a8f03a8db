#pragma once
// Building blocks of the worked solution's lines, shared by the files that write its steps.
#include <string>
#include <vector>

#include "analysis/coefficient_set.h"
#include "analysis/formula_texts.h"
#include "analysis/parabola_analysis.h"
#include "analysis/solution_steps.h"

namespace orvik::solution {

// A value as it was given (the general form, like the title's coefficients), ready to stand in a
// product or a power: "(-2)", "(1e+06)", "3".
std::string given(double value);

// A computed number in the title's two-decimal form, in parentheses when negative: "(-4.00)".
std::string decimal_operand(double value);

// The link ("= ", "⇒ ") in front of a formula.
Formula linked(const std::string& link, Formula formula);

SolutionLine said(Formula words);
SolutionLine worked(Formula formula, Formula substitution = {}, Formula result = {});
// A worked line whose result is the title's own text, shown unchanged after the link "= ".
SolutionLine worked_to_title(Formula formula, Formula substitution, const std::string& label,
                             const std::string& title_text);
// The same for a line equation: the title writes "$y=$4.00$x$-12.00", the result shows what
// follows "y =".
SolutionLine worked_to_line(Formula formula, Formula substitution, const std::string& label,
                            const std::string& title_text);

// The steps of the tangents at each given abscissa and through each given point.
void add_tangent_steps(std::vector<SolutionStep>& steps, const ParabolaAnalysis&, const FormulaTexts&);

} // namespace orvik::solution
