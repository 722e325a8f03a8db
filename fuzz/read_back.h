#pragma once
#include <string>

#include "analysis/polynomial.h"
#include "analysis/polynomial_parser.h"

namespace orvik::fuzz {

// The derivative text back in the linear notation: "^" becomes "**" again, and the "*" of a product
// goes back between a coefficient and x ("1.0x^2 - 3" becomes "1.0*x**2 - 3"). A coefficient
// always ends in a digit, so that is where a product sign was removed.
inline std::string linear_notation(const std::string& derivative)
{
    std::string text;
    for (const char c : derivative) {
        if (c == '^')
            text += "**";
        else if (c == 'x' && !text.empty() && text.back() >= '0' && text.back() <= '9')
            text += "*x";
        else
            text += c;
    }
    return text;
}

// The polynomial a derivative text stands for. Throws std::invalid_argument when it cannot be read.
inline Polynomial read_back(const std::string& derivative)
{
    return parse_polynomial(linear_notation(derivative));
}

} // namespace orvik::fuzz
