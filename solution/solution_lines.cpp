/*
 * Turns exact numbers into the formula pieces and lines of the worked solution. The builders write
 * each value exactly where exact() can, and add or substitute a two-place decimal where the exact
 * form is long or missing, choosing "=" or "≈" by whether the decimal loses anything. Those for
 * numbers, points, pairs and tangents also store the unrounded values in the line beside its text.
 * StepWriter::add later reads these stored values, not the text, to decide whether the step needs
 * the note about decimals.
 */
#include "solution/solution_lines.h"

#include "analysis/equation_texts.h"
#include "analysis/exact_number.h"

namespace orvik::solution {

namespace {

bool equals(const Surd& value, const std::string& decimal_text)
{
    // The decimal is read back as a rational, so the comparison is exact: 3/4 equals "0.75", 1/3
    // differs from "0.33". Text that cannot be read back counts as different.
    const std::optional<mpq_class> shown = exact_of_text(decimal_text);
    return shown && compare(value, *shown) == 0;
}

// " = 0.75" or " ≈ 0.33" after what comes before (nothing, or an exact form).
std::string decimal_link(bool after_something, bool exact)
{
    return std::string(after_something ? " " : "") + (exact ? "= " : "≈ ");
}

} // namespace

Formula following(Formula written)
{
    // Only a leading text piece that begins with the ASCII hyphen counts as negative; a formula
    // that opens with any other kind of piece is joined with a plus.
    if (!written.empty() && written.front().kind == MathPiece::Kind::text && written.front().text.rfind('-', 0) == 0) {
        written.front().text.erase(0, 1);
        return joined({upright(" − "), std::move(written)});
    }
    return joined({upright(" + "), std::move(written)});
}

namespace {

// The coefficient as it stands before its variable: "x" for 1, "-x" for −1, a sum in parentheses.
Formula coefficient_of(const Term& term)
{
    const Surd& c = term.coefficient;
    if (c.is_rational() && c.p() == 1)
        return {};
    if (c.is_rational() && c.p() == -1)
        return upright("-");
    // Without parentheses the variable would multiply only the last part of a sum such as 2 + 2√3.
    // A root alone (rational part 0) and a fraction already hold together.
    if (!c.is_rational() && c.p() != 0 && !is_fraction(term.written))
        return in_parentheses(term.written);
    return term.written;
}

// The exact form says all a decimal would: it is short, or has no more than the title's two places.
bool needs_no_decimal(const Surd& value)
{
    // Callers dereference exact(value) after a true result, so is_short_exact may hold only for
    // values that exact() can write.
    return is_short_exact(value) || (exact(value) && equals(value, decimal(value)));
}

Formula number_result(const Surd& value)
{
    const std::optional<Formula> written = exact(value);
    if (written && needs_no_decimal(value))
        return linked("= ", *written);
    // The link depends on the value, not on whether an exact form was written: a value too long to
    // write still gets "=" if its two places lose nothing.
    const std::string rounded = decimal(value);
    Formula out = written ? linked("= ", *written) : Formula{};
    return joined({std::move(out), upright(decimal_link(written.has_value(), equals(value, rounded)) + rounded)});
}

// A coordinate among decimals: its exact form when that is a short decimal, else rounded.
Formula coordinate_decimal(const Surd& value, bool& exact_so_far)
{
    if (needs_no_decimal(value))
        return *exact(value);
    const std::string rounded = decimal(value);
    // The flag only ever goes from true to false, so one rounded coordinate makes the whole point
    // approximate.
    exact_so_far = exact_so_far && equals(value, rounded);
    return upright(rounded);
}

Formula point_result(const std::string& name, const Surd& x, const Surd& y)
{
    const std::optional<Formula> x_written = exact(x), y_written = exact(y);
    Formula out;
    // The exact point needs both coordinates; if either is too long, only the decimal point is
    // written.
    if (x_written && y_written) {
        out = linked("= ", point(name, *x_written, *y_written));
        if (needs_no_decimal(x) && needs_no_decimal(y))
            return out;
    }
    bool exact_decimals = true;
    Formula x_decimal = coordinate_decimal(x, exact_decimals);
    Formula y_decimal = coordinate_decimal(y, exact_decimals);
    // Both coordinates must have updated the flag by now, and out must not yet be moved from. For
    // (-0.75; -1/6) the second becomes -0.17, so the link is " ≈ ".
    const std::string link = decimal_link(!out.empty(), exact_decimals);
    return joined({std::move(out), upright(link), point(name, std::move(x_decimal), std::move(y_decimal))});
}

// A slope or an intercept among the title's decimals: exact when short, else rounded.
Formula line_part(const Surd& value, bool& rounded)
{
    if (needs_no_decimal(value))
        return *exact(value);
    rounded = rounded || !equals(value, decimal(value));
    return upright(decimal(value));
}

// The line with the title's two decimals, where the exact form is long: "−1.46x − 0.54", and
// whether that rounds it; nothing when every part is short and exact.
struct RoundedLine {
    Formula formula;
    bool rounded = false;
};

std::optional<RoundedLine> rounded_line(const ExactLine& line)
{
    if (needs_no_decimal(line.m) && needs_no_decimal(line.q))
        return std::nullopt;
    RoundedLine out;
    if (line.m.is_rational() && (line.m.p() == 1 || line.m.p() == -1))
        out.formula = line.m.p() == 1 ? math("x") : math("-x");
    else if (line.m.sign() != 0)
        out.formula = joined({line_part(line.m, out.rounded), math("x")});
    // A zero intercept is dropped after a slope term, but with slope 0 nothing has been written
    // yet and the intercept has to stand alone.
    if (line.q.sign() != 0 || out.formula.empty()) {
        Formula q = line_part(line.q, out.rounded);
        out.formula = out.formula.empty() ? std::move(q) : joined({std::move(out.formula), following(std::move(q))});
    }
    return out;
}

// "x − 1", "x + 5", "x" for x − v: the sign of −v as the operation.
std::optional<Formula> minus_value(const std::string& letter, const mpq_class& value)
{
    if (sgn(value) == 0)
        return math(letter);
    // Writing −v lets following() pick the sign: v = 1 gives "-1" and so "x − 1", v = −5 gives "5"
    // and so "x + 5".
    const std::optional<Formula> opposite = written_number(mpq_class(-value));
    if (!opposite)
        return std::nullopt;
    return joined({math(letter), following(*opposite)});
}

} // namespace

Formula linked(const std::string& link, Formula formula)
{
    return joined({upright(link), std::move(formula)});
}

Formula point(const std::string& name, Formula x, Formula y)
{
    return joined({math(name), upright("("), std::move(x), upright("; "), std::move(y), upright(")")});
}

std::optional<Formula> root_of(const Surd& value)
{
    std::optional<Formula> written = exact(value);
    if (!written)
        return std::nullopt;
    return Formula{MathPiece{MathPiece::Kind::root, {}, std::move(*written), {}, {}}};
}

Formula put_in(const std::string& markup, const std::vector<std::optional<Formula>>& values)
{
    std::vector<Formula> written;
    for (const std::optional<Formula>& value : values) {
        if (!value)
            return {};
        // The values fill the % marks of the markup, so callers list one per mark, in the same
        // order.
        written.push_back(*value);
    }
    return math_with(markup, std::move(written));
}

Formula sum_of_terms(const std::vector<Term>& terms)
{
    Formula out;
    for (const Term& term : terms) {
        if (term.coefficient.sign() == 0)
            continue;
        // A constant keeps its written form, since coefficient_of would turn 1 into nothing.
        Formula written = term.variable.empty() ? term.written : joined({coefficient_of(term), term.variable});
        // The first term keeps its own minus sign. Coefficients 1, −2, −3 give "x²", then " − 2x",
        // then " − 3".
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
    // Kept unrounded, so that StepWriter::add can tell whether the value has an exact form.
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

SolutionLine pair_line(Formula formula, Formula substitution, const mpq_class& center, const Surd& half)
{
    const std::optional<Formula> written = exact_pair(center, half);
    SolutionLine line =
        worked(std::move(formula), std::move(substitution), written ? linked("= ", *written) : Formula{});
    line.stated = SolutionLine::Stated::pair;
    // Center minus half comes first, so the values ascend when half is not negative: 1 ± 2 gives
    // −1, then 3.
    line.values = {half * mpq_class(-1) + center, half + center};
    return line;
}

SolutionLine tangent_line(Formula formula, Formula substitution, const ExactLine& tangent)
{
    Formula result;
    const std::optional<Formula> plain = exact_line(tangent);
    if (plain)
        result = joined({math("⇒ y = "), *plain});
    std::optional<RoundedLine> rounded = rounded_line(tangent);
    // Decimals follow the exact line only if they round it. With no exact line they stand alone
    // after "⇒ y", linked by "=" when nothing was lost.
    if (rounded && (rounded->rounded || !plain))
        result = joined({plain ? std::move(result) : math("⇒ y"), upright(rounded->rounded ? " ≈ " : " = "),
                         std::move(rounded->formula)});
    SolutionLine line = worked(std::move(formula), std::move(substitution), std::move(result));
    line.stated = SolutionLine::Stated::line;
    line.values = {tangent.m, tangent.q};
    return line;
}

std::optional<Formula> point_slope(const std::optional<Formula>& slope, const mpq_class& xp, const mpq_class& yp)
{
    std::optional<Formula> y_side = minus_value("y", yp), x_side = minus_value("x", xp);
    // A missing slope is one too long to write and ends the attempt; an empty formula is a slope
    // of 1 and goes on.
    if (!slope || !y_side || !x_side)
        return std::nullopt;
    // Parentheses are needed only when a factor multiplies a difference: "2(x − 3)", but "2x" for
    // xp = 0 and "x − 3" for slope 1.
    if (sgn(xp) != 0 && !slope->empty())
        x_side = in_parentheses(std::move(*x_side));
    // A horizontal tangent loses its x side, leaving for example "y − 3 = 0".
    if (slope->size() == 1 && slope->front().kind == MathPiece::Kind::text && slope->front().text == "0")
        x_side = Formula{};
    return joined({*y_side, upright(" = "), *slope, *x_side});
}

std::optional<Formula> slope_factor(const Surd& m)
{
    // An empty formula rather than no value, because point_slope treats the two differently.
    if (m.is_rational() && m.p() == 1)
        return Formula{};
    if (m.is_rational() && m.p() == -1)
        return upright("-");
    std::optional<Formula> written = exact(m);
    if (written && !m.is_rational() && m.p() != 0 && !is_fraction(*written))
        return in_parentheses(std::move(*written));
    return written;
}

SolutionLine titled(SolutionLine line, const std::string& label, const std::string& title_text)
{
    line.title_label = label;
    line.title_text = title_text;
    return line;
}

Formula decimals_note()
{
    return words("Il valore esatto ha troppe cifre per scriverlo per intero: qui e nel seguito si usa il valore "
                 "decimale arrotondato (≈).");
}

void StepWriter::add(SolutionLine line)
{
    // The values have to be read before the line is moved into the step. Lines from said() or
    // worked() carry none and cannot trigger the note.
    bool decimal_only = false;
    for (const Surd& value : line.values)
        decimal_only = decimal_only || !exact(value);
    step.lines.push_back(std::move(line));
    // The note comes right after the first line that needs it, and the flag keeps it to once per
    // StepWriter.
    if (decimal_only && !told_of_decimals) {
        step.lines.push_back(said(decimals_note()));
        told_of_decimals = true;
    }
}

} // namespace orvik::solution
