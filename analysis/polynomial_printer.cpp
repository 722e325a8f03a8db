#include "analysis/polynomial_printer.h"

#include <algorithm>
#include <vector>

namespace orvik {

namespace {

constexpr int lowest_fixed_point_power = -4;   // 0.0001
constexpr int highest_fixed_point_power = 14;  // below 10^15

// digits times 10^exponent in fixed point, without trailing zeros, at least one digit after the point.
std::string fixed_point_text(const std::string& digits, int exponent)
{
    const long long count = static_cast<long long>(digits.size());
    if (exponent >= 0)
        return digits + std::string(static_cast<std::size_t>(exponent), '0') + ".0";
    if (count > -exponent) {
        const std::size_t point = static_cast<std::size_t>(count + exponent);
        return digits.substr(0, point) + "." + digits.substr(point);
    }
    return "0." + std::string(static_cast<std::size_t>(-exponent - count), '0') + digits;
}

std::string exponent_text(const std::string& digits, int power)
{
    const std::string fraction = digits.size() > 1 ? digits.substr(1) : "0";
    return digits.substr(0, 1) + "." + fraction + "e" + std::to_string(power);
}

std::string magnitude_text(const Number& n)
{
    const ExactDecimal& value = n.value;
    const std::string digits = value.mantissa().digits();  // no trailing zeros, unless zero itself
    if (!n.is_decimal) {
        if (value.exponent() >= 0)
            return digits + std::string(static_cast<std::size_t>(value.exponent()), '0');
        // Only a decimal can have a fraction; should one still come here, keep its value exact.
        return fixed_point_text(digits, value.exponent());
    }
    if (value.is_zero())
        return "0.0";
    // The power of ten of the leading digit.
    const int power = value.exponent() + static_cast<int>(digits.size()) - 1;
    if (power >= lowest_fixed_point_power && power <= highest_fixed_point_power)
        return fixed_point_text(digits, value.exponent());
    return exponent_text(digits, power);
}

bool is_integer_one(const Number& n)
{
    return !n.is_decimal && n.value.magnitude() == ExactDecimal(1);
}

// One term without its sign: "3", "2.5*x", "x", "4*x**3".
std::string term_text(const Number& coefficient, std::size_t power)
{
    const Number size{coefficient.value.magnitude(), coefficient.is_decimal};
    if (power == 0)
        return magnitude_text(size);
    const std::string x = power == 1 ? "x" : "x**" + std::to_string(power);
    if (is_integer_one(size))
        return x;
    return magnitude_text(size) + "*" + x;
}

struct Term {
    Number coefficient;
    std::size_t power;
};

std::vector<Term> terms_in_print_order(const Polynomial& p)
{
    std::vector<Term> terms;
    for (std::size_t k = p.coefficients.size(); k-- > 0;) {
        if (!p.coefficients[k].value.is_zero())
            terms.push_back({p.coefficients[k], k});
    }
    if (terms.empty() || !terms.front().coefficient.value.is_negative())
        return terms;
    const auto positive = std::find_if(terms.begin(), terms.end(), [](const Term& t) {
        return !t.coefficient.value.is_negative();
    });
    if (positive != terms.end())
        std::rotate(terms.begin(), positive, positive + 1);
    return terms;
}

} // namespace

std::string print_number(const Number& n)
{
    return (n.value.is_negative() ? "-" : "") + magnitude_text(n);
}

std::string print_polynomial(const Polynomial& p)
{
    const std::vector<Term> terms = terms_in_print_order(p);
    if (terms.empty())
        return "0";
    std::string text;
    for (const Term& term : terms) {
        const bool negative = term.coefficient.value.is_negative();
        if (text.empty())
            text = negative ? "-" : "";
        else
            text += negative ? " - " : " + ";
        text += term_text(term.coefficient, term.power);
    }
    return text;
}

} // namespace orvik
