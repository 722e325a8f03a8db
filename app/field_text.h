#pragma once
#include <optional>
#include <string>

namespace orvik {

// A number's text as its reader takes it: whitespace around it gone (spaces, tabs, line ends, the
// no-break space), a "," written "." and the typographic minus (U+2212) written "-".
std::string plain_number_text(const std::string& text);

// The text a field keeps after a key release. Whitespace around the text goes first, a ","
// counts as "." and a typographic minus (U+2212) as "-"; then the text is empty when a "-"
// stands anywhere but first or when there is more than one "."; otherwise it is the text less
// every character that is not an ASCII digit, "." or "-".
std::string clean_field_text(const std::string& text);

// The value of a whole-text decimal number: an optional leading "-", then digits with at most
// one "." and at least one digit. Correctly rounded; a value beyond the largest double gives
// infinity and one below the smallest subnormal gives zero, each with the sign of the text.
// Nothing for any other text.
std::optional<double> number_of_text(const std::string& text);

// What the text of an optional field gives: an empty text is a value not given (an empty inner
// optional); any other text is its number, or nothing at all when it holds none.
std::optional<std::optional<double>> optional_value_of_text(const std::string& text);

} // namespace orvik
