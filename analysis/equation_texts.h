#pragma once
#include <string>

#include "analysis/exact_analysis.h"

namespace orvik {

// Pieces of the tangent equations in the title.

// "$+$1.00" for q > 0, "" for q = 0, "-1.00" for q < 0; a negative q that rounds to zero is
// "$+$0.00", like a small positive one, since the title never writes "-0.00".
std::string intercept_text(const Surd& q);

// The tangent at a given abscissa: "$y=$" slope "$x$" intercept, the slope always with two decimals.
std::string tangent_at_text(const ExactLine& line);

// A tangent through a given point: like tangent_at_text, but a slope of exactly 1 or -1 is
// written as "$y=x$" or "$y=-x$".
std::string tangent_through_text(const ExactLine& line);

} // namespace orvik
