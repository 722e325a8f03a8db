#pragma once
#include <string>

#include "analysis/polynomial.h"

namespace orvik {

// A number as the facility prints it. An integer: its digits ("-12"). A decimal number of
// magnitude from 0.0001 up to below 10^15: fixed point with at least one digit after the point and
// no trailing zeros ("2469140.0", "0.666666"). Other decimal numbers, which only extreme
// coefficients produce, in exponent form with the same mantissa rule and a bare exponent
// ("2.0e-5", "1.5e15", "9.88132e-324"), so the text stays short and exact.
std::string print_number(const Number& n);

// A polynomial in the linear notation, "*" for every product and "**" for every power: the terms
// from the highest power down ("-2*x - 3", "4*x + 3", "x**2 - 1"), joined by " + " or " - ".
// When the highest term is negative and another is positive, the highest positive term is
// written first ("3 - 4*x") so that the text does not start with a minus sign. A coefficient of
// integer 1 is left out ("x"), a decimal 1.0 is kept ("1.0*x"). The zero polynomial is "0".
std::string print_polynomial(const Polynomial& p);

} // namespace orvik
