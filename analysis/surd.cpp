#include "analysis/surd.h"

#include "analysis/exact_number.h"

#include <mpfr.h>

namespace orvik {

namespace {

// Precision of the estimates that exact comparisons then confirm; far beyond what a double needs.
constexpr mpfr_prec_t estimate_bits = 256;

// The value into `out`, to nearest at out's precision.
void estimate(mpfr_t out, const Surd& value)
{
    mpfr_t part;
    mpfr_init2(part, mpfr_get_prec(out));
    mpfr_set_q(part, value.r().get_mpq_t(), MPFR_RNDN);
    mpfr_sqrt(part, part, MPFR_RNDN);
    mpfr_mul_q(part, part, value.q().get_mpq_t(), MPFR_RNDN);
    mpfr_set_q(out, value.p().get_mpq_t(), MPFR_RNDN);
    mpfr_add(out, out, part, MPFR_RNDN);
    mpfr_clear(part);
}

mpz_class whole_part_estimate(const Surd& value, mpfr_prec_t bits)
{
    mpfr_t near;
    mpfr_init2(near, bits);
    estimate(near, value);
    mpfr_floor(near, near);
    mpz_class whole;
    if (mpfr_number_p(near))
        mpfr_get_z(whole.get_mpz_t(), near, MPFR_RNDN);
    mpfr_clear(near);
    return whole;
}

} // namespace

bool is_rational_square(const mpq_class& value)
{
    return sgn(value) >= 0 && mpz_perfect_square_p(value.get_num_mpz_t()) != 0 &&
           mpz_perfect_square_p(value.get_den_mpz_t()) != 0;
}

Surd::Surd(const mpq_class& rational) : p_(rational), q_(0), r_(0)
{
}

Surd::Surd(const mpq_class& p, const mpq_class& q, const mpq_class& r) : p_(p), q_(q), r_(r)
{
    if (q_ == 0 || r_ == 0) {
        q_ = 0;
        r_ = 0;
    } else if (is_rational_square(r_)) {
        mpz_class num, den;
        mpz_sqrt(num.get_mpz_t(), r_.get_num_mpz_t());
        mpz_sqrt(den.get_mpz_t(), r_.get_den_mpz_t());
        p_ += q_ * mpq_class(num, den);
        q_ = 0;
        r_ = 0;
    }
}

// p + q·√r against zero without a square root: when p and q·√r differ in sign, the larger of p²
// and q²·r wins.
int Surd::sign() const
{
    const int p_sign = sgn(p_), root_sign = sgn(q_);
    if (root_sign == 0 || p_sign == root_sign)
        return p_sign != 0 ? p_sign : root_sign;
    if (p_sign == 0)
        return root_sign;
    const int squares = cmp(mpq_class(p_ * p_), mpq_class(q_ * q_ * r_));
    return squares == 0 ? 0 : squares > 0 ? p_sign : root_sign;
}

Surd operator+(const Surd& x, const mpq_class& y)
{
    return Surd(x.p_ + y, x.q_, x.r_);
}

Surd operator*(const Surd& x, const mpq_class& y)
{
    return Surd(x.p_ * y, x.q_ * y, x.r_);
}

int compare(const Surd& x, const mpq_class& y)
{
    return (x + mpq_class(-y)).sign();
}

std::string rounded_text(const Surd& value, int decimals)
{
    if (value.is_rational())
        return rounded_text(value.p(), decimals);
    // An irrational number is never a tie: its rounding is the whole part of value·10^d + 1/2.
    const Surd lifted = value * mpq_class(power_of_ten(static_cast<unsigned long>(decimals))) + mpq_class(1, 2);
    // An estimate is only as good as its bits against the size of the parts, which may nearly
    // cancel: the precision doubles until the exact comparisons confirm the whole part.
    for (mpfr_prec_t bits = estimate_bits;; bits *= 2) {
        const mpz_class whole = whole_part_estimate(lifted, bits);
        if (compare(lifted, mpq_class(whole)) >= 0 && compare(lifted, mpq_class(whole + 1)) < 0)
            return fixed_point_text(whole, decimals);
    }
}

double nearest_double(const Surd& value)
{
    if (value.is_rational())
        return nearest_double(value.p());
    mpfr_t near;
    mpfr_init2(near, estimate_bits);
    estimate(near, value);
    const double result = mpfr_get_d(near, MPFR_RNDN);
    mpfr_clear(near);
    return result;
}

} // namespace orvik
