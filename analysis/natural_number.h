#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace orvik {

// A non-negative integer of any size, enough for the exact decimal numbers of the derivative.
// Stored in base 10^9 so that the decimal digits come out without division.
class NaturalNumber {
public:
    NaturalNumber() = default;
    explicit NaturalNumber(std::uint32_t value);
    static NaturalNumber from_digits(std::string_view digits);  // only '0'..'9'

    bool is_zero() const { return limbs_.empty(); }
    std::size_t digit_count() const;  // 0 for zero
    std::size_t limb_count() const { return limbs_.size(); }
    std::string digits() const;       // "0" for zero

    // Divides by 10 while the last digit is 0; returns how many zeros were removed.
    int strip_trailing_zeros();

    friend NaturalNumber operator+(const NaturalNumber&, const NaturalNumber&);
    friend NaturalNumber operator-(const NaturalNumber&, const NaturalNumber&);  // needs left >= right
    friend NaturalNumber operator*(const NaturalNumber&, const NaturalNumber&);
    friend int compare(const NaturalNumber&, const NaturalNumber&);  // -1, 0, 1
    friend bool operator==(const NaturalNumber&, const NaturalNumber&) = default;

    NaturalNumber times_power_of_ten(unsigned exponent) const;

private:
    static constexpr std::uint32_t base = 1'000'000'000;
    std::vector<std::uint32_t> limbs_;  // least significant first, no zero limb at the top

    void trim();
    NaturalNumber times_small(std::uint32_t factor) const;  // factor < base
};

} // namespace orvik
