#include "app/printed_number.h"

#include "analysis/exact_number.h"
#include "app/field_text.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string_view>

namespace orvik {

namespace {

using Reading = PrintedNumber::Reading;

bool all_digits(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The parts of a number's text that decide its size.
struct NumberParts {
    std::string_view integer, fraction;  // the digits before and after the point
    long exponent = 0;                   // stops growing just beyond max_text_exponent
};

std::string_view without_sign(std::string_view text)
{
    if (!text.empty() && (text.front() == '+' || text.front() == '-'))
        text.remove_prefix(1);
    return text;
}

// A sign and at least one digit. Leading zeros may be any number, so the value is followed rather
// than the length of the text.
std::optional<long> exponent_of(std::string_view text)
{
    const bool negative = !text.empty() && text.front() == '-';
    text = without_sign(text);
    if (text.empty() || !all_digits(text))
        return std::nullopt;
    long exponent = 0;
    for (const char c : text)
        exponent = std::min(exponent * 10 + (c - '0'), max_text_exponent + 1);
    return negative ? -exponent : exponent;
}

std::optional<NumberParts> parts_of(std::string_view text)
{
    text = without_sign(text);
    const std::size_t e = text.find_first_of("eE");
    const std::string_view mantissa = text.substr(0, e);
    const std::size_t point = mantissa.find('.');
    NumberParts parts;
    parts.integer = mantissa.substr(0, point);
    parts.fraction = point == std::string_view::npos ? std::string_view() : mantissa.substr(point + 1);
    if (!all_digits(parts.integer) || !all_digits(parts.fraction) || parts.integer.size() + parts.fraction.size() == 0)
        return std::nullopt;
    if (e != std::string_view::npos) {
        const std::optional<long> exponent = exponent_of(text.substr(e + 1));
        if (!exponent)
            return std::nullopt;
        parts.exponent = *exponent;
    }
    return parts;
}

// A number no double holds is too large when its first non-zero digit stands before the point
// once the exponent has moved the point, and too small otherwise. (Zero is always held.)
Reading beyond_doubles(const NumberParts& parts)
{
    const std::size_t integer_zeros = std::min(parts.integer.find_first_not_of('0'), parts.integer.size());
    const std::size_t fraction_zeros = std::min(parts.fraction.find_first_not_of('0'), parts.fraction.size());
    const long first_digit_place = integer_zeros < parts.integer.size()
                                       ? static_cast<long>(parts.integer.size() - integer_zeros)
                                       : -static_cast<long>(fraction_zeros);
    return first_digit_place + parts.exponent > 0 ? Reading::too_large : Reading::too_small;
}

} // namespace

PrintedNumber read_printed_number(const std::string& written)
{
    const std::string plain = plain_number_text(written);
    const std::optional<NumberParts> parts = parts_of(plain);
    PrintedNumber number;
    // from_chars takes no "+" in front, and the value is the same without it.
    number.text = plain.starts_with('+') ? plain.substr(1) : plain;
    if (!parts) {
        number.reading = Reading::not_a_number;
        return number;
    }
    if (parts->exponent > max_text_exponent || parts->exponent < -max_text_exponent) {
        number.reading = Reading::exponent_too_large;
        return number;
    }
    const char* last = number.text.data() + number.text.size();
    const auto [end, error] = std::from_chars(number.text.data(), last, number.value);
    if (error == std::errc::result_out_of_range)
        number.reading = beyond_doubles(*parts);
    else if (error != std::errc() || end != last)
        number.reading = Reading::not_a_number;
    else
        number.reading = Reading::read;
    return number;
}

} // namespace orvik
