#pragma once
#include <string_view>

#include "analysis/polynomial.h"

namespace orvik {

// Reads an expression in x in the linear notation and expands it into a polynomial:
// numbers ("3", "2.5", ".5", "5.", "1e+06", "1.23457e-05"; with neither point nor exponent an
// integer, otherwise a decimal number), the variable x, parentheses, "+" and "-" as operators and
// as signs (at the start, after an operator or "("), "*" for products and "**" for powers
// (right-associative and binding tighter than a sign, so "-x**2" is -(x**2)). A power needs an
// exponent that is a non-negative integer constant. Blanks between the parts are allowed.
//
// Throws std::invalid_argument when the text cannot be read, is not a polynomial, or exceeds the
// bounds of size_limits.h; the message names the 1-based position of the character concerned,
// as in "position 5 (counting from 1): unexpected '/'".
Polynomial parse_polynomial(std::string_view text);

} // namespace orvik
