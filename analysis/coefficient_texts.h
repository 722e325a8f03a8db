#pragma once
// The title's coefficients when they are known exactly rather than typed (CoefficientSet::exact).
#include <gmpxx.h>

#include <string>

#include "analysis/coefficient_set.h"
#include "analysis/formula_texts.h"

namespace orvik {

// Whether the general form the title writes a typed coefficient in ("0.25", "1.23457e+06") is the
// value itself.
bool general_form_is_exact(const mpq_class& value);

// The coefficients in the title's texts: each in the general form where that is exact, else whole
// or as a fraction in lowest terms, "y=(1/3)x²-(2/3)x+1". The texts of a coefficient in the general
// form are left as they are.
void write_exact_coefficients(FormulaTexts& texts, const ExactCoefficients& exact);

// The derivative as the title writes it after "Dy=": from the derivative of the expression, or for
// coefficients that only a fraction writes exactly, 2ax + b in the same way, "(2/3)x - 2/3".
// Throws as Orvik_der::deriv does when its expression cannot be read.
std::string title_derivative(const CoefficientSet& values, const FormulaTexts& texts);

} // namespace orvik
