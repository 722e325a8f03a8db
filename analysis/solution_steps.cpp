#include "analysis/solution_steps.h"

#include "analysis/number_text.h"
#include "analysis/solution_lines.h"

namespace orvik {

namespace solution {

namespace {

bool starts_with(const std::string& text, const std::string& start)
{
    return text.rfind(start, 0) == 0;
}

// What follows "y =" in a line equation of the title: "$y=$4.00$x$-12.00" gives "4.00$x$-12.00",
// "$y=-x$-0.25" gives "$-x$-0.25".
std::string right_side(const std::string& line)
{
    if (starts_with(line, "$y=$"))
        return line.substr(4);
    if (starts_with(line, "$y="))
        return "$" + line.substr(3);
    return line;
}

} // namespace

Formula linked(const std::string& link, Formula formula)
{
    Formula out = words(link);
    out.insert(out.end(), formula.begin(), formula.end());
    return out;
}

std::string given(double value)
{
    const std::string text = general_text(value);
    const bool needs_parentheses = starts_with(text, "-") || text.find_first_of("ein") != std::string::npos;
    return needs_parentheses ? "(" + text + ")" : text;
}

std::string decimal_operand(double value)
{
    const std::string text = two_decimal_text(value);
    return starts_with(text, "-") ? "(" + text + ")" : text;
}

SolutionLine said(Formula text)
{
    SolutionLine line;
    line.words = std::move(text);
    return line;
}

SolutionLine worked(Formula formula, Formula substitution, Formula result)
{
    SolutionLine line;
    line.formula = std::move(formula);
    line.substitution = std::move(substitution);
    line.result = std::move(result);
    return line;
}

SolutionLine worked_to_title(Formula formula, Formula substitution, const std::string& label,
                             const std::string& title_text)
{
    SolutionLine line = worked(std::move(formula), std::move(substitution), linked("= ", words(title_text)));
    line.title_label = label;
    line.title_text = title_text;
    return line;
}

SolutionLine worked_to_line(Formula formula, Formula substitution, const std::string& label,
                            const std::string& title_text)
{
    SolutionLine line = worked_to_title(std::move(formula), std::move(substitution), label, title_text);
    line.result = linked("= ", words(right_side(title_text)));
    return line;
}

} // namespace solution

namespace {

using namespace solution;

SolutionStep equation_step(const CoefficientSet& k, const FormulaTexts& t)
{
    const std::string opening = k.a > 0 ? "verso l'alto" : "verso il basso";
    return {"Equazione",
            {worked_to_title(math("y = ax^2 + bx + c"),
                             math("= %·x^2 + %·x + %", {given(k.a), given(k.b), given(k.c)}), "y",
                             t.a2 + t.b2 + t.c2),
             said(words("Il grafico è una parabola solo se $a$ ≠ 0: con $a$ = 0 il termine in $x^2$ "
                        "sparisce e resta una retta. Qui $a$ = % ≠ 0, e la parabola volge la concavità %.",
                        {general_text(k.a), opening}))}};
}

SolutionStep discriminant_step(const ParabolaAnalysis& p)
{
    const CoefficientSet& k = p.coef;
    return {"Discriminante",
            {worked(math("Δ = b^2 − 4ac"), math("= %^2 − 4·%·%", {given(k.b), given(k.a), given(k.c)}),
                    math("= %", {two_decimal_text(p.delta)}))}};
}

SolutionStep vertex_step(const ParabolaAnalysis& p, const FormulaTexts& t)
{
    const CoefficientSet& k = p.coef;
    return {"Vertice",
            {worked_to_title(math("V({−b|2a} ; {−Δ|4a})"),
                             math("= V({−%|2·%} ; {−%|4·%})",
                                  {given(k.b), given(k.a), decimal_operand(p.delta), given(k.a)}),
                             "V", "V(" + t.vx + ";" + t.vy + ")")}};
}

SolutionStep focus_step(const ParabolaAnalysis& p, const FormulaTexts& t)
{
    const CoefficientSet& k = p.coef;
    return {"Fuoco",
            {worked_to_title(math("F({−b|2a} ; {1 − Δ|4a})"),
                             math("= F({−%|2·%} ; {1 − %|4·%})",
                                  {given(k.b), given(k.a), decimal_operand(p.delta), given(k.a)}),
                             "F", "F(" + t.fx + ";" + t.fy + ")")}};
}

SolutionStep axis_step(const ParabolaAnalysis& p, const FormulaTexts& t)
{
    const CoefficientSet& k = p.coef;
    return {"Asse di simmetria",
            {worked_to_title(math("x = {−b|2a}"), math("= {−%|2·%}", {given(k.b), given(k.a)}), "asse", t.xa)}};
}

SolutionStep directrix_step(const ParabolaAnalysis& p, const FormulaTexts& t)
{
    const CoefficientSet& k = p.coef;
    return {"Direttrice",
            {worked_to_title(math("y = −{1 + Δ|4a}"),
                             math("= −{1 + %|4·%}", {decimal_operand(p.delta), given(k.a)}), "dir", t.yd)}};
}

// "2x - 2" with its x set as a variable; the "e" of a number such as "1.0e-5" stays upright.
std::string variable_in_math(const std::string& derivative)
{
    std::string out;
    for (const char c : derivative)
        out += c == 'x' ? std::string("$x$") : std::string(1, c);
    return out;
}

SolutionStep derivative_step(const CoefficientSet& k, const std::string& derivative)
{
    SolutionLine line = worked(math("y' = 2ax + b"), math("= 2·%·x + %", {given(k.a), given(k.b)}),
                               linked("= ", words(variable_in_math(derivative))));
    line.title_label = "Dy";
    line.title_text = derivative;
    return {"Derivata",
            {said(words("La pendenza della tangente nel punto di ascissa $x$ (nel titolo $Dy$):")),
             std::move(line)}};
}

} // namespace

std::vector<SolutionStep> solution_steps(const ParabolaAnalysis& p, const FormulaTexts& t, const std::string& derivative)
{
    std::vector<SolutionStep> steps{equation_step(p.coef, t),
                                    discriminant_step(p),
                                    vertex_step(p, t),
                                    focus_step(p, t),
                                    axis_step(p, t),
                                    directrix_step(p, t),
                                    derivative_step(p.coef, derivative)};
    add_tangent_steps(steps, p, t);
    return steps;
}

} // namespace orvik
