/*
 * Keeps decimals exact by working on integer mantissas with a power of ten. Nonzero results pass
 * through the private constructor, which normalises them and enforces the bounds. The operators
 * also check digit counts beforehand, so an oversized result is refused before its mantissa is
 * built.
 */
#include "analysis/exact_decimal.h"

#include <algorithm>

namespace orvik {

namespace {

void check_digit_count(std::size_t digits)
{
    if (digits > max_significant_digits)
        throw SizeLimitExceeded("number with more than " + std::to_string(max_significant_digits) +
                             " significant digits");
}

} // namespace

ExactDecimal::ExactDecimal(bool negative, NaturalNumber mantissa, long long exponent)
    : mantissa_(std::move(mantissa))
{
    // Zero keeps the default sign and exponent, so there is one zero and the defaulted equality
    // holds.
    if (mantissa_.is_zero())
        return;
    // Stripping comes before both checks, because only the normalised digits and exponent count
    // against the bounds.
    exponent += mantissa_.strip_trailing_zeros();
    check_digit_count(mantissa_.digit_count());
    if (exponent > max_decimal_exponent || exponent < -max_decimal_exponent)
        throw SizeLimitExceeded("number out of range (power of ten beyond +/-" +
                                std::to_string(max_decimal_exponent) + ")");
    negative_ = negative;
    exponent_ = static_cast<int>(exponent);
}

ExactDecimal::ExactDecimal(std::uint32_t value) : ExactDecimal(false, NaturalNumber(value), 0)
{
}

ExactDecimal ExactDecimal::from_digits(std::string_view digits, long long exponent)
{
    // Leading zeros carry nothing, trailing ones only shift the exponent: neither counts towards
    // the bound on significant digits.
    const std::size_t first = std::min(digits.find_first_not_of('0'), digits.size());
    digits.remove_prefix(first);
    const std::size_t last = digits.find_last_not_of('0');
    if (last == std::string_view::npos)
        return ExactDecimal();
    // "0120" with exponent 0 has become "120" by now; its one trailing zero makes the exponent 1
    // and leaves "12".
    exponent += static_cast<long long>(digits.size() - 1 - last);
    digits = digits.substr(0, last + 1);
    check_digit_count(digits.size());
    return ExactDecimal(false, NaturalNumber::from_digits(digits), exponent);
}

ExactDecimal ExactDecimal::magnitude() const
{
    ExactDecimal m = *this;
    m.negative_ = false;
    return m;
}

ExactDecimal operator-(ExactDecimal x)
{
    // Negating zero must not set the sign, or it would compare unequal to plain zero.
    if (!x.is_zero())
        x.negative_ = !x.negative_;
    return x;
}

ExactDecimal operator+(const ExactDecimal& x, const ExactDecimal& y)
{
    if (x.is_zero())
        return y;
    if (y.is_zero())
        return x;
    // Bring both mantissas to the smaller exponent; refuse first when that alone would be too long.
    const int low = std::min(x.exponent_, y.exponent_);
    const unsigned x_shift = static_cast<unsigned>(x.exponent_ - low);
    const unsigned y_shift = static_cast<unsigned>(y.exponent_ - low);
    // The check allows one digit over the bound, since a subtraction can lose one (100 − 1 = 99);
    // the constructor then applies the exact bound.
    check_digit_count(std::max(x.mantissa_.digit_count() + x_shift, y.mantissa_.digit_count() + y_shift) - 1);
    const NaturalNumber xm = x.mantissa_.times_power_of_ten(x_shift);
    const NaturalNumber ym = y.mantissa_.times_power_of_ten(y_shift);
    if (x.negative_ == y.negative_)
        return ExactDecimal(x.negative_, xm + ym, low);
    // The smaller mantissa is taken from the larger, whose sign the result gets. Equal ones give
    // zero, and the constructor drops the sign.
    if (compare(xm, ym) >= 0)
        return ExactDecimal(x.negative_, xm - ym, low);
    return ExactDecimal(y.negative_, ym - xm, low);
}

ExactDecimal operator*(const ExactDecimal& x, const ExactDecimal& y)
{
    if (x.is_zero() || y.is_zero())
        return ExactDecimal();
    // A product of m and n digits has at least m + n − 1 digits before trailing zeros are
    // stripped.
    check_digit_count(x.mantissa_.digit_count() + y.mantissa_.digit_count() - 1);
    return ExactDecimal(x.negative_ != y.negative_, x.mantissa_ * y.mantissa_,
                        static_cast<long long>(x.exponent_) + y.exponent_);
}

} // namespace orvik
