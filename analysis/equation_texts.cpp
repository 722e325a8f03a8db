#include "analysis/equation_texts.h"

#include "analysis/number_text.h"

namespace orvik {

std::string intercept_text(double q)
{
    if (q > 0)
        return "$+$" + two_decimal_text(q);
    if (q == 0)
        return "";
    return two_decimal_text(q);
}

std::string tangent_at_text(double m, double q)
{
    return "$y=$" + two_decimal_text(m) + "$x$" + intercept_text(q);
}

std::string tangent_through_text(double m, double q)
{
    if (m == 1)
        return "$y=x$" + intercept_text(q);
    if (m == -1)
        return "$y=-x$" + intercept_text(q);
    return tangent_at_text(m, q);
}

} // namespace orvik
