#pragma once
#include <gmpxx.h>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace orvik {

// Beyond this power of ten a written number is refused: doubles end near 1e308, and an exponent
// of millions would make a rational of megabytes.
inline constexpr long max_text_exponent = 400;

// The exact value of a decimal as programs and people write it: an optional "-" or "+", digits
// with at most one "." and at least one digit, then optionally "e" or "E", a sign and digits
// ("12.5", "-0.49", "2.5e+3", "1E-05"). Nothing for any other text, or for an exponent beyond
// max_text_exponent either way.
std::optional<mpq_class> exact_of_text(std::string_view text);

// The value rounded to `decimals` places after the point, an exact tie away from zero (0.125 gives
// 0.13, -6.125 gives -6.13), written in fixed point. A value that rounds to zero is written without a sign ("0.00").
std::string rounded_text(const mpq_class& value, int decimals = 2);

// 10^exponent.
mpz_class power_of_ten(unsigned long exponent);

// The integer `scaled` divided by 10^decimals, in fixed point ("-0.75" for -75 and 2); zero has no
// sign.
std::string fixed_point_text(const mpz_class& scaled, int decimals);

// The value written out whole as a decimal ("123456.789", "-2000", "0.0001"), or nothing when it
// has no finite decimal expansion (1/3).
std::optional<std::string> exact_decimal_text(const mpq_class& value);

// The places after the point of the value written whole as a decimal, or nothing when it has no
// finite decimal expansion.
std::optional<unsigned long> decimal_places(const mpq_class& value);

// exact_decimal_text when that has at most `most_digits` digits, or nothing; the digits of a longer
// one are never written out, so a number of millions of digits costs no more than its reading.
std::optional<std::string> short_decimal_text(const mpq_class& value, std::size_t most_digits);

// The fewest digits |n| can have, from its size alone: exact or one short, and cheap however long n is.
std::size_t fewest_digits(const mpz_class& n);

// The double nearest to the value (ties to even): what the drawing uses.
double nearest_double(const mpq_class& value);

} // namespace orvik
