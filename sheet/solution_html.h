#pragma once
#include <string>
#include <vector>

#include "solution/solution_steps.h"

namespace orvik {

// The worked solution as one complete HTML page (UTF-8, XHTML-compatible): inline style only, no
// link to anything outside it, set in the subset of HTML that Qt's rich-text engine lays out, for
// the solution window and the PDF page. Exponents are raised and fractions stacked. The saved .html
// file is solution_web_page's, with its formulas in MathML.
std::string solution_html(const std::vector<SolutionStep>& steps);

// The sheet's title, and a step's heading as the sheet numbers it: "2. Discriminante".
inline constexpr char sheet_title[] = "Orvik - soluzione";
std::string step_heading(int number, const SolutionStep& step);

} // namespace orvik
