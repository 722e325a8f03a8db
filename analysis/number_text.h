#pragma once
#include <string>

namespace orvik {

std::string two_decimal_text(double);     // "%.2f": -6.125 -> "-6.12"; -0.001 and -0.0 -> "0.00"
std::string general_text(double);         // "%g": 1234567 -> "1.23457e+06", -0.0 -> "-0"
std::string signed_general_text(double);  // "+" then the general form; only for values > 0

} // namespace orvik
