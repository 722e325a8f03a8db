#pragma once
#include <cstddef>
#include <stdexcept>

namespace orvik {

// Bounds of the symbolic facility. The expressions of the title have three terms of degree at
// most two, coefficients of at most seven significant digits and powers of ten near 300; these
// bounds are far above that and exist only so that hostile input cannot take unbounded time,
// memory or stack.
inline constexpr std::size_t max_significant_digits = 1000;
inline constexpr int max_decimal_exponent = 10000;  // of the mantissa's power of ten, either sign
inline constexpr std::size_t max_degree = 1000;
inline constexpr unsigned max_power_exponent = 10000;
inline constexpr int max_nesting = 100;              // parentheses and powers inside powers
inline constexpr std::size_t max_work = 20'000'000;  // limbs added or multiplied per expression

// Thrown when a result would exceed one of the bounds above.
class SizeLimitExceeded : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace orvik
