#pragma once
#include <string>

#include "analysis/coefficient_set.h"
#include "analysis/parabola_analysis.h"

namespace orvik {

// The title's texts of one plot window. A segment between two "$" is set as mathematics; each text
// holds an even number of them. Numbers of the analysis are its exact values rounded to two
// decimals; the coefficients keep the six-digit general form of the double.
struct FormulaTexts {
    std::string vx;     // vertex abscissa, "1.00"
    std::string vy;     // vertex ordinate
    std::string fx;     // focus abscissa, the vx text
    std::string fy;     // focus ordinate
    std::string xa;     // the axis x = xa, the vx text
    std::string yd;     // the directrix y = yd
    std::string a1;     // a in front of x²: "" for 1, "-" for -1, else "2", "1.23457e+06"
    std::string b1;     // b with its sign, "+3", "-2", "0"
    std::string c1;     // c with its sign
    std::string a2;     // the x² term, "2$x^2$"
    std::string b2;     // the x term, "+3$x$", "-$x$"; empty for b = 0
    std::string c2;     // the constant term, "-5"; empty for c = 0
    std::string a3;     // a in the expression that is differentiated, "1" and "-1" written out
    std::string t_1;    // tangent at Xo1, "$y=$4.00$x$-12.00"; empty when Xo1 is absent
    std::string t_2;    // tangent at Xo2
    std::string t_p1;   // tangent through P1 with the smaller slope; empty without tangents
    std::string t_p2;   // tangent through P1 with the larger slope
    std::string t_p12;  // tangent through P2 with the smaller slope
    std::string t_p22;  // tangent through P2 with the larger slope
};

FormulaTexts make_texts(const CoefficientSet&, const ParabolaAnalysis&);
std::string expression_text(const FormulaTexts&);  // the text y2_

} // namespace orvik
