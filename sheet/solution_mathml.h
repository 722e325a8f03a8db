#pragma once
#include <string>
#include <vector>

#include "solution/solution_steps.h"

namespace orvik {

// The worked solution as one complete web page to save and hand out (UTF-8, well-formed XHTML that
// browsers also read as HTML): its style inline, nothing fetched from elsewhere. Every formula is
// MathML, which browsers set and screen readers read natively; beside each stands its plain text
// ("x² − 2x − 3"), unseen and unread, so that what a reader selects and copies is plain
// mathematics rather than the run-together text of MathML's tokens ("x2−2x−3").
std::string solution_web_page(const std::vector<SolutionStep>& steps);

// One formula as a <math> element. (No <annotation> with its plain text: a browser without MathML
// shows and copies an annotation's text, so the page keeps the plain text beside the formula.)
std::string formula_mathml(const Formula& formula);

} // namespace orvik
