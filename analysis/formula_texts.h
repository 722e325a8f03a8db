#pragma once
#include <string>

#include "analysis/coefficient_set.h"
#include "analysis/parabola_analysis.h"

namespace orvik {

struct FormulaTexts {
    std::string vx, vy, fx, fy, xa, yd, a1, b1, c1, a2, b2, c2, a3,
                t_1, t_2, t_p1, t_p2, t_p12, t_p22;
};

FormulaTexts make_texts(const CoefficientSet&, const ParabolaAnalysis&);
std::string expression_text(const FormulaTexts&);  // the text y2_

} // namespace orvik
