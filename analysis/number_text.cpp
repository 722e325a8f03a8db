#include "analysis/number_text.h"

#include <charconv>
#include <cmath>

#include "analysis/exact_number.h"

namespace orvik {

namespace {

// std::to_chars with a precision writes exactly what printf writes in the "C" locale: the exact
// binary value rounded with ties to even, the sign of negative zero kept, "inf" and "nan" spelled
// out. Unlike printf it never takes the decimal point from the process locale, and QApplication
// adopts the user's locale (an Italian one writes "0,25").
std::string formatted(double value, std::chars_format format, int precision)
{
    // The longest result: "%.2f" of -1.8e308, 309 digits plus sign, point and two decimals.
    char buffer[400];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, format, precision);
    return std::string(buffer, result.ptr);
}

} // namespace

std::string two_decimal_text(double value)
{
    if (!std::isfinite(value))
        return formatted(value, std::chars_format::fixed, 2);
    // The double's exact binary value, rounded as taught: a tie (0.125, -6.125) away from zero.
    // rounded_text writes no "-0.00".
    return rounded_text(mpq_class(value));
}

std::string general_text(double value)
{
    return formatted(value, std::chars_format::general, 6);
}

std::string signed_general_text(double value)
{
    return "+" + general_text(value);
}

} // namespace orvik
