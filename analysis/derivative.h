#pragma once
#include <string>

namespace orvik::Orvik_der {

// Differentiates an expression in x written in the linear notation ("2*x**2++3*x+-5") and returns
// the derivative text shown in the title ("4x + 3"). Throws std::invalid_argument naming the position
// when the expression cannot be read or is not a polynomial in x.
std::string deriv(const std::string& expression);

// The last result of deriv ("" before the first call; a failed call leaves it as it was). Part of the
// unit's stated interface, and nothing in Orvik reads it: each window keeps the text its own call
// returned. Its life is proven by tests/analysis_derivative_state_test.cpp alone.
extern std::string dd_;

} // namespace orvik::Orvik_der
