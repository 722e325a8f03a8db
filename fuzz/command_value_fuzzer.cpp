// Arbitrary bytes as a value of the command line (a=..., --x-range ...): either a number, whose double is
// the one nearest to the value meant and whose text the exact reading takes for that same value, or a
// refusal whose reason holds. Checked against a grammar written out here, the exact reading of the
// analysis, and the C library's strtod.
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <gmpxx.h>
#include <locale.h>
#include <optional>
#include <string>

#include "analysis/exact_number.h"
#include "app/printed_number.h"
#include "fuzz/check.h"

namespace orvik::fuzz {
namespace {

using Reading = PrintedNumber::Reading;

bool is_digit(char c)
{
    return c >= '0' && c <= '9';
}

// The bytes as a reader takes them, one symbol each: whitespace (ASCII or the no-break space) as a
// space, "," as ".", the typographic minus as "-"; every other byte as it is. Spaces at either end go.
std::string as_meant(const std::string& bytes)
{
    std::string symbols;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (bytes.compare(i, 2, "\xc2\xa0") == 0) {
            symbols += ' ';
            ++i;
        } else if (bytes.compare(i, 3, "\xe2\x88\x92") == 0) {
            symbols += '-';
            i += 2;
        } else if (c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r') {
            symbols += ' ';
        } else {
            symbols += c == ',' ? '.' : c;
        }
    }
    const std::size_t first = symbols.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    return symbols.substr(first, symbols.find_last_not_of(' ') + 1 - first);
}

// [+-] digits [. digits] [(e|E) [+-] digits], with at least one digit before the exponent.
bool is_printed_number(const std::string& t)
{
    std::size_t i = 0;
    const auto sign = [&] {
        if (i < t.size() && (t[i] == '+' || t[i] == '-'))
            ++i;
    };
    const auto digits = [&] {
        const std::size_t start = i;
        while (i < t.size() && is_digit(t[i]))
            ++i;
        return i - start;
    };
    sign();
    std::size_t mantissa_digits = digits();
    if (i < t.size() && t[i] == '.') {
        ++i;
        mantissa_digits += digits();
    }
    if (mantissa_digits == 0)
        return false;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        sign();
        if (digits() == 0)
            return false;
    }
    return i == t.size();
}

// Whether the written exponent of a number of that form is beyond the bound of the exact reading.
bool exponent_beyond_bound(const std::string& number)
{
    const std::size_t e = number.find_first_of("eE");
    if (e == std::string::npos)
        return false;
    std::string digits = number.substr(e + 1);
    if (digits[0] == '+' || digits[0] == '-')
        digits.erase(0, 1);
    digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size()));
    return digits.size() > 18 || std::stol("0" + digits) > max_text_exponent;
}

// strtod in the "C" locale: correctly rounded, +-inf beyond the largest double, +-0 below the smallest.
double c_library_value(const std::string& number)
{
    static const locale_t c_locale = newlocale(LC_ALL_MASK, "C", locale_t{});
    char* end = nullptr;
    const double value = strtod_l(number.c_str(), &end, c_locale);
    require(end == number.c_str() + number.size(), "strtod reads every number of the form", escaped(number));
    return value;
}

bool same_bits(double x, double y)
{
    return std::bit_cast<std::uint64_t>(x) == std::bit_cast<std::uint64_t>(y);
}

// No double is nearer to the exact value than `value`, and of two as near the one with an even
// last bit was taken. Worked out on rationals, apart from any conversion routine.
bool is_nearest(double value, const mpq_class& exact)
{
    const mpq_class distance = abs(exact - mpq_class(value));
    for (const double neighbour : {std::nextafter(value, INFINITY), std::nextafter(value, -INFINITY)}) {
        if (!std::isfinite(neighbour))
            continue;
        const int nearer = cmp(abs(exact - mpq_class(neighbour)), distance);
        if (nearer < 0 || (nearer == 0 && (std::bit_cast<std::uint64_t>(value) & 1) != 0))
            return false;
    }
    return true;
}

std::string describe(const std::string& bytes, const PrintedNumber& number)
{
    char value[64];
    std::snprintf(value, sizeof value, "%.17g", number.value);
    return "bytes " + escaped(bytes) + ": reading " + std::to_string(static_cast<int>(number.reading)) + ", value " +
           value + ", text " + escaped(number.text);
}

void check_read(const std::string& meant, const PrintedNumber& number, const std::string& detail)
{
    require(is_printed_number(meant) && !exponent_beyond_bound(meant), "only a number of the form is read", detail);
    const std::optional<mpq_class> exact = exact_of_text(meant);
    require(exact.has_value(), "the exact reading takes every number read", detail);
    require(exact_of_text(number.text) == exact, "the text passed on means the number given", detail);
    require(same_bits(number.value, c_library_value(meant)), "the value is strtod's, bit for bit", detail);
    require(std::isfinite(number.value) && (number.value != 0 || *exact == 0),
            "a number read is a finite double, zero only for zero", detail);
    require(is_nearest(number.value, *exact), "the value is the double nearest to the number", detail);
}

// What the C library makes of a number the reading found beyond the doubles.
void check_beyond_doubles(const std::string& meant, const PrintedNumber& number, const std::string& detail)
{
    require(is_printed_number(meant) && !exponent_beyond_bound(meant), "only a number of the form is out of range",
            detail);
    const double value = c_library_value(meant);
    if (number.reading == Reading::too_large) {
        require(std::isinf(value), "a number too large is one strtod makes infinite", detail);
    } else {
        const std::optional<mpq_class> exact = exact_of_text(meant);
        require(value == 0 && exact && *exact != 0, "a number too small is one not zero that strtod makes zero",
                detail);
    }
}

void check(const std::string& bytes)
{
    const PrintedNumber number = read_printed_number(bytes);
    const std::string meant = as_meant(bytes);
    const std::string detail = describe(bytes, number);
    switch (number.reading) {
    case Reading::read:
        check_read(meant, number, detail);
        return;
    case Reading::not_a_number:
        require(!is_printed_number(meant), "a number of the form is never refused as no number", detail);
        return;
    case Reading::exponent_too_large:
        require(is_printed_number(meant) && exponent_beyond_bound(meant) && !exact_of_text(meant),
                "an exponent is refused only beyond the bound, as the exact reading refuses it", detail);
        return;
    case Reading::too_large:
    case Reading::too_small:
        check_beyond_doubles(meant, number, detail);
        return;
    }
    fail("a reading is one of the five", detail);
}

} // namespace
} // namespace orvik::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    orvik::fuzz::check(std::string(reinterpret_cast<const char*>(data), size));
    return 0;
}
