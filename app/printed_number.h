#pragma once
#include <string>

namespace orvik {

// A number as programs print it and scripts pass it on: an optional sign, decimal digits with at
// most one point and at least one digit, then optionally "e" or "E", a sign and digits ("2e3",
// "2.5E+3", "1e-05", "-0.49", ".5"). Whitespace around it, "," as the point and the typographic
// minus (U+2212) are read as in an entry field.
struct PrintedNumber {
    enum class Reading {
        read,
        not_a_number,        // a character outside that form, or no digit
        exponent_too_large,  // beyond max_text_exponent either way, which the exact reading refuses
        too_large,           // beyond the largest finite double
        too_small,           // not zero, yet nearer to zero than half the smallest subnormal
    };
    Reading reading = Reading::not_a_number;
    double value = 0;  // the double nearest to the text, ties to even; the sign of zero is kept
    // The text with "." for ",", "-" for U+2212, no "+" in front and no whitespace around: what
    // exact_of_text reads, to the same value as the text given.
    std::string text;
};

PrintedNumber read_printed_number(const std::string& text);

} // namespace orvik
