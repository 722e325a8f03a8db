/*
 * Differentiates term by term from x^1 upwards, so the constant term drops out and a constant
 * gives the zero polynomial.
 */
#include "analysis/polynomial_derivative.h"

namespace orvik {

Polynomial differentiate(const Polynomial& p)
{
    Polynomial derivative;
    for (std::size_t k = 1; k < p.coefficients.size(); ++k) {
        const Number power{static_cast<unsigned long>(k), false};
        derivative.coefficients.push_back(power * p.coefficients[k]);
    }
    derivative.drop_top_zeros();
    return derivative;
}

} // namespace orvik
