#include "analysis/derivative.h"

#include "analysis/polynomial_derivative.h"
#include "analysis/polynomial_parser.h"
#include "analysis/polynomial_printer.h"

namespace orvik::Orvik_der {

std::string dd_;

namespace {

void replace_all(std::string& text, const std::string& from, const std::string& to)
{
    std::string result;
    result.reserve(text.size());
    std::size_t start = 0;
    for (std::size_t found; (found = text.find(from, start)) != std::string::npos; start = found + from.size()) {
        result.append(text, start, found - start);
        result += to;
    }
    result.append(text, start, std::string::npos);
    text = std::move(result);
}

} // namespace

// A failed call leaves dd_ as it was.
std::string deriv(const std::string& expression)
{
    std::string text = print_polynomial(differentiate(parse_polynomial(expression)));
    // Powers become "^" before the remaining "*" go, so "x**2" turns into "x^2", not "x2".
    replace_all(text, "**", "^");
    replace_all(text, "*", "");
    replace_all(text, "+-", "-");
    dd_ = text;
    return text;
}

} // namespace orvik::Orvik_der
