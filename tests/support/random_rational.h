#pragma once
#include <gmpxx.h>
#include <random>

namespace orvik::testing {

// A random rational n/d with |n| ≤ largest_numerator and 1 ≤ d ≤ largest_denominator, in lowest
// terms; never 0 when asked.
inline mpq_class random_rational(std::mt19937& random, int largest_numerator, int largest_denominator,
                                 bool nonzero = false)
{
    std::uniform_int_distribution<int> numerator(-largest_numerator, largest_numerator);
    std::uniform_int_distribution<int> denominator(1, largest_denominator);
    mpq_class value;
    do {
        value = mpq_class(numerator(random), denominator(random));
        value.canonicalize();
    } while (nonzero && value == 0);
    return value;
}

} // namespace orvik::testing
