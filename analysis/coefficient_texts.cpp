/*
 * Writes as fractions or whole numbers the exact coefficients that the general decimal form cannot
 * state, in the formula texts and in the title's derivative. general_form_is_exact decides for
 * each coefficient. The helpers write sizes alone, and their callers put the signs.
 */
#include "analysis/coefficient_texts.h"

#include "analysis/derivative.h"
#include "analysis/exact_number.h"
#include "analysis/number_text.h"

namespace orvik {

namespace {

// The size of a coefficient that is not in the general form: whole, or "1/3", in parentheses
// before a power of x.
std::string size_text(const mpq_class& value, bool before_x)
{
    const mpq_class size = abs(value);
    // Finds whole numbers only in lowest terms, as GMP's arithmetic keeps its results.
    if (size.get_den() == 1)
        return size.get_num().get_str();
    const std::string fraction = size.get_num().get_str() + "/" + size.get_den().get_str();
    return before_x ? "(" + fraction + ")" : fraction;
}

// The size as the derivative is written: the general form where exact, else as size_text.
std::string derivative_size_text(const mpq_class& value, bool before_x)
{
    if (general_form_is_exact(value))
        return general_text(nearest_double(abs(value)));
    return size_text(value, before_x);
}

bool all_in_general_form(const ExactCoefficients& k)
{
    return general_form_is_exact(k.a) && general_form_is_exact(k.b) && general_form_is_exact(k.c);
}

} // namespace

bool general_form_is_exact(const mpq_class& value)
{
    // 1/3 fails here, since no finite decimal reads back as it.
    return exact_of_text(general_text(nearest_double(value))) == value;
}

void write_exact_coefficients(FormulaTexts& t, const ExactCoefficients& k)
{
    if (!general_form_is_exact(k.a)) {
        // For a = -1/3 this is "-(1/3)"; b and c below also show a plus, as they follow another
        // term.
        t.a1 = (sgn(k.a) < 0 ? "-" : "") + size_text(k.a, true);
        t.a3 = t.a1;
        t.a2 = t.a1 + "$x^2$";
    }
    if (!general_form_is_exact(k.b)) {
        t.b1 = (sgn(k.b) < 0 ? "-" : "+") + size_text(k.b, true);
        t.b2 = t.b1 + "$x$";
    }
    if (!general_form_is_exact(k.c)) {
        t.c1 = (sgn(k.c) < 0 ? "-" : "+") + size_text(k.c, false);
        t.c2 = t.c1;
    }
}

std::string title_derivative(const CoefficientSet& values, const FormulaTexts& texts)
{
    if (!values.exact || all_in_general_form(*values.exact))
        return Orvik_der::deriv(expression_text(texts));
    // With a = 1/3 and b = -1/3 the slope is 2/3 and the text "(2/3)x - 1/3". A slope of 1 or -1
    // leaves just x and its sign, and a zero b adds nothing.
    const mpq_class slope = 2 * values.exact->a;
    const mpq_class& b = values.exact->b;
    std::string text = sgn(slope) < 0 ? "-" : "";
    if (abs(slope) != 1)
        text += derivative_size_text(slope, true);
    text += "x";
    if (sgn(b) != 0)
        text += (sgn(b) < 0 ? " - " : " + ") + derivative_size_text(b, false);
    return text;
}

} // namespace orvik
