#pragma once
#include <string>

#include "analysis/formula_texts.h"

namespace orvik {

// The three-line title of a plot window (exactly two '\n').
std::string make_title(const FormulaTexts&, const std::string& derivative);

} // namespace orvik
