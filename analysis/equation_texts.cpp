/*
 * Decides signs and special slopes on the exact numbers and rounds only the digits that get
 * written.
 */
#include "analysis/equation_texts.h"

namespace orvik {

std::string intercept_text(const Surd& q)
{
    const int sign = q.sign();
    if (sign == 0)
        return "";
    const std::string text = rounded_text(q);
    return text.front() == '-' ? text : "$+$" + text;
}

std::string tangent_at_text(const ExactLine& line)
{
    return "$y=$" + rounded_text(line.m) + "$x$" + intercept_text(line.q);
}

std::string tangent_through_text(const ExactLine& line)
{
    // The test is exact: a slope of 0.999 stays on the general path and prints as "1.00".
    if (line.m.is_rational() && line.m.p() == 1)
        return "$y=x$" + intercept_text(line.q);
    if (line.m.is_rational() && line.m.p() == -1)
        return "$y=-x$" + intercept_text(line.q);
    return tangent_at_text(line);
}

} // namespace orvik
