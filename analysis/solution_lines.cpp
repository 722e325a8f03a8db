/*
 * Builds the lines of a worked solution: a formula, the same formula with numbers put in, and a
 * result written exactly, as a decimal, or both. The builders for numbers, points, pairs and
 * tangents format the result and also keep the exact values in the line. StepWriter::add reads
 * those values back to decide whether the reader must be told that only decimals can be shown. An
 * optional formula without a value means that the number has no exact form to print, and each
 * helper that receives one either falls back to decimals or leaves its part out.
 */
#include "analysis/solution_lines.h"

#include "analysis/equation_texts.h"
#include "analysis/exact_number.h"

namespace orvik::solution {

namespace {

// Decides between "=" and "≈": 1/4 against "0.25" is equal, 1/3 against "0.33" is not. A text that
// yields no number counts as different.
bool equals(const Surd& value, const std::string& decimal_text)
{
    const std::optional<mpq_class> shown = exact_of_text(decimal_text);
    return shown && compare(value, *shown) == 0;
}

// " = 0.75" or " ≈ 0.33" after what comes before (nothing, or an exact form).
std::string decimal_link(bool after_something, bool exact)
{
    return std::string(after_something ? " " : "") + (exact ? "= " : "≈ ");
}

// A term after the first: its sign becomes the operation, " − 2x" rather than " + -2x".
Formula following(Formula written)
{
    // Only a hyphen at the very start of the first piece counts as the sign. A term that opens
    // with another kind of piece, such as a fraction, is joined with " + " and left unchanged.
    if (!written.empty() && written.front().kind == MathPiece::Kind::text && written.front().text.rfind('-', 0) == 0) {
        written.front().text.erase(0, 1);
        return joined({upright(" − "), std::move(written)});
    }
    return joined({upright(" + "), std::move(written)});
}

// The coefficient as it stands before its variable: "x" for 1, "-x" for −1, a sum in parentheses.
Formula coefficient_of(const Term& term)
{
    const Surd& c = term.coefficient;
    if (c.is_rational() && c.p() == 1)
        return {};
    if (c.is_rational() && c.p() == -1)
        return upright("-");
    // Without parentheses the variable would seem to multiply only the last part of a sum: 1 + √2
    // must become (1 + √2)x. A lone root has p = 0 and needs none, and a fraction already holds
    // its numerator together.
    if (!c.is_rational() && c.p() != 0 && !is_fraction(term.written))
        return in_parentheses(term.written);
    return term.written;
}

Formula point(const std::string& name, Formula x, Formula y)
{
    return joined({upright(name + "("), std::move(x), upright(" ; "), std::move(y), upright(")")});
}

// Three outcomes: a short decimal is given by its exact form alone, another writable value by its
// exact form followed by the rounded one, and a value without an exact form by the rounded one
// alone.
Formula number_result(const Surd& value)
{
    const std::optional<Formula> written = exact(value);
    if (written && is_short_decimal(value))
        return linked("= ", *written);
    const std::string rounded = decimal(value);
    Formula out = written ? linked("= ", *written) : Formula{};
    return joined({std::move(out), upright(decimal_link(written.has_value(), equals(value, rounded)) + rounded)});
}

// A coordinate among decimals: its exact form when that is a short decimal, else rounded.
Formula coordinate_decimal(const Surd& value, bool& exact_so_far)
{
    if (is_short_decimal(value))
        return *exact(value);
    const std::string rounded = decimal(value);
    // The flag can only go from true to false, so after both coordinates it tells whether the
    // whole point is exact.
    exact_so_far = exact_so_far && equals(value, rounded);
    return upright(rounded);
}

// One sign stands for both coordinates: if x is exactly 0.5 but y had to be rounded, the decimal
// point is introduced with "≈".
Formula point_result(const std::string& name, const Surd& x, const Surd& y)
{
    const std::optional<Formula> x_written = exact(x), y_written = exact(y);
    Formula out;
    if (x_written && y_written) {
        out = linked("= ", point(name, *x_written, *y_written));
        if (is_short_decimal(x) && is_short_decimal(y))
            return out;
    }
    bool exact_decimals = true;
    Formula x_decimal = coordinate_decimal(x, exact_decimals);
    Formula y_decimal = coordinate_decimal(y, exact_decimals);
    // Must be worked out after both coordinates have updated the flag and before out is moved: the
    // braced list below is evaluated from left to right, so out would already be empty there.
    const std::string link = decimal_link(!out.empty(), exact_decimals);
    return joined({std::move(out), upright(link), point(name, std::move(x_decimal), std::move(y_decimal))});
}

// The tangent as the title writes it: "4.00x-12.00", "-x-0.25" (a slope of exactly ±1 through a
// point), "0.00x"; and whether that is the line exactly.
struct TitleForm {
    Formula formula;
    bool exact;
};

TitleForm title_form(const ExactLine& line, bool through_point)
{
    const Surd& m = line.m;
    // A unit slope is written as a bare sign or as nothing, which is not a number that equals
    // could read, so the exactness test below accepts it without comparing.
    const bool unit_slope = through_point && m.is_rational() && (m.p() == 1 || m.p() == -1);
    const std::string slope = unit_slope ? (m.p() == 1 ? "" : "-") : decimal(m);
    const std::string intercept = plain_text(words(intercept_text(line.q)));
    const bool exact = (unit_slope || equals(m, slope)) && (intercept.empty() || equals(line.q, intercept));
    return {joined({upright(slope), math("x"), upright(intercept)}), exact};
}

} // namespace

Formula linked(const std::string& link, Formula formula)
{
    return joined({upright(link), std::move(formula)});
}

// Parentheses show how far the root reaches. A single text piece without blanks, such as "13",
// goes directly under the sign; a sum or a fraction is enclosed.
std::optional<Formula> root_of(const Surd& value)
{
    std::optional<Formula> written = exact(value);
    if (!written)
        return std::nullopt;
    const bool one_number = written->size() == 1 && written->front().kind == MathPiece::Kind::text &&
        written->front().text.find(' ') == std::string::npos;
    return joined({upright("√"), one_number ? *written : in_parentheses(*written)});
}

// All or nothing: one value without a written form empties the whole substitution, so no line
// shows a formula that is only partly filled in.
Formula put_in(const std::string& markup, const std::vector<std::optional<Formula>>& values)
{
    std::vector<Formula> written;
    for (const std::optional<Formula>& value : values) {
        if (!value)
            return {};
        written.push_back(*value);
    }
    return math_with(markup, std::move(written));
}

// Terms with coefficient zero vanish, and the first one left keeps its own sign while later ones
// turn it into an operation: 2x, 0 and -3 give "2x − 3". If nothing is left the sum is "0".
Formula sum_of_terms(const std::vector<Term>& terms)
{
    Formula out;
    for (const Term& term : terms) {
        if (term.coefficient.sign() == 0)
            continue;
        Formula written = term.variable.empty() ? term.written : joined({coefficient_of(term), term.variable});
        if (!out.empty())
            written = following(std::move(written));
        out = joined({std::move(out), std::move(written)});
    }
    return out.empty() ? upright("0") : out;
}

std::optional<Formula> exact_line(const ExactLine& line)
{
    const std::optional<Formula> m = exact(line.m), q = exact(line.q);
    if (!m || !q)
        return std::nullopt;
    return sum_of_terms({{line.m, *m, math("x")}, {line.q, *q, {}}});
}

// Such a line carries no values, so StepWriter::add never follows it with the note on decimals.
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

SolutionLine number_line(Formula formula, Formula substitution, const Surd& value)
{
    SolutionLine line = worked(std::move(formula), std::move(substitution), number_result(value));
    line.stated = SolutionLine::Stated::number;
    line.values = {value};
    return line;
}

SolutionLine point_line(Formula formula, Formula substitution, const std::string& name, const Surd& x, const Surd& y)
{
    SolutionLine line = worked(std::move(formula), std::move(substitution), point_result(name, x, y));
    line.stated = SolutionLine::Stated::point;
    line.values = {x, y};
    return line;
}

// There is no decimal fallback here: without an exact form the result stays empty, though both
// values are still stored. They run from smaller to larger only if half is not negative; center 1
// and half 2 give −1 and 3.
SolutionLine pair_line(Formula formula, Formula substitution, const mpq_class& center, const Surd& half)
{
    const std::optional<Formula> written = exact_pair(center, half);
    SolutionLine line =
        worked(std::move(formula), std::move(substitution), written ? linked("= ", *written) : Formula{});
    line.stated = SolutionLine::Stated::pair;
    line.values = {half * mpq_class(-1) + center, half + center};
    return line;
}

// The form used in the title comes first so that the reader recognises it, then the exact equation
// where it can be written. The wording between them depends on whether the title form was already
// exact.
SolutionLine tangent_line(Formula formula, const ExactLine& tangent, bool through_point)
{
    TitleForm title = title_form(tangent, through_point);
    Formula result = linked(title.exact ? "= " : "≈ ", std::move(title.formula));
    if (const std::optional<Formula> plain = exact_line(tangent))
        result = joined({std::move(result), words(title.exact ? ", cioè $y$ = " : "; esattamente $y$ = "), *plain});
    SolutionLine line = worked(std::move(formula), {}, std::move(result));
    line.stated = SolutionLine::Stated::line;
    line.values = {tangent.m, tangent.q};
    return line;
}

SolutionLine titled(SolutionLine line, const std::string& label, const std::string& title_text)
{
    line.title_label = label;
    line.title_text = title_text;
    return line;
}

// The note follows the first line holding a value without an exact form, and the flag keeps later
// lines from repeating it.
void StepWriter::add(SolutionLine line)
{
    bool decimal_only = false;
    // The values have to be examined before the line is moved into the step.
    for (const Surd& value : line.values)
        decimal_only = decimal_only || !exact(value);
    step.lines.push_back(std::move(line));
    if (decimal_only && !told_of_decimals) {
        step.lines.push_back(said(words("Il valore esatto ha troppe cifre per scriverlo per intero: qui e nel "
                                        "seguito si usa il valore decimale arrotondato (≈).")));
        told_of_decimals = true;
    }
}

} // namespace orvik::solution
