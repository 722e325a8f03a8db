#pragma once
// Building blocks of the worked solution's lines, shared by the files that write its steps.
#include <optional>
#include <string>
#include <vector>

#include "analysis/exact_analysis.h"
#include "analysis/formula_texts.h"
#include "analysis/parabola_analysis.h"
#include "solution/solution_numbers.h"
#include "solution/solution_steps.h"

namespace orvik::solution {

// The link ("= ", "⇒ ") in front of a formula.
Formula linked(const std::string& link, Formula formula);

// The values put into a rule, or nothing when one of them is too long to write: the line then goes
// from the rule straight to its result.
Formula put_in(const std::string& markup, const std::vector<std::optional<Formula>>& values);

// √ of the value, the bar over it: "√16", "√(1/3)"; nothing when the value is too long to write.
std::optional<Formula> root_of(const Surd& value);

// A point as the sheet writes every point: "V(1; −4)"; `name` in formula markup ("T_1").
Formula point(const std::string& name, Formula x, Formula y);

// y − y_P = m(x − x_P) with the numbers and their signs simplified, as a student writes it: "y + 5 =
// m(x − 1)", "y = −2(x + 3)", "y − 1 = x"; `slope` is the factor before the parenthesis ("m",
// "−2", "(2 − 2√3)", nothing for 1). Nothing when a part is too long to write.
std::optional<Formula> point_slope(const std::optional<Formula>& slope, const mpq_class& xp, const mpq_class& yp);
// The slope as that factor: nothing for 1, "−" for −1, a sum in parentheses.
std::optional<Formula> slope_factor(const Surd& m);

// One term of a sum: its coefficient, that coefficient written with its sign, and the power of the
// variable it multiplies (empty for the constant).
struct Term {
    Surd coefficient;
    Formula written;
    Formula variable;
};

// A term after the first: its sign becomes the operation, " − 2x" rather than " + -2x".
Formula following(Formula written);

// The terms as one writes them: zeros left out, a coefficient of 1 or −1 as the variable alone,
// each sign after the first as an operation: "x² − 2x − 3", "(2 + 2√3)x − 3", "-4", "0".
Formula sum_of_terms(const std::vector<Term>& terms);

// "mx + q" exactly, or nothing when m or q is too long to write.
std::optional<Formula> exact_line(const ExactLine& line);

SolutionLine said(Formula words);
// A line that states no value: a rule, an equation.
SolutionLine worked(Formula formula, Formula substitution = {}, Formula result = {});
// One value: "= 16", "= -6.125 ≈ -6.12", "= 2 + 2√3 ≈ 5.46", or "≈ 0.98" when too long to write.
SolutionLine number_line(Formula formula, Formula substitution, const Surd& value);
// A point: "= V(-0.75; -1/6) ≈ V(-0.75; -0.17)".
SolutionLine point_line(Formula formula, Formula substitution, const std::string& name, const Surd& x, const Surd& y);
// The two values center ± half: "= 1 ± 2", "= 2 ± 2√3".
SolutionLine pair_line(Formula formula, Formula substitution, const mpq_class& center, const Surd& half);
// A tangent found from the equations that lead to it: the rule, the rule with the numbers, then
// "⇒ y = 4x − 12" exactly, followed by "≈ −1.46x − 0.54" with the title's two decimals where the
// exact form is long.
SolutionLine tangent_line(Formula formula, Formula substitution, const ExactLine& line);
// The line states a result of the title, whose text of it is `title_text`.
SolutionLine titled(SolutionLine line, const std::string& label, const std::string& title_text);

// The note said where a value can be given only as a decimal; it holds for the rest of the sheet.
Formula decimals_note();

// A step under construction. The first time one of its lines can give a value as a decimal only,
// the step says so in words.
class StepWriter {
public:
    explicit StepWriter(std::string heading)
        : step{std::move(heading), {}}
    {
    }
    void add(SolutionLine line);
    SolutionStep done() { return std::move(step); }

private:
    SolutionStep step;
    bool told_of_decimals = false;
};

// The steps of the discriminant (with where the parabola meets the axes), the vertex, the focus,
// the axis and the directrix.
void add_curve_steps(std::vector<SolutionStep>& steps, const ExactAnalysis&, const FormulaTexts&);

// The steps of the tangents at each given abscissa and through each given point.
void add_tangent_steps(std::vector<SolutionStep>& steps, const ParabolaAnalysis&, const FormulaTexts&);

// A point P1 or P2 as it was given, with its tangents.
struct GivenPoint {
    std::string number;                         // "1"
    std::optional<mpq_class> xp, yp;            // as typed; either may be missing
    std::optional<ExactPointTangents> tangents; // when both are given
    bool drawn = false;                         // the title states its tangents (has_tp1, has_tp2)
    std::string first_title, second_title;      // the title's texts of them
};
SolutionStep point_step(const ExactValues& k, const GivenPoint& point);

} // namespace orvik::solution
