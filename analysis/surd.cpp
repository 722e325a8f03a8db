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

namespace {

// p² against q²·r, each over the product of their denominators: integers alone, so no common
// factor is sought in numbers of hundreds of thousands of digits.
int compare_squares(const mpq_class& p, const mpq_class& q, const mpq_class& r)
{
    const mpz_class p_side = p.get_num() * q.get_den(), q_side = q.get_num() * p.get_den();
    const mpz_class p_square = p_side * p_side * r.get_den(), q_square = q_side * q_side * r.get_num();
    return cmp(p_square, q_square);
}

// Precision of the bounds that settle most signs before any exact product is made.
constexpr mpfr_prec_t bound_bits = 128;

// A number between two bounds, each rounded outwards.
struct Bounds {
    mpfr_t low, high;
    Bounds()
    {
        mpfr_inits2(bound_bits, low, high, static_cast<mpfr_ptr>(nullptr));
    }
    ~Bounds() { mpfr_clears(low, high, static_cast<mpfr_ptr>(nullptr)); }
    Bounds(const Bounds&) = delete;
    Bounds& operator=(const Bounds&) = delete;
};

// |q|·√r between bounds (q ≠ 0, r > 0).
void bound_root_size(Bounds& out, const mpq_class& q, const mpq_class& r)
{
    const mpq_class size = abs(q);
    Bounds root;
    mpfr_set_q(root.low, r.get_mpq_t(), MPFR_RNDD);
    mpfr_set_q(root.high, r.get_mpq_t(), MPFR_RNDU);
    mpfr_sqrt(root.low, root.low, MPFR_RNDD);
    mpfr_sqrt(root.high, root.high, MPFR_RNDU);
    mpfr_mul_q(out.low, root.low, size.get_mpq_t(), MPFR_RNDD);
    mpfr_mul_q(out.high, root.high, size.get_mpq_t(), MPFR_RNDU);
}

// The sign of p + q·√r when bounds of 128 bits settle it, else 0: they do unless the two parts
// nearly cancel, and cost nothing like the exact squares of numbers of thousands of digits.
int bounded_sign(const mpq_class& p, const mpq_class& q, const mpq_class& r)
{
    Bounds root, sum;
    bound_root_size(root, q, r);
    if (sgn(q) < 0) {
        mpfr_swap(root.low, root.high);
        mpfr_neg(root.low, root.low, MPFR_RNDD);
        mpfr_neg(root.high, root.high, MPFR_RNDU);
    }
    mpfr_set_q(sum.low, p.get_mpq_t(), MPFR_RNDD);
    mpfr_set_q(sum.high, p.get_mpq_t(), MPFR_RNDU);
    mpfr_add(sum.low, sum.low, root.low, MPFR_RNDD);
    mpfr_add(sum.high, sum.high, root.high, MPFR_RNDU);
    if (mpfr_sgn(sum.low) > 0)
        return 1;
    if (mpfr_sgn(sum.high) < 0)
        return -1;
    return 0;
}

// p + q·√r against zero without a square root: when p and q·√r differ in sign, the larger of p²
// and q²·r wins.
int sign_of(const mpq_class& p, const mpq_class& q, const mpq_class& r)
{
    const int p_sign = sgn(p), root_sign = sgn(q);
    if (root_sign == 0 || p_sign == root_sign)
        return p_sign != 0 ? p_sign : root_sign;
    if (p_sign == 0)
        return root_sign;
    if (const int bounded = bounded_sign(p, q, r); bounded != 0)
        return bounded;
    const int squares = compare_squares(p, q, r);
    return squares == 0 ? 0 : squares > 0 ? p_sign : root_sign;
}

} // namespace

int Surd::sign() const
{
    return sign_of(p_, q_, r_);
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
    return sign_of(mpq_class(x.p() - y), x.q(), x.r());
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
