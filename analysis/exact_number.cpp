#include "analysis/exact_number.h"

#include <mpfr.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace orvik {

namespace {

bool is_digit(char c)
{
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

// Takes a leading "+" or "-" off the text; true for "-".
bool take_sign(std::string_view& text)
{
    if (text.empty() || (text.front() != '+' && text.front() != '-'))
        return false;
    const bool negative = text.front() == '-';
    text.remove_prefix(1);
    return negative;
}

// The exponent part after "e": a sign and at least one digit, within the bound.
std::optional<long> exponent_of(std::string_view text)
{
    const bool negative = take_sign(text);
    if (text.empty())
        return std::nullopt;
    long exponent = 0;
    for (const char c : text) {
        if (!is_digit(c))
            return std::nullopt;
        exponent = exponent * 10 + (c - '0');
        if (exponent > max_text_exponent)
            return std::nullopt;
    }
    return negative ? -exponent : exponent;
}

} // namespace

mpz_class power_of_ten(unsigned long exponent)
{
    mpz_class power;
    mpz_ui_pow_ui(power.get_mpz_t(), 10, exponent);
    return power;
}

std::string fixed_point_text(const mpz_class& scaled, int decimals)
{
    const std::size_t places = static_cast<std::size_t>(std::max(decimals, 0));
    std::string digits = mpz_class(abs(scaled)).get_str();
    if (digits.size() <= places)
        digits = std::string(places + 1 - digits.size(), '0') + digits;
    std::string text = sgn(scaled) < 0 ? "-" : "";
    text.append(digits, 0, digits.size() - places);
    if (places > 0) {
        text += '.';
        text.append(digits, digits.size() - places, places);
    }
    return text;
}

std::optional<mpq_class> exact_of_text(std::string_view text)
{
    const bool negative = take_sign(text);
    long exponent = 0;
    if (const std::size_t e = text.find_first_of("eE"); e != std::string_view::npos) {
        const std::optional<long> written = exponent_of(text.substr(e + 1));
        if (!written)
            return std::nullopt;
        exponent = *written;
        text = text.substr(0, e);
    }
    std::string digits;
    bool seen_point = false;
    for (const char c : text) {
        if (c == '.' && !seen_point) {
            seen_point = true;
        } else if (is_digit(c)) {
            digits += c;
            if (seen_point)
                --exponent;
        } else {
            return std::nullopt;
        }
    }
    if (digits.empty())
        return std::nullopt;
    const std::size_t first = digits.find_first_not_of('0');
    mpq_class value(first == std::string::npos ? mpz_class(0) : mpz_class(digits.substr(first)));
    if (exponent > 0)
        value *= power_of_ten(static_cast<unsigned long>(exponent));
    else if (exponent < 0)
        value /= power_of_ten(static_cast<unsigned long>(-exponent));
    value.canonicalize();
    return negative ? mpq_class(-value) : value;
}

std::string rounded_text(const mpq_class& value, int decimals)
{
    const mpq_class scaled = value * mpq_class(power_of_ten(static_cast<unsigned long>(decimals)));
    mpz_class whole, rest;
    mpz_fdiv_qr(whole.get_mpz_t(), rest.get_mpz_t(), scaled.get_num_mpz_t(), scaled.get_den_mpz_t());
    // A tie goes away from zero, as taught at school: 0.125 gives 0.13 and -6.125 gives -6.13. The
    // floor division has already taken a negative tie away from zero.
    const int half = cmp(mpz_class(2 * rest), scaled.get_den());
    if (half > 0 || (half == 0 && sgn(value) > 0))
        ++whole;
    return fixed_point_text(whole, decimals);
}

std::optional<std::string> exact_decimal_text(const mpq_class& value)
{
    mpz_class rest = value.get_den();
    int twos = 0, fives = 0;
    while (mpz_divisible_ui_p(rest.get_mpz_t(), 2)) {
        rest /= 2;
        ++twos;
    }
    while (mpz_divisible_ui_p(rest.get_mpz_t(), 5)) {
        rest /= 5;
        ++fives;
    }
    if (rest != 1)
        return std::nullopt;
    const int decimals = std::max(twos, fives);
    const mpq_class scaled = value * mpq_class(power_of_ten(static_cast<unsigned long>(decimals)));
    return fixed_point_text(scaled.get_num(), decimals);
}

double nearest_double(const mpq_class& value)
{
    mpfr_t near;
    mpfr_init2(near, 53);
    mpfr_set_q(near, value.get_mpq_t(), MPFR_RNDN);
    const double result = mpfr_get_d(near, MPFR_RNDN);
    mpfr_clear(near);
    return result;
}

} // namespace orvik
