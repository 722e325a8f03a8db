/*
 * Builds the worked solution as an ordered row of steps, from the exact rational coefficients and
 * the texts that the title shows. The equation and derivative steps are written here; the curve
 * steps between them and the tangent steps at the end come from helpers that append to the same
 * vector, so the order of the calls is the order of reading. Both steps written here work from the
 * exact values and then attach the title's own text, adding a sentence when rounded coefficients
 * make the two differ.
 */
#include "analysis/solution_steps.h"

#include <initializer_list>
#include <utility>

#include "analysis/exact_number.h"
#include "analysis/number_text.h"
#include "analysis/solution_lines.h"

namespace orvik {

namespace {

using namespace solution;

// The title writes the coefficients in the general form, at most six significant digits: whether
// that rounds any of them.
bool title_rounds(std::initializer_list<std::pair<double, const mpq_class*>> coefficients)
{
    // The written text is read back and compared exactly: 0.1234567 written as 0.123457 counts as
    // rounded. An empty optional equals no value, so it counts too.
    for (const auto& [value, exact] : coefficients)
        if (exact_of_text(general_text(value)) != std::optional<mpq_class>(*exact))
            return true;
    return false;
}

SolutionLine equation_line(const ExactValues& k, const FormulaTexts& t)
{
    const Formula equation =
        sum_of_terms({{k.a, typed(k.a), math("x^2")}, {k.b, typed(k.b), math("x")}, {k.c, typed(k.c), {}}});
    SolutionLine line =
        worked(math("y = ax^2 + bx + c"),
               put_in("= %·x^2 + %·x + %", {typed_operand(k.a), typed_operand(k.b), typed_operand(k.c)}),
               linked("= ", equation));
    line.stated = SolutionLine::Stated::quadratic;
    line.values = {k.a, k.b, k.c};
    // The same three pieces in the same order as make_title puts after "$y=$"; the two must change
    // together.
    return titled(std::move(line), "y", t.a2 + t.b2 + t.c2);
}

SolutionStep equation_step(const ExactValues& k, const FormulaTexts& t, bool title_rounds)
{
    StepWriter step("Equazione");
    step.add(equation_line(k, t));
    // Relies on a ≠ 0: zero would fall into the second branch, and the sentence below would still
    // say "≠ 0".
    const std::string opening = sgn(k.a) > 0 ? "verso l'alto" : "verso il basso";
    step.add(said(words_with("Il grafico è una parabola solo se $a$ ≠ 0: con $a$ = 0 il termine in $x^2$ sparisce e "
                             "resta una retta. Qui $a$ = % ≠ 0, e la parabola volge la concavità " +
                                 opening + ".",
                             {typed(k.a)})));
    if (title_rounds)
        step.add(said(words("Nel titolo i coefficienti sono scritti con al più sei cifre significative, "
                            "quindi arrotondati.")));
    return step.done();
}

SolutionStep derivative_step(const ExactValues& k, const std::string& derivative, bool title_rounds)
{
    StepWriter step("Derivata");
    step.add(said(words("Il coefficiente angolare della tangente nel punto di ascissa $x$ (nel titolo $Dy$):")));
    // Doubled as a rational, so nothing is lost: a = 1/3 gives 2/3.
    const mpq_class two_a = 2 * k.a;
    SolutionLine line = worked(math("y' = 2ax + b"), put_in("= 2·%·x + %", {typed_operand(k.a), typed_operand(k.b)}),
                               linked("= ", sum_of_terms({{two_a, typed(two_a), math("x")}, {k.b, typed(k.b), {}}})));
    line.stated = SolutionLine::Stated::line;
    line.values = {two_a, k.b};
    step.add(titled(std::move(line), "Dy", derivative));
    if (title_rounds)
        step.add(said(words("Nel titolo la derivata viene dai coefficienti arrotondati dell'equazione.")));
    return step.done();
}

} // namespace

std::vector<SolutionStep> solution_steps(const ParabolaAnalysis& p, const FormulaTexts& t,
                                         const std::string& derivative)
{
    const ExactValues& k = p.exact.k;
    const CoefficientSet& coef = p.coef;
    // Coefficients flagged exact skip the comparison. Otherwise a rounded c alone puts the note in
    // the equation step and not in the derivative step.
    std::vector<SolutionStep> steps{
        equation_step(k, t, !coef.exact && title_rounds({{coef.a, &k.a}, {coef.b, &k.b}, {coef.c, &k.c}}))};
    add_curve_steps(steps, p.exact, t);
    // The derivative 2ax + b has no c.
    steps.push_back(derivative_step(k, derivative, !coef.exact && title_rounds({{coef.a, &k.a}, {coef.b, &k.b}})));
    add_tangent_steps(steps, p, t);
    return steps;
}

} // namespace orvik
