#include "app/field_text.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <limits>

namespace orvik {

namespace {

bool is_digit(char c)
{
    return c >= '0' && c <= '9';
}

bool is_allowed(char c)
{
    return is_digit(c) || c == '.' || c == '-';
}

// "-" is ASCII and never part of a longer UTF-8 sequence, so looking from the second byte
// finds exactly the "-" signs after the first character.
bool has_minus_after_first(const std::string& text)
{
    return text.find('-', 1) != std::string::npos;
}

bool is_decimal_number(const std::string& text)
{
    const std::size_t start = (!text.empty() && text[0] == '-') ? 1 : 0;
    int digits = 0;
    int points = 0;
    for (std::size_t i = start; i < text.size(); ++i) {
        if (is_digit(text[i]))
            ++digits;
        else if (text[i] == '.')
            ++points;
        else
            return false;
    }
    return digits >= 1 && points <= 1;
}

// The reading gave no double: the value is beyond the largest finite one when its integer
// part is not zero, and below the smallest subnormal otherwise.
double out_of_range_value(const std::string& text)
{
    const bool negative = text[0] == '-';
    const std::size_t start = negative ? 1 : 0;
    const std::size_t point = std::min(text.find('.'), text.size());
    const bool integer_part_is_zero =
        std::all_of(text.begin() + start, text.begin() + point, [](char c) { return c == '0'; });
    const double magnitude = integer_part_is_zero ? 0.0 : std::numeric_limits<double>::infinity();
    return negative ? -magnitude : magnitude;
}

} // namespace

std::string clean_field_text(const std::string& text)
{
    const bool too_many_points = std::count(text.begin(), text.end(), '.') > 1;
    if (has_minus_after_first(text) || too_many_points)
        return {};
    std::string clean;
    std::copy_if(text.begin(), text.end(), std::back_inserter(clean), is_allowed);
    return clean;
}

std::optional<double> number_of_text(const std::string& text)
{
    if (!is_decimal_number(text))
        return std::nullopt;
    double value = 0;
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, value, std::chars_format::fixed);
    if (error == std::errc::result_out_of_range)
        return out_of_range_value(text);
    if (error != std::errc() || end != last)
        return std::nullopt;
    return value;
}

} // namespace orvik
