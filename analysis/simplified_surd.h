#pragma once
#include <gmpxx.h>

#include <cstddef>
#include <optional>

#include "analysis/surd.h"

namespace orvik {

// A number p + c·√n written the way a student simplifies it: n a whole number without square
// factors, so √12 becomes 2√3 and √(7/20) becomes √35/10.
struct SimplifiedSurd {
    mpq_class p;
    mpq_class c; // 0 for a rational
    mpz_class n; // 1 for a rational
};

// With r = N/D, √r = √(N·D)/D, and N·D = k²·n. Nothing when N·D has more than `max_digits` digits:
// trial division finds the square factors of numbers of some twenty digits quickly, not beyond.
std::optional<SimplifiedSurd> simplified(const Surd& value, std::size_t max_digits);

// n = k²·m with m free of square factors: {k, m}. For n > 0.
struct SquareSplit {
    mpz_class k, m;
};
SquareSplit split_square(mpz_class n);

} // namespace orvik
