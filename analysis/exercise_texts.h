#pragma once
// Numbers, points and equations written as a textbook's exercise writes them: fractions in lowest
// terms ("−3/2"), one surd simplified ("(1 − √5)/2"), the true minus sign "−" everywhere.
#include <gmpxx.h>

#include <string>

#include "analysis/surd.h"

namespace orvik {

inline constexpr const char* minus_sign = "\u2212";

std::string rational_text(const mpq_class& value); // "3", "−3/2"
std::string surd_text(const Surd& value);          // "2√3", "(1 − √5)/2", "−√2/2"

// "A(1; −4)".
std::string point_text(const std::string& name, const Surd& x, const Surd& y);

// "y = x² − 4x + 3", "y = −(1/2)x² + 2".
std::string parabola_text(const mpq_class& a, const mpq_class& b, const mpq_class& c);

// "y = 2x − 1", "y = −x", "y = 3", "y = (2 + √3)x − 2√3".
std::string line_text(const Surd& m, const Surd& q);

} // namespace orvik
