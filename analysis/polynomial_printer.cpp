#include "analysis/polynomial_printer.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace orvik {

namespace {

constexpr int lowest_fixed_point_power = -4;   // 0.0001
constexpr int highest_fixed_point_power = 14;  // below 10^15

// digits times 10^exponent in fixed point, without trailing zeros, at least one digit after the point.
std::string fixed_point_text(const std::string& digits, long exponent)
{
    const long count = static_cast<long>(digits.size());
    if (exponent >= 0)
        return digits + std::string(static_cast<std::size_t>(exponent), '0') + ".0";
    if (count > -exponent) {
        const std::size_t point = static_cast<std::size_t>(count + exponent);
        return digits.substr(0, point) + "." + digits.substr(point);
    }
    return "0." + std::string(static_cast<std::size_t>(-exponent - count), '0') + digits;
}

std::string exponent_text(const std::string& digits, long power)
{
    const std::string fraction = digits.size() > 1 ? digits.substr(1) : "0";
    return digits.substr(0, 1) + "." + fraction + "e" + std::to_string(power);
}

// A positive number as its digits times 10^exponent, the digits without trailing zeros.
struct ScaledDigits {
    std::string digits;
    long exponent;
};

// Every number of the facility is made from written decimals by sums and products, so its
// denominator is 2^twos * 5^fives. Times 10^max(twos, fives) it is whole, and ends in no zero: the
// numerator, which shares no factor with the denominator, gains only twos or only fives.
ScaledDigits scaled_digits(const mpq_class& magnitude)
{
    mpz_class rest = magnitude.get_den();
    const mp_bitcnt_t twos = mpz_scan1(rest.get_mpz_t(), 0);
    rest >>= twos;
    const mp_bitcnt_t fives = mpz_remove(rest.get_mpz_t(), rest.get_mpz_t(), mpz_class(5).get_mpz_t());
    if (rest != 1)
        throw std::logic_error("a number of the symbolic facility without a finite decimal expansion");
    mpz_class digits = magnitude.get_num();
    if (fives > twos) {
        digits <<= fives - twos;
    } else if (twos > fives) {
        mpz_class power_of_five;
        mpz_ui_pow_ui(power_of_five.get_mpz_t(), 5, twos - fives);
        digits *= power_of_five;
    }
    long exponent = -static_cast<long>(std::max(twos, fives));
    if (exponent == 0)
        exponent = static_cast<long>(mpz_remove(digits.get_mpz_t(), digits.get_mpz_t(), mpz_class(10).get_mpz_t()));
    return {digits.get_str(), exponent};
}

std::string magnitude_text(const Number& n)
{
    const mpq_class magnitude = abs(n.value);
    if (!n.is_decimal && magnitude.get_den() == 1)
        return magnitude.get_num().get_str();
    if (sgn(magnitude) == 0)
        return "0.0";
    const auto [digits, exponent] = scaled_digits(magnitude);
    // The power of ten of the leading digit.
    const long power = exponent + static_cast<long>(digits.size()) - 1;
    if (power < lowest_fixed_point_power || power > highest_fixed_point_power)
        return exponent_text(digits, power);
    return fixed_point_text(digits, exponent);
}

bool is_integer_one(const Number& n)
{
    return !n.is_decimal && abs(n.value) == 1;
}

// One term without its sign: "3", "2.5*x", "x", "4*x**3".
std::string term_text(const Number& coefficient, std::size_t power)
{
    const Number size{abs(coefficient.value), coefficient.is_decimal};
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
        if (sgn(p.coefficients[k].value) != 0)
            terms.push_back({p.coefficients[k], k});
    }
    if (terms.empty() || sgn(terms.front().coefficient.value) > 0)
        return terms;
    const auto positive = std::find_if(terms.begin(), terms.end(), [](const Term& t) {
        return sgn(t.coefficient.value) > 0;
    });
    if (positive != terms.end())
        std::rotate(terms.begin(), positive, positive + 1);
    return terms;
}

} // namespace

std::string print_number(const Number& n)
{
    return (sgn(n.value) < 0 ? "-" : "") + magnitude_text(n);
}

std::string print_polynomial(const Polynomial& p)
{
    const std::vector<Term> terms = terms_in_print_order(p);
    if (terms.empty())
        return "0";
    std::string text;
    for (const Term& term : terms) {
        const bool negative = sgn(term.coefficient.value) < 0;
        if (text.empty())
            text = negative ? "-" : "";
        else
            text += negative ? " - " : " + ";
        text += term_text(term.coefficient, term.power);
    }
    return text;
}

} // namespace orvik
