#pragma once
#include <string>
#include <vector>

#include "analysis/solution_steps.h"

namespace orvik {

// The worked solution as one complete HTML page (UTF-8, XHTML-compatible): inline style only, no
// link to anything outside it, set in the subset of HTML that Qt's rich-text engine lays out, so the
// solution window, the PDF page and the saved .html file all show this same text. Exponents are
// raised and fractions stacked.
std::string solution_html(const std::vector<SolutionStep>& steps);

} // namespace orvik
