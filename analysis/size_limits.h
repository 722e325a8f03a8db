#pragma once
#include <cstddef>
#include <stdexcept>

namespace orvik {

// Bounds of the symbolic facility. The expressions of the title have three terms of degree at
// most two and coefficients of at most seven significant digits, the largest near 1.8e308 and the
// smallest near 4.9e-324: about 1100 bits each. These bounds are far above that and exist only so
// that hostile input cannot take unbounded time, memory or stack.
inline constexpr std::size_t max_number_bits = 32768;  // of a numerator, and of a denominator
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
