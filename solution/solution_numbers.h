#pragma once
// How the worked solution writes numbers: the values as they were typed, and the exact values it
// works out, before their decimals.
#include <gmpxx.h>

#include <cstddef>
#include <optional>
#include <string>

#include "analysis/surd.h"
#include "solution/written_formula.h"

namespace orvik::solution {

// A number with more digits than this (in its decimal, or in a numerator, denominator or the
// number under a root) is too long to read; the sheet then gives its decimal alone.
inline constexpr std::size_t longest_readable = 20;

// A typed value exactly: whole ("123456.789", "-0.49"), or as its digits times a power of ten when
// whole it would be too long ("1.5·10^300").
Formula typed(const mpq_class& value);
// The same as a factor or a term among others: "(-2)", "(1.5·10^300)".
Formula typed_operand(const mpq_class& value);
// The typed value on one line, for a heading.
std::string typed_text(const mpq_class& value);

// The exact value: an integer, a decimal when its expansion ends ("-6.125"), otherwise a fraction
// in lowest terms. With a square root, simplified: "2 + 2√3", "1.4 + √3", or over a common
// denominator when the root's coefficient is not whole or a part does not end as a decimal:
// "(14 + √35)/10", "√2/2". Nothing when too long to read.
std::optional<Formula> exact(const Surd& value);
// The same as a factor or a term among others: in parentheses when negative or made of two terms.
std::optional<Formula> exact_operand(const Surd& value);
// The exact value, or for a decimal too long to read whole, as it would be typed ("1·10^20").
std::optional<Formula> written_number(const Surd& value);
// The two values center ± half (half >= 0): "1 ± 2", "±2", "(−1 ± √13)/6".
std::optional<Formula> exact_pair(const mpq_class& center, const Surd& half);

// The formula is one stacked fraction, which needs no parentheses as a factor.
bool is_fraction(const Formula& formula);

// The exact form is itself a short decimal ("16", "-4.25", "-6.125", "0.000016", at most
// `short_exact_digits` significant digits): no rounded decimal follows it, which would only lose
// digits.
inline constexpr std::size_t short_exact_digits = 8;
bool is_short_exact(const Surd& value);

// Rounded to two places, the title's precision ("5.46"); a value that is not 0 but would round to
// 0.00 to two significant digits ("0.0000020", "-0.0031"), never finer than `smallest_place`
// places; beyond that "0.00".
inline constexpr int smallest_place = 12;
std::string decimal(const Surd& value);

} // namespace orvik::solution
