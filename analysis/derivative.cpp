#include "analysis/derivative.h"

#include <stdexcept>

#include "analysis/polynomial_derivative.h"
#include "analysis/polynomial_parser.h"
#include "analysis/polynomial_printer.h"
#include "analysis/size_limits.h"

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

// Differentiating multiplies the coefficient of x^k by k, so a coefficient the parser accepted at
// the bound on digits or on the power of ten can grow past it ("999...9*x**2", "1e10000*x**10").
// Such an expression fails like any other too large to handle, with the error deriv documents; no
// single character is to blame, so the failure names the start of the expression.
Polynomial derivative_of(const std::string& expression)
{
    const Polynomial p = parse_polynomial(expression);
    try {
        return differentiate(p);
    } catch (const SizeLimitExceeded& e) {
        throw std::invalid_argument(std::string("position 1 (counting from 1): derivative too large: ") + e.what());
    }
}

} // namespace

// A failed call leaves dd_ as it was.
std::string deriv(const std::string& expression)
{
    std::string text = print_polynomial(derivative_of(expression));
    // Powers become "^" before the remaining "*" go, so "x**2" turns into "x^2", not "x2".
    replace_all(text, "**", "^");
    replace_all(text, "*", "");
    replace_all(text, "+-", "-");
    dd_ = text;
    return text;
}

} // namespace orvik::Orvik_der
