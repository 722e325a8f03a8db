#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

#include "analysis/exact_number.h"
#include "analysis/parabola_analysis.h"

namespace orvik {
namespace {

constexpr double tolerance = 1e-9;

// A value as a student types it: its decimal text, and the double read from it.
struct Typed {
    std::string text;
    double value;
};

Typed typed(const mpq_class& exact)
{
    const std::string text = exact_decimal_text(exact).value();
    return {text, std::strtod(text.c_str(), nullptr)};
}

class RandomValues {
public:
    // ±0.01 to ±99.99
    Typed coefficient_a() { return typed(mpq_class(sign() * whole(1, 9999), 100)); }
    // -20 to 20 with three decimals
    Typed value() { return typed(mpq_class(whole(-20000, 20000), 1000)); }
    // 0.001 to 1000 on a logarithmic scale, three decimals
    mpq_class gap() { return mpq_class(std::max(1L, std::lround(std::pow(10.0, uniform(0, 6)))), 1000); }
    double uniform(double low, double high) { return std::uniform_real_distribution<double>(low, high)(random_); }
    long whole(long low, long high) { return std::uniform_int_distribution<long>(low, high)(random_); }
    int sign() { return std::bernoulli_distribution(0.5)(random_) ? 1 : -1; }
    int choice(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random_); }

private:
    std::mt19937_64 random_{987654321};
};

// The parabola's ordinate at x, exact, from the typed texts.
mpq_class exact_ordinate(const CoefficientSet& k, const std::string& x_text)
{
    const mpq_class a = exact_of_text(k.typed.a).value(), b = exact_of_text(k.typed.b).value();
    const mpq_class c = exact_of_text(k.typed.c).value(), x = exact_of_text(x_text).value();
    return a * x * x + b * x + c;
}

void set(double& value, std::string& text, const Typed& typed_value)
{
    value = typed_value.value;
    text = typed_value.text;
}

void set(std::optional<double>& value, std::string& text, const Typed& typed_value)
{
    value = typed_value.value;
    text = typed_value.text;
}

// A line y = m (x - x0) + y0 touches the parabola where its slope equals the parabola's, at
// t = (m - b) / (2a): there both agree, and on either side the parabola bends away from it.
void expect_touches(const ParabolaAnalysis& p, double m, double (ParabolaAnalysis::*line)(double) const,
                    const char* name)
{
    const CoefficientSet& k = p.coef;
    const double t = (m - k.b) / (2 * k.a);
    const double on_line = (p.*line)(t);
    const double on_curve = p.parabola_at(t);
    const double scale = std::abs(k.a) * t * t + std::abs(k.b * t) + std::abs(k.c) + std::abs(on_line) + 1;
    EXPECT_NEAR(on_line, on_curve, tolerance * scale) << name << " at t = " << t;

    const double step = 1 + std::abs(t);
    for (const double x : {t - step, t + step}) {
        const double gap = p.parabola_at(x) - (p.*line)(x);
        EXPECT_GT(k.a > 0 ? gap : -gap, 0) << name << " crosses the parabola at " << x;
    }
}

// The intercept q agrees with the line at x = 0.
void expect_intercept(const ParabolaAnalysis& p, double q, double (ParabolaAnalysis::*line)(double) const,
                      const char* name)
{
    const double at_zero = (p.*line)(0);
    EXPECT_NEAR(q, at_zero, tolerance * (std::abs(at_zero) + 1)) << name;
}

TEST(TangentLines, TouchTheParabolaAndPassThroughTheirPoints)
{
    RandomValues random;
    int points_with_tangents = 0, points_inside = 0;
    for (int i = 0; i < 4000; ++i) {
        CoefficientSet k;
        set(k.a, k.typed.a, random.coefficient_a());
        set(k.b, k.typed.b, random.value());
        set(k.c, k.typed.c, random.value());
        set(k.Xo1, k.typed.Xo1, random.value());
        set(k.Xo2, k.typed.Xo2, random.value());
        set(k.Xp1, k.typed.Xp1, random.value());
        set(k.Xp2, k.typed.Xp2, random.value());
        // P1 on the parabola (one case in five: it must never lose its tangent) or outside it
        // (on the side the parabola opens away from).
        const bool p1_on_curve = random.choice(5) == 0;
        const mpq_class gap1 = p1_on_curve ? mpq_class(0) : random.gap();
        const mpq_class f1 = exact_ordinate(k, k.typed.Xp1);
        set(k.Yp1, k.typed.Yp1, typed(k.a > 0 ? mpq_class(f1 - gap1) : mpq_class(f1 + gap1)));
        // P2 anywhere near the curve: inside or outside.
        const mpq_class f2 = exact_ordinate(k, k.typed.Xp2);
        set(k.Yp2, k.typed.Yp2, typed(f2 + mpq_class(random.whole(-50000, 50000), 1000)));
        const mpq_class r2 = 4 * exact_of_text(k.typed.a).value() * (f2 - exact_of_text(k.typed.Yp2).value());
        const bool p2_inside = sgn(r2) < 0;

        const ParabolaAnalysis p = analyse(k).value();
        SCOPED_TRACE(testing::Message() << "case " << i << ": a=" << k.a << " b=" << k.b << " c=" << k.c);

        EXPECT_NEAR(p.to1_at(*k.Xo1), p.parabola_at(*k.Xo1), tolerance * (std::abs(p.y2_01) + 1));
        expect_touches(p, p.m1, &ParabolaAnalysis::to1_at, "To1");
        expect_intercept(p, p.q1, &ParabolaAnalysis::to1_at, "To1");
        EXPECT_NEAR((p.m1 - k.b) / (2 * k.a), *k.Xo1, tolerance * (std::abs(*k.Xo1) + 1));
        expect_touches(p, p.m2, &ParabolaAnalysis::to2_at, "To2");
        expect_intercept(p, p.q2, &ParabolaAnalysis::to2_at, "To2");

        ASSERT_TRUE(p.has_tp1);
        EXPECT_LE(p.mm1, p.mm2);
        EXPECT_EQ(p.tp1_1_at(*k.Xp1), *k.Yp1);
        EXPECT_EQ(p.tp1_2_at(*k.Xp1), *k.Yp1);
        expect_touches(p, p.mm1, &ParabolaAnalysis::tp1_1_at, "Tp1(1)");
        expect_touches(p, p.mm2, &ParabolaAnalysis::tp1_2_at, "Tp1(2)");
        expect_intercept(p, p.qq1, &ParabolaAnalysis::tp1_1_at, "Tp1(1)");
        expect_intercept(p, p.qq2, &ParabolaAnalysis::tp1_2_at, "Tp1(2)");
        if (p1_on_curve) {
            // On the curve both tangents are the tangent at the point itself, exactly.
            EXPECT_EQ(p.exact.tp1->place, PointPlace::on);
            EXPECT_EQ(p.mm1, p.mm2);
            EXPECT_NEAR(p.mm1, ((2 * k.a) * *k.Xp1) + k.b, tolerance * (std::abs(p.mm1) + 1));
        }

        EXPECT_EQ(p.has_tp2, !p2_inside);
        if (p.has_tp2) {
            EXPECT_LE(p.mm12, p.mm22);
            EXPECT_EQ(p.tp2_1_at(*k.Xp2), *k.Yp2);
            expect_touches(p, p.mm12, &ParabolaAnalysis::tp2_1_at, "Tp2(1)");
            expect_touches(p, p.mm22, &ParabolaAnalysis::tp2_2_at, "Tp2(2)");
            expect_intercept(p, p.qq12, &ParabolaAnalysis::tp2_1_at, "Tp2(1)");
            expect_intercept(p, p.qq22, &ParabolaAnalysis::tp2_2_at, "Tp2(2)");
            ++points_with_tangents;
        } else {
            ++points_inside;
        }
        if (HasFailure())
            break;
    }
    // Both kinds of point were met, so both branches were checked.
    EXPECT_GT(points_with_tangents, 1000);
    EXPECT_GT(points_inside, 1000);
}

} // namespace
} // namespace orvik
