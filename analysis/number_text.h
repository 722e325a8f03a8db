#pragma once
#include <string>

namespace orvik {

// The exact value rounded to hundredths, a tie away from zero: -6.125 -> "-6.13", 0.125 -> "0.13"; the
// double nearest 2.675 lies below it -> "2.67"; -0.001 and -0.0 -> "0.00"; "inf", "-inf", "nan" as
// printf spells them.
std::string two_decimal_text(double);
std::string general_text(double);         // "%g": 1234567 -> "1.23457e+06", -0.0 -> "-0"
std::string signed_general_text(double);  // "+" then the general form; only for values > 0

} // namespace orvik
