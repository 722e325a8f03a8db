#pragma once
#include <string>
#include <vector>

#include "analysis/formula_texts.h"
#include "analysis/parabola_analysis.h"
#include "analysis/written_formula.h"

namespace orvik {

// One line of the worked solution: either words, or a result worked out in up to three parts: the
// rule in letters, the rule with the values put in, and what comes out. Each part after the first
// begins with its own link ("= ", "⇒ "), so the parts read as one sentence when set side by side.
struct SolutionLine {
    Formula words;
    Formula formula;
    Formula substitution;
    Formula result;
    // When the result is one the title states: the title's label for it ("V", "asse", "To1",
    // "Tp1(2)") and the title's own text of it, which the result shows unchanged.
    std::string title_label;
    std::string title_text;
};

// A heading ("Discriminante") and its lines.
struct SolutionStep {
    std::string heading;
    std::vector<SolutionLine> lines;
};

// How every result of a plot window's title is found, step by step, from the window's own
// analysis, formula texts and derivative text: the equation, the discriminant, the vertex, the
// focus, the axis, the directrix, the derivative, then the tangents at each given abscissa and
// through each given point. Words are Italian, like the program's own.
std::vector<SolutionStep> solution_steps(const ParabolaAnalysis&, const FormulaTexts&, const std::string& derivative);

} // namespace orvik
