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

// Spaces, tabs and line ends, and the no-break space that word processors put around numbers.
std::size_t whitespace_length_at(const std::string& text, std::size_t i)
{
    static const std::string ascii = " \t\n\r\v\f";
    if (ascii.find(text[i]) != std::string::npos)
        return 1;
    if (text.compare(i, 2, "\xc2\xa0") == 0)
        return 2;
    return 0;
}

std::size_t whitespace_length_before(const std::string& text, std::size_t end)
{
    if (end >= 1 && whitespace_length_at(text, end - 1) == 1)
        return 1;
    if (end >= 2 && text.compare(end - 2, 2, "\xc2\xa0") == 0)
        return 2;
    return 0;
}

std::string trimmed(const std::string& text)
{
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end) {
        const std::size_t n = whitespace_length_at(text, begin);
        if (n == 0)
            break;
        begin += n;
    }
    while (end > begin) {
        const std::size_t n = whitespace_length_before(text, end);
        if (n == 0)
            break;
        end -= n;
    }
    return text.substr(begin, end - begin);
}

// A decimal comma is a decimal point, and the typographic minus sign (U+2212) is a minus.
std::string with_plain_signs(const std::string& text)
{
    static const std::string minus_sign = "\xe2\x88\x92";
    std::string plain;
    plain.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == ',') {
            plain += '.';
        } else if (text.compare(i, minus_sign.size(), minus_sign) == 0) {
            plain += '-';
            i += minus_sign.size() - 1;
        } else {
            plain += text[i];
        }
    }
    return plain;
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

std::string plain_number_text(const std::string& text)
{
    return with_plain_signs(trimmed(text));
}

std::string clean_field_text(const std::string& typed)
{
    const std::string text = plain_number_text(typed);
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

std::optional<std::optional<double>> optional_value_of_text(const std::string& text)
{
    if (text.empty())
        return std::optional<double>();
    const std::optional<double> value = number_of_text(text);
    if (!value)
        return std::nullopt;
    return value;
}

} // namespace orvik
