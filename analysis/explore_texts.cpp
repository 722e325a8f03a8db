/*
 * Turns the three slider values into what the window states about them, the title's line and the
 * spoken sentence. explored_values pairs each double with its decimal text, and explored_title and
 * move_announcement both take the resulting set. Each of these two answers a = 0 with a fixed
 * phrase before it analyses anything. For other values the sentence takes its vertex from
 * exact_vertex, while the title goes through analyse and make_texts.
 */
#include "analysis/explore_texts.h"

#include <charconv>
#include <exception>

#include "analysis/coefficient_texts.h"
#include "analysis/exact_number.h"
#include "analysis/formula_texts.h"
#include "analysis/parabola_analysis.h"
#include "analysis/title.h"

namespace orvik {

namespace {

const char* const not_a_parabola = "non \u00e8 una parabola";

} // namespace

std::string slider_text(double value)
{
    if (value == 0)
        return "0"; // no "-0": a slider passing zero shows no sign there
    // The longest shortest form of a double takes 24 characters, as in -1.7976931348623157e+308.
    // to_chars writes no terminator, so the string is cut at result.ptr.
    char digits[32];
    const auto result = std::to_chars(digits, digits + sizeof digits, value);
    return std::string(digits, result.ptr);
}

CoefficientSet explored_values(double a, double b, double c)
{
    CoefficientSet values;
    values.a = a;
    values.b = b;
    values.c = c;
    values.typed.a = slider_text(a);
    values.typed.b = slider_text(b);
    values.typed.c = slider_text(c);
    return values;
}

std::optional<std::string> explored_title(const CoefficientSet& values)
{
    if (values.a == 0)
        return std::string("a = 0: ") + not_a_parabola;
    const std::optional<ParabolaAnalysis> analysis = analyse(values);
    if (!analysis)
        return std::nullopt;
    const FormulaTexts texts = make_texts(analysis->coef, *analysis);
    std::string title;
    try {
        title = make_title(texts, title_derivative(analysis->coef, texts));
    } catch (const std::exception&) {
        return std::nullopt; // a derivative of texts written here always reads; nothing half said
    }
    return title.substr(0, title.find('\n'));
}

std::string spoken_decimal(const std::string& text)
{
    std::string number = text;
    const bool negative = !number.empty() && number.front() == '-';
    if (negative)
        number.erase(0, 1);
    const std::size_t point = number.find('.');
    if (point != std::string::npos) {
        // The point is still in the text, so the loop stops there at the latest: "3.00" becomes
        // "3." and then "3", while "2.50" keeps its point at index 1, ready to become a comma.
        while (number.back() == '0')
            number.pop_back();
        if (number.back() == '.')
            number.pop_back();
        else
            number[point] = ',';
    }
    // Tested once the zeros are gone, so "-0.00" is "0" by now and gets no "meno".
    if (number == "0")
        return number;
    return negative ? "meno " + number : number;
}

ExactVertex exact_vertex(const CoefficientSet& values)
{
    const ExactAnalysis exact = exact_analysis(exact_values(values));
    return {exact.vx, exact.vy};
}

std::string move_announcement(char coefficient, const CoefficientSet& values)
{
    const double value = coefficient == 'a' ? values.a : coefficient == 'b' ? values.b : values.c;
    std::string said = std::string(1, coefficient) + " " + spoken_decimal(slider_text(value)) + ": ";
    if (values.a == 0)
        return said + not_a_parabola;
    const ExactVertex vertex = exact_vertex(values);
    return said + "vertice " + spoken_decimal(rounded_text(vertex.x)) + "; " + spoken_decimal(rounded_text(vertex.y));
}

} // namespace orvik
