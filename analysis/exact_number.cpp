#include "analysis/exact_number.h"

#include <mpfr.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <vector>

namespace orvik {

namespace {

bool is_digit(char c)
{
    // isdigit is undefined for negative values, which a plain char may hold; hence the cast.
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
        // Testing after each digit keeps the number small, so a long run of digits cannot overflow
        // the long.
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
    // Pads so that at least one digit stands before the point: 5 with two places becomes "005",
    // then "0.05".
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

// A fraction in lowest terms ends as a decimal exactly when its denominator is 2^twos·5^fives; it
// then needs max(twos, fives) places. Each power comes out in one step: a long typed decimal has
// a denominator of thousands of them.
std::optional<unsigned long> decimal_places(const mpq_class& value)
{
    mpz_class rest = value.get_den();
    const mp_bitcnt_t twos = mpz_scan1(rest.get_mpz_t(), 0);
    mpz_tdiv_q_2exp(rest.get_mpz_t(), rest.get_mpz_t(), twos);
    const mpz_class five = 5;
    const mp_bitcnt_t fives = mpz_remove(rest.get_mpz_t(), rest.get_mpz_t(), five.get_mpz_t());
    if (rest != 1)
        return std::nullopt;
    return std::max(twos, fives);
}

namespace {

std::optional<std::string> decimal_text_of(const mpq_class& value)
{
    const std::optional<unsigned long> places = decimal_places(value);
    if (!places)
        return std::nullopt;
    mpz_class scaled = power_of_ten(*places);
    mpz_divexact(scaled.get_mpz_t(), scaled.get_mpz_t(), value.get_den_mpz_t());
    scaled *= value.get_num();
    return fixed_point_text(scaled, static_cast<int>(*places));
}

// The worked solution writes each typed value many times over, and writing one of a hundred
// thousand digits takes milliseconds: the texts of the latest few values are kept.
struct KeptDecimal {
    mpq_class value;
    std::optional<std::string> text;
};
constexpr std::size_t decimals_kept = 16;

} // namespace

std::optional<std::string> exact_decimal_text(const mpq_class& value)
{
    thread_local std::vector<KeptDecimal> kept;
    thread_local std::size_t next = 0;
    for (const KeptDecimal& k : kept)
        if (k.value == value)
            return k.text;
    KeptDecimal made{value, decimal_text_of(value)};
    if (kept.size() < decimals_kept) {
        kept.push_back(std::move(made));
        return kept.back().text;
    }
    kept[next] = std::move(made);
    const std::size_t at = next;
    next = (next + 1) % decimals_kept;
    return kept[at].text;
}

std::size_t fewest_digits(const mpz_class& n)
{
    // GMP's count in base 10 is exact or one too many.
    return std::max<std::size_t>(mpz_sizeinbase(n.get_mpz_t(), 10), 2) - 1;
}

std::optional<std::string> short_decimal_text(const mpq_class& value, std::size_t most_digits)
{
    // A denominator 2^t·5^f is at most 10^max(t, f), so the decimal, with the digit before its
    // point, has at least as many digits as the denominator.
    if (fewest_digits(value.get_den()) > most_digits)
        return std::nullopt;
    const std::optional<unsigned long> places = decimal_places(value);
    if (!places || *places > most_digits)
        return std::nullopt;
    // The whole part has at least as many digits as the numerator less those of the denominator.
    const std::size_t over = fewest_digits(value.get_num()), under = mpz_sizeinbase(value.get_den_mpz_t(), 10);
    if (over > under && over - under + *places > most_digits)
        return std::nullopt;
    std::optional<std::string> whole = exact_decimal_text(value);
    const auto digits = std::count_if(whole->begin(), whole->end(), [](char c) { return is_digit(c); });
    if (static_cast<std::size_t>(digits) > most_digits)
        return std::nullopt;
    return whole;
}

double nearest_double(const mpq_class& value)
{
    mpfr_t near;
    // 53 bits is the precision of a double, so the nearest rounding is done here; GMP's own
    // mpq_get_d would truncate.
    mpfr_init2(near, 53);
    mpfr_set_q(near, value.get_mpq_t(), MPFR_RNDN);
    const double result = mpfr_get_d(near, MPFR_RNDN);
    mpfr_clear(near);
    return result;
}

} // namespace orvik
