#pragma once
#include <string>
#include <vector>

#include "analysis/formula_texts.h"
#include "analysis/parabola_analysis.h"
#include "analysis/surd.h"
#include "solution/written_formula.h"

namespace orvik {

// One line of the worked solution: either words, or a result worked out in up to three parts: the
// rule in letters, the rule with the values put in, and what comes out. Each part after the first
// begins with its own link ("= ", "≈ ", "⇒ "), so the parts read as one sentence when set side by
// side. "=" stands only between equal values; "≈" before a decimal that is rounded.
struct SolutionLine {
    // What the numbers of the result are.
    enum class Stated {
        nothing,   // words, or an equation to solve
        number,    // one value
        pair,      // the two values of a "±", the one with "−" first
        point,     // a point's two coordinates
        line,      // a line y = mx + q: m, then q
        quadratic, // the equation y = ax² + bx + c: a, b, c
    };

    Formula words;
    Formula formula;
    Formula substitution;
    Formula result;
    Stated stated = Stated::nothing;
    // The exact values the result states, in the order above; every number it shows is one of
    // them, written exactly or rounded.
    std::vector<Surd> values;
    // When the result is one the title states: the title's label for it ("V", "asse", "To1",
    // "Tp1(2)") and the title's own text of it ("V(1.00;-4.00)", "$y=$4.00$x$-12.00").
    std::string title_label;
    std::string title_text;
};

// A heading ("Discriminante") and its lines.
struct SolutionStep {
    std::string heading;
    std::vector<SolutionLine> lines;
};

// How every result of a plot window's title is found, step by step, from the window's exact
// analysis: the equation, the discriminant and where the parabola meets the axes, the vertex, the
// focus, the axis, the directrix, the derivative, then the tangents at each given abscissa and
// through each given point. Every result is given exact first, then as a decimal where it is not
// one already. The formula texts and the derivative text are the title's, which the lines that
// state a title's result carry for comparison. Words are Italian, like the program's own.
std::vector<SolutionStep> solution_steps(const ParabolaAnalysis&, const FormulaTexts&, const std::string& derivative);

// Every minus of the steps written as U+2212, numbers included; the title's own texts, kept for
// comparison, stay as the title writes them.
void use_true_minus(std::vector<SolutionStep>& steps);

} // namespace orvik
