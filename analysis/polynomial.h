#pragma once
#include <gmpxx.h>

#include <cstddef>
#include <vector>

#include "analysis/size_limits.h"

namespace orvik {

// A coefficient of the symbolic facility: an exact decimal fraction, its denominator a divisor of
// a power of ten, as every number is made from written decimals by sums and products. Integers and
// decimal numbers are kept apart, as the derivative text shows them differently ("2x" against
// "1.0x"): a result is an integer only when every number it came from is one. A zero result is the
// integer 0 (see polynomial.cpp).
struct Number {
    mpq_class value;
    bool is_decimal = false;

    friend bool operator==(const Number&, const Number&) = default;
};

// Throws SizeLimitExceeded when the value's numerator or denominator has more than max_number_bits bits.
void check_size_limit(const mpq_class& value);

Number operator-(Number);
// Both throw SizeLimitExceeded when the result is beyond max_number_bits.
Number operator+(const Number&, const Number&);
Number operator*(const Number&, const Number&);

// A polynomial in x: coefficients[k] belongs to x^k. No zero coefficient at the top, so the zero
// polynomial has no coefficients. A zero coefficient is no term at all and is always the integer 0.
struct Polynomial {
    std::vector<Number> coefficients;

    static Polynomial constant(const Number&);
    static Polynomial variable();  // x

    bool is_zero() const { return coefficients.empty(); }
    bool is_constant() const { return coefficients.size() <= 1; }
    std::size_t degree() const { return coefficients.empty() ? 0 : coefficients.size() - 1; }
    Number constant_term() const;  // integer 0 for the zero polynomial

    void drop_top_zeros();
    friend bool operator==(const Polynomial&, const Polynomial&) = default;
};

Polynomial operator-(Polynomial);
// Sums change only the coefficients that the right side has, so a long sum of short terms stays
// cheap however long the polynomial it builds up.
Polynomial& operator+=(Polynomial&, const Polynomial&);
Polynomial& operator-=(Polynomial&, const Polynomial&);
Polynomial operator+(Polynomial, const Polynomial&);
Polynomial operator-(Polynomial, const Polynomial&);
// Throws SizeLimitExceeded when the product's degree would exceed max_degree.
Polynomial operator*(const Polynomial&, const Polynomial&);

// Measures of the work an operation takes (limbs touched or multiplied), so that the work spent on
// one expression can be bounded.
std::size_t addition_work(const Polynomial&, const Polynomial&);
std::size_t multiplication_work(const Polynomial&, const Polynomial&);

} // namespace orvik
