#include "solution/solution_steps.h"

#include <initializer_list>
#include <utility>

#include "analysis/exact_number.h"
#include "analysis/number_text.h"
#include "solution/solution_lines.h"

namespace orvik {

namespace {

using namespace solution;

// The title writes the coefficients in the general form, at most six significant digits: whether
// that rounds any of them.
bool title_rounds(std::initializer_list<std::pair<double, const mpq_class*>> coefficients)
{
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
    return titled(std::move(line), "y", t.a2 + t.b2 + t.c2);
}

SolutionStep equation_step(const ExactValues& k, const FormulaTexts& t, bool title_rounds)
{
    StepWriter step("Equazione");
    step.add(equation_line(k, t));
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

// For students who have not met derivatives yet: the slope of the tangent at the point of abscissa
// x₀, which the title gives as the derivative Dy.
SolutionStep slope_step(const ExactValues& k, const std::string& derivative, bool title_rounds)
{
    StepWriter step("Coefficiente angolare della tangente");
    step.add(said(words("La tangente alla parabola nel suo punto di ascissa $x_0$ ha coefficiente angolare "
                        "$m = 2ax_0 + b$ (è la derivata, che il titolo chiama $Dy$):")));
    const mpq_class two_a = 2 * k.a;
    SolutionLine line = worked(math("m = 2ax_0 + b"), put_in("= 2·%·x_0 + %", {typed_operand(k.a), typed_operand(k.b)}),
                               linked("= ", sum_of_terms({{two_a, typed(two_a), math("x_0")}, {k.b, typed(k.b), {}}})));
    line.stated = SolutionLine::Stated::line;
    line.values = {two_a, k.b};
    step.add(titled(std::move(line), "Dy", derivative));
    if (title_rounds)
        step.add(said(words("Nel titolo la derivata viene dai coefficienti arrotondati dell'equazione.")));
    return step.done();
}

// A note that holds for the whole sheet stands only where it first applies.
void say_once(std::vector<SolutionStep>& steps, const std::string& note)
{
    bool said = false;
    for (SolutionStep& step : steps) {
        auto& lines = step.lines;
        for (auto line = lines.begin(); line != lines.end();) {
            if (plain_text(line->words) != note) {
                ++line;
            } else if (!said) {
                said = true;
                ++line;
            } else {
                line = lines.erase(line);
            }
        }
    }
}

} // namespace

// The sheet writes one minus sign, numbers included; the title's own texts, kept for comparison,
// stay as the title writes them.
void use_true_minus(std::vector<SolutionStep>& steps)
{
    for (SolutionStep& step : steps) {
        step.heading = with_true_minus(step.heading);
        for (SolutionLine& line : step.lines) {
            line.words = with_true_minus(std::move(line.words));
            line.formula = with_true_minus(std::move(line.formula));
            line.substitution = with_true_minus(std::move(line.substitution));
            line.result = with_true_minus(std::move(line.result));
        }
    }
}

std::vector<SolutionStep> solution_steps(const ParabolaAnalysis& p, const FormulaTexts& t,
                                         const std::string& derivative)
{
    const ExactValues& k = p.exact.k;
    const CoefficientSet& coef = p.coef;
    std::vector<SolutionStep> steps{
        equation_step(k, t, !coef.exact && title_rounds({{coef.a, &k.a}, {coef.b, &k.b}, {coef.c, &k.c}}))};
    add_curve_steps(steps, p.exact, t);
    // The derivative 2ax + b has no c.
    steps.push_back(slope_step(k, derivative, !coef.exact && title_rounds({{coef.a, &k.a}, {coef.b, &k.b}})));
    add_tangent_steps(steps, p, t);
    say_once(steps, plain_text(decimals_note()));
    use_true_minus(steps);
    return steps;
}

} // namespace orvik
