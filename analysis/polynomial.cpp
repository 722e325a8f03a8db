#include "analysis/polynomial.h"

#include <algorithm>
#include <string>

namespace orvik {

Number operator-(Number n)
{
    n.value = -n.value;
    return n;
}

// A zero is no term at all, whatever its kind: 0.5*x**2 must not turn the x term it leaves empty
// into a decimal one. So a zero has no kind of its own (it is the integer 0) and adding it changes
// nothing.
namespace {

Number kindless_if_zero(Number n)
{
    return n.value.is_zero() ? Number{} : n;
}

} // namespace

Number operator+(const Number& x, const Number& y)
{
    if (x.value.is_zero())
        return kindless_if_zero(y);
    if (y.value.is_zero())
        return kindless_if_zero(x);
    return kindless_if_zero({x.value + y.value, x.is_decimal || y.is_decimal});
}

Number operator*(const Number& x, const Number& y)
{
    return kindless_if_zero({x.value * y.value, x.is_decimal || y.is_decimal});
}

Polynomial Polynomial::constant(const Number& n)
{
    Polynomial p;
    p.coefficients.push_back(kindless_if_zero(n));
    p.drop_top_zeros();
    return p;
}

Polynomial Polynomial::variable()
{
    Polynomial p;
    p.coefficients = {Number{}, Number{ExactDecimal(1), false}};
    return p;
}

Number Polynomial::constant_term() const
{
    return coefficients.empty() ? Number{} : coefficients.front();
}

void Polynomial::drop_top_zeros()
{
    while (!coefficients.empty() && coefficients.back().value.is_zero())
        coefficients.pop_back();
}

Polynomial operator-(Polynomial p)
{
    for (Number& n : p.coefficients)
        n = -n;
    return p;
}

Polynomial operator+(const Polynomial& p, const Polynomial& q)
{
    Polynomial sum;
    sum.coefficients.resize(std::max(p.coefficients.size(), q.coefficients.size()));
    for (std::size_t k = 0; k < sum.coefficients.size(); ++k) {
        if (k < p.coefficients.size())
            sum.coefficients[k] = sum.coefficients[k] + p.coefficients[k];
        if (k < q.coefficients.size())
            sum.coefficients[k] = sum.coefficients[k] + q.coefficients[k];
    }
    sum.drop_top_zeros();
    return sum;
}

Polynomial operator-(const Polynomial& p, const Polynomial& q)
{
    return p + (-q);
}

Polynomial operator*(const Polynomial& p, const Polynomial& q)
{
    Polynomial product;
    if (p.is_zero() || q.is_zero())
        return product;
    if (p.degree() + q.degree() > max_degree)
        throw SizeLimitExceeded("polynomial of degree above " + std::to_string(max_degree));
    product.coefficients.resize(p.coefficients.size() + q.coefficients.size() - 1);
    for (std::size_t i = 0; i < p.coefficients.size(); ++i) {
        for (std::size_t j = 0; j < q.coefficients.size(); ++j)
            product.coefficients[i + j] = product.coefficients[i + j] + p.coefficients[i] * q.coefficients[j];
    }
    product.drop_top_zeros();
    return product;
}

namespace {

std::size_t total_limbs(const Polynomial& p)
{
    std::size_t limbs = 0;
    for (const Number& n : p.coefficients)
        limbs += std::max<std::size_t>(1, n.value.mantissa().limb_count());
    return limbs;
}

} // namespace

std::size_t addition_work(const Polynomial& p, const Polynomial& q)
{
    return total_limbs(p) + total_limbs(q);
}

std::size_t multiplication_work(const Polynomial& p, const Polynomial& q)
{
    return total_limbs(p) * total_limbs(q);
}

} // namespace orvik
