#include "analysis/polynomial.h"

#include <algorithm>
#include <string>

namespace orvik {

void check_size_limit(const mpq_class& value)
{
    if (mpz_sizeinbase(value.get_num_mpz_t(), 2) > max_number_bits ||
        mpz_sizeinbase(value.get_den_mpz_t(), 2) > max_number_bits)
        throw SizeLimitExceeded("number of more than " + std::to_string(max_number_bits) + " bits");
}

Number operator-(Number n)
{
    n.value = -n.value;
    return n;
}

// A zero is no term at all, whatever its kind: 0.5*x**2 must not turn the x term it leaves empty
// into a decimal one. So a zero has no kind of its own (it is the integer 0) and adding it changes
// nothing.
namespace {

Number kindless_if_zero(const Number& n)
{
    return sgn(n.value) == 0 ? Number{} : n;
}

// Holds a result to the bound on numbers, and takes the kind from a zero.
void settle_result(Number& result)
{
    check_size_limit(result.value);
    if (sgn(result.value) == 0)
        result.is_decimal = false;
}

} // namespace

Number operator+(const Number& x, const Number& y)
{
    if (sgn(x.value) == 0)
        return kindless_if_zero(y);
    if (sgn(y.value) == 0)
        return kindless_if_zero(x);
    Number sum{x.value + y.value, x.is_decimal || y.is_decimal};
    settle_result(sum);
    return sum;
}

Number operator*(const Number& x, const Number& y)
{
    Number product{x.value * y.value, x.is_decimal || y.is_decimal};
    settle_result(product);
    return product;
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
    p.coefficients = {Number{}, Number{1, false}};
    return p;
}

Number Polynomial::constant_term() const
{
    return coefficients.empty() ? Number{} : coefficients.front();
}

void Polynomial::drop_top_zeros()
{
    while (!coefficients.empty() && sgn(coefficients.back().value) == 0)
        coefficients.pop_back();
}

Polynomial operator-(Polynomial p)
{
    for (Number& n : p.coefficients)
        n.value = -n.value;
    return p;
}

Polynomial& operator+=(Polynomial& p, const Polynomial& q)
{
    if (p.coefficients.size() < q.coefficients.size())
        p.coefficients.resize(q.coefficients.size());
    for (std::size_t k = 0; k < q.coefficients.size(); ++k) {
        // Adding a zero changes nothing.
        if (sgn(q.coefficients[k].value) != 0)
            p.coefficients[k] = p.coefficients[k] + q.coefficients[k];
    }
    p.drop_top_zeros();
    return p;
}

Polynomial& operator-=(Polynomial& p, const Polynomial& q)
{
    return p += -q;
}

Polynomial operator+(Polynomial p, const Polynomial& q)
{
    p += q;
    return p;
}

Polynomial operator-(Polynomial p, const Polynomial& q)
{
    p -= q;
    return p;
}

namespace {

// The coefficients as integers over one common denominator, so that a product of polynomials is
// sums of integer products with a single reduction per coefficient at the end, not one per term.
struct OverCommonDenominator {
    std::vector<mpz_class> numerators;
    mpz_class denominator = 1;
};

OverCommonDenominator over_common_denominator(const Polynomial& p)
{
    OverCommonDenominator result;
    for (const Number& n : p.coefficients)
        mpz_lcm(result.denominator.get_mpz_t(), result.denominator.get_mpz_t(), n.value.get_den_mpz_t());
    result.numerators.reserve(p.coefficients.size());
    for (const Number& n : p.coefficients) {
        mpz_class& numerator = result.numerators.emplace_back(n.value.get_num());
        if (n.value.get_den() != result.denominator)
            numerator *= result.denominator / n.value.get_den();
    }
    return result;
}

// One coefficient of a product while its terms are summed: their numerators over the common
// denominator, and the kind that the sum of Numbers would have so far.
struct CoefficientSum {
    mpz_class numerator;
    bool is_decimal = false;

    void add_product(const mpz_class& x, const mpz_class& y, bool is_decimal_term)
    {
        mpz_addmul(numerator.get_mpz_t(), x.get_mpz_t(), y.get_mpz_t());
        is_decimal = sgn(numerator) != 0 && (is_decimal || is_decimal_term);
    }
};

// A constant factor multiplies each coefficient alone.
Polynomial scaled(const Polynomial& p, const Number& factor)
{
    Polynomial product;
    product.coefficients.reserve(p.coefficients.size());
    for (const Number& n : p.coefficients)
        product.coefficients.push_back(factor * n);
    product.drop_top_zeros();
    return product;
}

} // namespace

Polynomial operator*(const Polynomial& p, const Polynomial& q)
{
    Polynomial product;
    if (p.is_zero() || q.is_zero())
        return product;
    if (p.is_constant())
        return scaled(q, p.coefficients.front());
    if (q.is_constant())
        return scaled(p, q.coefficients.front());
    if (p.degree() + q.degree() > max_degree)
        throw SizeLimitExceeded("polynomial of degree above " + std::to_string(max_degree));
    const OverCommonDenominator x = over_common_denominator(p);
    const OverCommonDenominator y = over_common_denominator(q);
    std::vector<CoefficientSum> sums(p.coefficients.size() + q.coefficients.size() - 1);
    for (std::size_t i = 0; i < p.coefficients.size(); ++i) {
        for (std::size_t j = 0; j < q.coefficients.size(); ++j) {
            // A zero is no term, and passes on no kind.
            if (sgn(x.numerators[i]) != 0 && sgn(y.numerators[j]) != 0)
                sums[i + j].add_product(x.numerators[i], y.numerators[j],
                                        p.coefficients[i].is_decimal || q.coefficients[j].is_decimal);
        }
    }
    const mpz_class denominator = x.denominator * y.denominator;
    product.coefficients.reserve(sums.size());
    for (const CoefficientSum& sum : sums) {
        Number& coefficient = product.coefficients.emplace_back();
        coefficient.value = mpq_class(sum.numerator, denominator);
        coefficient.value.canonicalize();
        coefficient.is_decimal = sum.is_decimal;
        check_size_limit(coefficient.value);
    }
    product.drop_top_zeros();
    return product;
}

namespace {

// A zero still counts: its denominator is one limb.
std::size_t total_limbs(const Polynomial& p)
{
    std::size_t limbs = 0;
    for (const Number& n : p.coefficients)
        limbs += mpz_size(n.value.get_num_mpz_t()) + mpz_size(n.value.get_den_mpz_t());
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
