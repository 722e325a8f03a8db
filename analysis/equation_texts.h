#pragma once
#include <string>

namespace orvik {

// Pieces of the tangent equations in the title.

// "$+$1.00" for q > 0, "" for q = 0 (either sign), "-1.00" for q < 0.
std::string intercept_text(double q);

// The tangent at a given abscissa: "$y=$" slope "$x$" intercept, the slope always with two decimals.
std::string tangent_at_text(double m, double q);

// A tangent through a given point: like tangent_at_text, but a slope of exactly 1 or -1 is
// written as "$y=x$" or "$y=-x$".
std::string tangent_through_text(double m, double q);

} // namespace orvik
