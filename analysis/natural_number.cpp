/*
 * Implements unsigned integers of any length as a vector of base 10^9 limbs, lowest limb first,
 * with zero as the empty vector. Comparison, zero tests and digit counts rely on the top limb
 * being non-zero, so operations that can leave zero limbs at the top finish with trim(). Because a
 * limb holds exactly nine decimal digits, parsing and printing work limb by limb, and scaling by a
 * power of ten is mostly a shift by whole limbs.
 */
#include "analysis/natural_number.h"

#include <algorithm>
#include <stdexcept>

namespace orvik {

NaturalNumber::NaturalNumber(std::uint32_t value)
{
    while (value != 0) {
        limbs_.push_back(value % base);
        value /= base;
    }
}

NaturalNumber NaturalNumber::from_digits(std::string_view digits)
{
    NaturalNumber n;
    // Nine digits per limb, taken from the least significant end.
    std::size_t end = digits.size();
    while (end > 0) {
        // "1234567890123" gives the limb 567890123 first, then 1234 from the four digits left
        // over.
        const std::size_t begin = end >= 9 ? end - 9 : 0;
        std::uint32_t limb = 0;
        for (std::size_t i = begin; i < end; ++i) {
            if (digits[i] < '0' || digits[i] > '9')
                throw std::invalid_argument("not a decimal digit");
            limb = limb * 10 + static_cast<std::uint32_t>(digits[i] - '0');
        }
        n.limbs_.push_back(limb);
        end = begin;
    }
    // Leading zeros in the text can fill whole top limbs; an empty text leaves no limbs and reads
    // as zero.
    n.trim();
    return n;
}

void NaturalNumber::trim()
{
    while (!limbs_.empty() && limbs_.back() == 0)
        limbs_.pop_back();
}

std::size_t NaturalNumber::digit_count() const
{
    if (limbs_.empty())
        return 0;
    std::size_t top_digits = 0;
    for (std::uint32_t top = limbs_.back(); top != 0; top /= 10)
        ++top_digits;
    // Limbs below the top count nine digits each, their leading zeros included: limbs {5, 12} are
    // 12000000005, 9 + 2 = 11 digits.
    return (limbs_.size() - 1) * 9 + top_digits;
}

std::string NaturalNumber::digits() const
{
    if (limbs_.empty())
        return "0";
    std::string text = std::to_string(limbs_.back());
    for (std::size_t i = limbs_.size() - 1; i-- > 0;) {
        const std::string limb = std::to_string(limbs_[i]);
        // to_string drops a limb's leading zeros, which are real digits below the top limb: {5,
        // 12} needs eight zeros before the 5.
        text.append(9 - limb.size(), '0');
        text += limb;
    }
    return text;
}

int NaturalNumber::strip_trailing_zeros()
{
    if (limbs_.empty())
        return 0;
    int removed = 0;
    // Whole zero limbs first, then single digits.
    std::size_t zero_limbs = 0;
    // The scan needs no bound, since the top limb of a non-zero number is not 0.
    while (limbs_[zero_limbs] == 0)
        ++zero_limbs;
    limbs_.erase(limbs_.begin(), limbs_.begin() + static_cast<std::ptrdiff_t>(zero_limbs));
    removed += static_cast<int>(zero_limbs) * 9;
    while (limbs_.front() % 10 == 0) {
        std::uint64_t carry = 0;
        for (std::size_t i = limbs_.size(); i-- > 0;) {
            // Short division by 10 from the top. The remainder is at most 9, so this stays below
            // 10^10, which needs 64 bits. For {500000000, 1} the top becomes 0 with remainder 1,
            // and the low limb 150000000.
            const std::uint64_t current = carry * base + limbs_[i];
            limbs_[i] = static_cast<std::uint32_t>(current / 10);
            carry = current % 10;
        }
        trim();
        ++removed;
    }
    return removed;
}

NaturalNumber operator+(const NaturalNumber& x, const NaturalNumber& y)
{
    NaturalNumber sum;
    const std::size_t n = std::max(x.limbs_.size(), y.limbs_.size());
    sum.limbs_.reserve(n + 1);
    std::uint32_t carry = 0;
    for (std::size_t i = 0; i < n; ++i) {
        // Two limbs and a carry reach at most 1999999999, which fits 32 bits.
        std::uint32_t limb = carry;
        if (i < x.limbs_.size())
            limb += x.limbs_[i];
        if (i < y.limbs_.size())
            limb += y.limbs_[i];
        carry = limb >= NaturalNumber::base ? 1 : 0;
        sum.limbs_.push_back(limb - carry * NaturalNumber::base);
    }
    if (carry != 0)
        sum.limbs_.push_back(carry);
    return sum;
}

NaturalNumber operator-(const NaturalNumber& x, const NaturalNumber& y)
{
    if (compare(x, y) < 0)
        throw std::logic_error("natural number subtraction below zero");
    NaturalNumber difference = x;
    std::uint32_t borrow = 0;
    for (std::size_t i = 0; i < difference.limbs_.size(); ++i) {
        const std::uint32_t subtrahend = (i < y.limbs_.size() ? y.limbs_[i] : 0) + borrow;
        if (difference.limbs_[i] >= subtrahend) {
            difference.limbs_[i] -= subtrahend;
            borrow = 0;
        } else {
            // The base is added before subtracting, so the unsigned value cannot wrap. In
            // 1000000000 - 1 the low limb becomes 999999999 and the borrow empties the top limb,
            // which trim() removes.
            difference.limbs_[i] = difference.limbs_[i] + NaturalNumber::base - subtrahend;
            borrow = 1;
        }
    }
    difference.trim();
    return difference;
}

NaturalNumber operator*(const NaturalNumber& x, const NaturalNumber& y)
{
    NaturalNumber product;
    if (x.is_zero() || y.is_zero())
        return product;
    std::vector<std::uint64_t> columns(x.limbs_.size() + y.limbs_.size(), 0);
    for (std::size_t i = 0; i < x.limbs_.size(); ++i) {
        std::uint64_t carry = 0;
        for (std::size_t j = 0; j < y.limbs_.size(); ++j) {
            // At most (10^9 - 1)^2 + 2 * (10^9 - 1) = 10^18 - 1, so the sum fits 64 bits.
            const std::uint64_t current =
                columns[i + j] + static_cast<std::uint64_t>(x.limbs_[i]) * y.limbs_[j] + carry;
            columns[i + j] = current % NaturalNumber::base;
            carry = current / NaturalNumber::base;
        }
        // Earlier rows end one column lower, so this column is still 0 and stays below the base.
        columns[i + y.limbs_.size()] += carry;
    }
    product.limbs_.assign(columns.begin(), columns.end());
    product.trim();
    return product;
}

int compare(const NaturalNumber& x, const NaturalNumber& y)
{
    // With no zero limbs at the top, more limbs means a larger number.
    if (x.limbs_.size() != y.limbs_.size())
        return x.limbs_.size() < y.limbs_.size() ? -1 : 1;
    for (std::size_t i = x.limbs_.size(); i-- > 0;) {
        if (x.limbs_[i] != y.limbs_[i])
            return x.limbs_[i] < y.limbs_[i] ? -1 : 1;
    }
    return 0;
}

NaturalNumber NaturalNumber::times_small(std::uint32_t factor) const
{
    NaturalNumber product;
    product.limbs_.reserve(limbs_.size() + 1);
    std::uint64_t carry = 0;
    for (const std::uint32_t limb : limbs_) {
        const std::uint64_t current = static_cast<std::uint64_t>(limb) * factor + carry;
        product.limbs_.push_back(static_cast<std::uint32_t>(current % base));
        carry = current / base;
    }
    if (carry != 0)
        product.limbs_.push_back(static_cast<std::uint32_t>(carry));
    product.trim();
    return product;
}

NaturalNumber NaturalNumber::times_power_of_ten(unsigned exponent) const
{
    if (is_zero())
        return *this;
    NaturalNumber shifted;
    // An exponent of 20 gives two zero limbs and a remaining factor of 100; that factor is at most
    // 10^8, within what times_small() accepts.
    shifted.limbs_.assign(exponent / 9, 0);
    shifted.limbs_.insert(shifted.limbs_.end(), limbs_.begin(), limbs_.end());
    std::uint32_t rest = 1;
    for (unsigned i = 0; i < exponent % 9; ++i)
        rest *= 10;
    return shifted.times_small(rest);
}

} // namespace orvik
