#pragma once
#include <string>
#include <string_view>

#include "analysis/natural_number.h"
#include "analysis/size_limits.h"

namespace orvik {

// An exact decimal value: sign, integer mantissa and power of ten. Always kept with the trailing
// zeros of the mantissa moved into the exponent, so equal values have equal representations.
// An operation whose result would exceed the bounds of size_limits.h throws SizeLimitExceeded.
class ExactDecimal {
public:
    ExactDecimal() = default;  // zero
    explicit ExactDecimal(std::uint32_t value);
    // The value digits * 10^exponent, digits being '0' to '9' only (a written number without its point).
    static ExactDecimal from_digits(std::string_view digits, long long exponent);

    bool is_zero() const { return mantissa_.is_zero(); }
    bool is_negative() const { return negative_; }
    const NaturalNumber& mantissa() const { return mantissa_; }
    int exponent() const { return exponent_; }
    ExactDecimal magnitude() const;

    friend ExactDecimal operator-(ExactDecimal);
    friend ExactDecimal operator+(const ExactDecimal&, const ExactDecimal&);
    friend ExactDecimal operator*(const ExactDecimal&, const ExactDecimal&);
    friend bool operator==(const ExactDecimal&, const ExactDecimal&) = default;

private:
    bool negative_ = false;
    NaturalNumber mantissa_;
    int exponent_ = 0;

    ExactDecimal(bool negative, NaturalNumber mantissa, long long exponent);
};

} // namespace orvik
