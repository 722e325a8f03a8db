// Arbitrary bytes as the text of an entry field: the cleaning of a key release, then the reading
// of a number, compared with the C library's own conversion.
#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <locale.h>
#include <optional>
#include <string>

#include "app/field_text.h"
#include "fuzz/check.h"

namespace orvik::fuzz {
namespace {

bool is_digit(char c)
{
    return c >= '0' && c <= '9';
}

// An optional leading "-", then digits with at most one ".": what a field holds after a key release.
bool is_clean_form(const std::string& text)
{
    const std::size_t start = (!text.empty() && text[0] == '-') ? 1 : 0;
    const auto body = text.begin() + static_cast<std::ptrdiff_t>(start);
    const bool only_digits_and_points = std::all_of(body, text.end(), [](char c) { return is_digit(c) || c == '.'; });
    return only_digits_and_points && std::count(body, text.end(), '.') <= 1;
}

bool starts_with_at(const std::string& text, std::size_t i, const std::string& part)
{
    return text.size() >= i + part.size() && text.substr(i, part.size()) == part;
}

// Whitespace around the text goes: ASCII spaces, tabs and line ends, and the no-break space.
std::string without_surrounding_whitespace(std::string text)
{
    const std::string ascii = " \t\n\r\v\f";
    const std::string no_break = "\xc2\xa0";
    for (bool changed = true; changed && !text.empty();) {
        changed = false;
        if (ascii.find(text.front()) != std::string::npos) {
            text.erase(0, 1);
            changed = true;
        } else if (starts_with_at(text, 0, no_break)) {
            text.erase(0, 2);
            changed = true;
        } else if (ascii.find(text.back()) != std::string::npos) {
            text.pop_back();
            changed = true;
        } else if (text.size() >= 2 && starts_with_at(text, text.size() - 2, no_break)) {
            text.erase(text.size() - 2);
            changed = true;
        }
    }
    return text;
}

// "," reads as "." and the typographic minus U+2212 as "-".
std::string with_plain_signs(const std::string& text)
{
    std::string plain;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (starts_with_at(text, i, "\xe2\x88\x92")) {
            plain += '-';
            i += 2;
        } else {
            plain += text[i] == ',' ? '.' : text[i];
        }
    }
    return plain;
}

// The cleaning as the form describes it, written out independently of the program's version.
std::string expected_cleaning(const std::string& typed)
{
    const std::string text = with_plain_signs(without_surrounding_whitespace(typed));
    if (text.find('-', 1) != std::string::npos || std::count(text.begin(), text.end(), '.') > 1)
        return "";
    std::string kept;
    for (const char c : text) {
        if (is_digit(c) || c == '.' || c == '-')
            kept += c;
    }
    return kept;
}

bool is_decimal_number(const std::string& text)
{
    return is_clean_form(text) && std::any_of(text.begin(), text.end(), is_digit);
}

bool is_one_of_the_non_numbers(const std::string& text)
{
    return text == "-" || text == "." || text == "-.";
}

// strtod in the "C" locale: correctly rounded, +-inf on overflow, +-0 on underflow, sign kept.
// Returns nothing unless the whole text was read.
std::optional<double> c_library_value(const std::string& text)
{
    static const locale_t c_locale = newlocale(LC_ALL_MASK, "C", locale_t{});
    char* end = nullptr;
    const double value = strtod_l(text.c_str(), &end, c_locale);
    if (text.empty() || end != text.c_str() + text.size())
        return std::nullopt;
    return value;
}

bool same_bits(double x, double y)
{
    return std::bit_cast<std::uint64_t>(x) == std::bit_cast<std::uint64_t>(y);
}

std::string describe(const std::string& text, const std::optional<double>& read, const std::optional<double>& expected)
{
    auto value = [](const std::optional<double>& v) {
        if (!v)
            return std::string("nothing");
        char buffer[64];
        std::snprintf(buffer, sizeof buffer, "%.17g (bits %016llx)", *v,
                      static_cast<unsigned long long>(std::bit_cast<std::uint64_t>(*v)));
        return std::string(buffer);
    };
    return "text " + escaped(text) + ": read " + value(read) + ", C library " + value(expected);
}

void check_cleaning(const std::string& text, const std::string& clean)
{
    const std::string detail = "text " + escaped(text) + " cleaned to " + escaped(clean);
    require(is_clean_form(clean), "a cleaned text has the clean form", detail);
    require(clean == expected_cleaning(text), "cleaning empties or filters as the form says", detail);
    require(clean_field_text(clean) == clean, "cleaning a clean text changes nothing", detail);
}

// What a clean text reads as. The empty text never reaches the reading: the form fills a, b and c
// with "0" and takes the others as absent before reading, so the reading itself refuses it.
void check_reading_of_clean(const std::string& clean)
{
    const std::optional<double> read = number_of_text(clean);
    if (clean.empty() || is_one_of_the_non_numbers(clean)) {
        require(!read, "the empty text and \"-\", \".\", \"-.\" are not numbers", describe(clean, read, {}));
        return;
    }
    const std::optional<double> expected = c_library_value(clean);
    require(expected.has_value(), "the C library reads every clean number", describe(clean, read, expected));
    require(read && same_bits(*read, *expected), "a clean number reads correctly rounded", describe(clean, read, expected));
}

// A text that reached the field without a key release (a paste with the mouse) is read unfiltered:
// a decimal number must read as the C library reads it, anything else may only fail or agree.
void check_reading_of_raw(const std::string& text)
{
    const std::optional<double> read = number_of_text(text);
    const std::optional<double> expected = c_library_value(text);
    if (is_decimal_number(text)) {
        require(read && expected && same_bits(*read, *expected), "a decimal number reads correctly rounded",
                describe(text, read, expected));
        return;
    }
    require(!read || (expected && same_bits(*read, *expected)), "any other text fails or reads as the C library reads it",
            describe(text, read, expected));
}

} // namespace
} // namespace orvik::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace orvik;
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::string clean = clean_field_text(text);
    fuzz::check_cleaning(text, clean);
    fuzz::check_reading_of_clean(clean);
    fuzz::check_reading_of_raw(text);
    return 0;
}
