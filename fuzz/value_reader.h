#pragma once
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>

#include "analysis/coefficient_set.h"

namespace orvik::fuzz {

// Turns fuzz bytes into the nine values of the entry form. Each value starts with a control byte:
//   bit 7 set          the value is absent (only for the six optional values)
//   low bits 0         a value from a table of hard cases (zeros of both signs, +-1, infinities, NaN,
//                      the extremes of the double range), chosen by the next byte
//   low bits 1         a 16-bit integer from the next two bytes, divided by 1, 10, 100 or 1000
//                      (bits 2-3 of the control byte), as a student would type it
//   low bits 2 or 3    any double, from the next eight bytes
// Bytes past the end read as zero, so every input gives nine values.
class ValueReader {
public:
    ValueReader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    CoefficientSet coefficient_set()
    {
        CoefficientSet k;
        k.a = required();
        k.b = required();
        k.c = required();
        k.Xo1 = optional();
        k.Xo2 = optional();
        k.Xp1 = optional();
        k.Yp1 = optional();
        k.Xp2 = optional();
        k.Yp2 = optional();
        return k;
    }

    // One more choice after the values: the low bit of the next byte.
    bool flag() { return (byte() & 1) != 0; }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;

    std::uint8_t byte() { return at_ < size_ ? data_[at_++] : 0; }

    double required() { return value(byte()); }

    std::optional<double> optional()
    {
        const std::uint8_t control = byte();
        if (control & 0x80)
            return std::nullopt;
        return value(control);
    }

    double value(std::uint8_t control)
    {
        switch (control & 3) {
        case 0: return hard_case(byte());
        case 1: return typed_number(control);
        default: return any_double();
        }
    }

    static double hard_case(std::uint8_t index)
    {
        using limits = std::numeric_limits<double>;
        static constexpr std::array<double, 16> cases{
            0.0, -0.0, 1.0, -1.0, 2.0, -2.0, 0.5, 0.25,
            limits::infinity(), -limits::infinity(), limits::quiet_NaN(), limits::max(),
            -limits::max(), limits::min(), limits::denorm_min(), -limits::denorm_min()};
        return cases[index % cases.size()];
    }

    double typed_number(std::uint8_t control)
    {
        static constexpr std::array<double, 4> divisors{1, 10, 100, 1000};
        const std::uint16_t bits = static_cast<std::uint16_t>(byte() | (byte() << 8));
        return static_cast<std::int16_t>(bits) / divisors[(control >> 2) & 3];
    }

    double any_double()
    {
        std::uint64_t bits = 0;
        for (int i = 0; i < 8; ++i)
            bits |= static_cast<std::uint64_t>(byte()) << (8 * i);
        return std::bit_cast<double>(bits);
    }
};

} // namespace orvik::fuzz
