#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

#include "analysis/parabola_analysis.h"

namespace orvik {
namespace {

constexpr double tolerance = 1e-9;

class RandomValues {
public:
    double coefficient_a()
    {
        const double size = std::pow(10.0, uniform(-2, 2));
        return sign() * size;
    }
    double uniform(double low, double high) { return std::uniform_real_distribution<double>(low, high)(random_); }
    double sign() { return std::bernoulli_distribution(0.5)(random_) ? 1.0 : -1.0; }
    int choice(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random_); }

private:
    std::mt19937_64 random_{987654321};
};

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
        k.a = random.coefficient_a();
        k.b = random.uniform(-20, 20);
        k.c = random.uniform(-20, 20);
        k.Xo1 = random.uniform(-20, 20);
        k.Xo2 = random.uniform(-20, 20);
        k.Xp1 = random.uniform(-20, 20);
        k.Xp2 = random.uniform(-20, 20);
        // P1 on or outside the parabola (the side the parabola opens away from).
        const double f1 = ((k.a * (*k.Xp1 * *k.Xp1)) + (k.b * *k.Xp1)) + k.c;
        const double gap1 = random.choice(5) == 0 ? 0.0 : std::pow(10.0, random.uniform(-3, 3));
        k.Yp1 = k.a > 0 ? f1 - gap1 : f1 + gap1;
        // P2 anywhere near the curve: inside or outside.
        const double f2 = ((k.a * (*k.Xp2 * *k.Xp2)) + (k.b * *k.Xp2)) + k.c;
        k.Yp2 = f2 + random.uniform(-50, 50);
        const bool p2_inside = k.a > 0 ? f2 < *k.Yp2 : f2 > *k.Yp2;

        const ParabolaAnalysis p = analyse(k).value();
        SCOPED_TRACE(testing::Message() << "case " << i << ": a=" << k.a << " b=" << k.b << " c=" << k.c);

        EXPECT_EQ(p.to1_at(*k.Xo1), p.parabola_at(*k.Xo1));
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
        if (gap1 == 0) {
            // On the curve both tangents are the tangent at the point itself. The radicand is then
            // zero up to rounding, and its square root turns a rounding error e into sqrt(e).
            const double slope = ((2 * k.a) * *k.Xp1) + k.b;
            const double rounding = 1e-15 * (slope * slope + k.b * k.b + std::abs(4 * k.a * k.c) +
                                             std::abs(4 * k.a * *k.Yp1));
            EXPECT_NEAR(p.mm1, slope, 10 * std::sqrt(rounding) + tolerance);
            EXPECT_NEAR(p.mm2, slope, 10 * std::sqrt(rounding) + tolerance);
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
