#pragma once
#include <gmpxx.h>

#include <string>

namespace orvik {

// A number p + q·√r with p, q and r rational: every value the analysis states has this form, since
// the slopes of the tangents through a point are s ± √R. Kept normalised: either q = 0 and r = 0
// (a rational), or r > 0 is not the square of a rational, so two equal numbers have equal parts.
class Surd {
public:
    Surd(const mpq_class& rational = 0);  // NOLINT: a rational is a surd
    // p + q·√r, with r >= 0.
    Surd(const mpq_class& p, const mpq_class& q, const mpq_class& r);

    const mpq_class& p() const { return p_; }
    const mpq_class& q() const { return q_; }
    const mpq_class& r() const { return r_; }
    bool is_rational() const { return q_ == 0; }
    int sign() const;

    friend Surd operator+(const Surd&, const mpq_class&);
    friend Surd operator*(const Surd&, const mpq_class&);

private:
    mpq_class p_, q_, r_;
};

// The sign of x − y.
int compare(const Surd& x, const mpq_class& y);

// Rounded to `decimals` places, an exact tie away from zero (only a rational can tie); a value
// that rounds to zero has no sign: "0.00".
std::string rounded_text(const Surd& value, int decimals = 2);

// The double nearest to the value, for drawing.
double nearest_double(const Surd& value);

// The rational's square root when it has one among the rationals.
bool is_rational_square(const mpq_class& value);

} // namespace orvik
