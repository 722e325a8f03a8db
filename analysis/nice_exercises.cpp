#include "analysis/nice_exercises.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "analysis/exact_number.h"
#include "analysis/exercise_answers.h"
#include "analysis/simplified_surd.h"

namespace orvik {

namespace {

// Tries before a draw is given up as unlucky and begun again: a draw's numbers are nice often enough
// (one in a few) that this bound is never met in practice, but a loop must end.
constexpr int draws_before_giving_up = 10000;

mpq_class half_or_whole(SeededRandom& random, int low, int high)
{
    mpq_class value(random.between(2 * low, 2 * high), 2);
    value.canonicalize();
    return value;
}

mpq_class whole(SeededRandom& random, int low, int high)
{
    return random.between(low, high);
}

// The leading coefficients a test draws from, as fractions.
mpq_class leading(SeededRandom& random, const std::vector<int>& quarters)
{
    mpq_class a(random.pick(quarters), 4);
    a.canonicalize();
    return random.between(0, 1) ? a : mpq_class(-a);
}

const std::vector<int> common_leading{2, 4, 8}; // 1/2, 1, 2
const std::vector<int> focus_leading{1, 2, 4};  // 1/4, 1/2, 1

mpq_class at(const Exercise& e, const mpq_class& x)
{
    return e.a * x * x + e.b * x + e.c;
}

bool simple_coefficients(const Exercise& e)
{
    return is_simple_fraction(e.a) && is_simple_fraction(e.b) && is_simple_fraction(e.c);
}

// y = a(x − h)² + k.
void from_vertex(Exercise& e, const mpq_class& a, const mpq_class& h, const mpq_class& k)
{
    e.a = a;
    e.b = -2 * a * h;
    e.c = a * h * h + k;
}

// A parabola with a nice vertex, coefficients and y-intercept.
void nice_parabola(Exercise& e, SeededRandom& random)
{
    do
        from_vertex(e, leading(random, common_leading), half_or_whole(random, -3, 3), half_or_whole(random, -4, 4));
    while (!simple_coefficients(e) || !is_whole_or_half(e.c) || !is_whole_or_half(-e.b / (2 * e.a)));
}

// A whole abscissa near the vertex, plus `low` to `high`: the points of an exercise stay on a page's
// figure and their ordinates small.
mpq_class near_vertex(const Exercise& e, SeededRandom& random, int low, int high)
{
    const mpq_class h = -e.b / (2 * e.a);
    mpz_class whole_part;
    mpz_fdiv_q(whole_part.get_mpz_t(), h.get_num_mpz_t(), h.get_den_mpz_t());
    return mpq_class(whole_part) + random.between(low, high);
}

bool is_square(const mpq_class& value)
{
    return is_rational_square(value);
}

// The analysis: two rational roots, two roots h ± √n, or none.
bool analysis_numbers(Exercise& e, int variant, SeededRandom& random)
{
    const mpq_class a = leading(random, {1, 2, 4});
    const mpq_class h = half_or_whole(random, -3, 3);
    mpq_class k;
    if (variant == 0) {
        const mpq_class half_distance = half_or_whole(random, 1, 3);
        k = -a * half_distance * half_distance;
    } else if (variant == 1) {
        const mpq_class n = whole(random, 2, 7);
        if (is_square(n))
            return false;
        k = -a * n;
    } else {
        k = a * half_or_whole(random, 1, 4);
    }
    from_vertex(e, a, h, k);
    const mpq_class focus = k + 1 / (4 * a);
    return simple_coefficients(e) && is_whole_or_half(k) && is_whole_or_half(e.c) && is_simple_fraction(focus);
}

bool tangent_numbers(Exercise& e, SeededRandom& random)
{
    nice_parabola(e, random);
    e.x0 = near_vertex(e, random, -3, 3);
    const mpq_class m = 2 * e.a * e.x0 + e.b;
    const mpq_class y0 = at(e, e.x0);
    return m != 0 && is_whole_or_half(y0) && is_whole_or_half(m) && is_whole_or_half(y0 - m * e.x0);
}

// Through P, with integer slopes from tangency points at whole abscissas, or slopes s ± √R.
bool point_numbers(Exercise& e, int variant, SeededRandom& random)
{
    nice_parabola(e, random);
    if (variant == 0) {
        const mpq_class x1 = near_vertex(e, random, -3, 0), x2 = x1 + whole(random, 1, 4);
        e.xp = (x1 + x2) / 2;
        e.yp = e.a * x1 * x2 + e.b * e.xp + e.c;
        for (const mpq_class& x : {x1, x2}) {
            const mpq_class m = 2 * e.a * x + e.b;
            if (m.get_den() != 1 || !is_whole_or_half(at(e, x)) || !is_whole_or_half(at(e, x) - m * x))
                return false;
        }
        return is_whole_or_half(e.yp);
    }
    e.xp = near_vertex(e, random, -2, 2);
    e.yp = at(e, e.xp) - (e.a > 0 ? 1 : -1) * whole(random, 1, 5);
    const mpq_class s = 2 * e.a * e.xp + e.b;
    const mpq_class r = 4 * e.a * (at(e, e.xp) - e.yp);
    if (s.get_den() != 1 || abs(s) > 3 || r.get_den() != 1 || r > 20 || is_square(r) || !is_whole_or_half(e.yp))
        return false;
    // The slopes m = s ± √R, the lines y = m(x − x_P) + y_P, the points of tangency x = x_P ± √R/2a.
    for (const int side : {-1, 1}) {
        const Surd q(e.yp - s * e.xp, -side * e.xp, r);
        const Surd x(e.xp, mpq_class(side) / (2 * e.a), r);
        if (!is_simple_surd(q) || !is_simple_surd(x) || !is_simple_surd(parabola_at(e.a, e.b, e.c, x)))
            return false;
    }
    return true;
}

bool three_points_numbers(Exercise& e, SeededRandom& random)
{
    nice_parabola(e, random);
    const mpq_class x1 = near_vertex(e, random, -3, 0);
    const mpq_class x2 = x1 + whole(random, 1, 2);
    const mpq_class x3 = x2 + whole(random, 1, 3);
    ProblemGivens g{ProblemKind::three_points, {x1, at(e, x1), x2, at(e, x2), x3, at(e, x3)}};
    for (const mpq_class& v : g.values)
        if (!is_whole_or_half(v))
            return false;
    e.problem = g;
    return true;
}

bool vertex_point_numbers(Exercise& e, SeededRandom& random)
{
    const mpq_class h = whole(random, -3, 3), k = whole(random, -4, 4);
    from_vertex(e, leading(random, {2, 4, 8}), h, k);
    const mpq_class px = h + whole(random, 1, 3) * (random.between(0, 1) ? 1 : -1);
    const mpq_class py = at(e, px);
    e.problem = ProblemGivens{ProblemKind::vertex_point, {h, k, px, py}};
    return simple_coefficients(e) && is_whole_or_half(py);
}

bool focus_numbers(Exercise& e, SeededRandom& random)
{
    const mpq_class h = whole(random, -3, 3), v = half_or_whole(random, -3, 3);
    const mpq_class a = leading(random, focus_leading);
    from_vertex(e, a, h, v);
    const mpq_class p = 1 / (4 * a);
    e.problem = ProblemGivens{ProblemKind::focus_directrix, {h, v + p, v - p}};
    return simple_coefficients(e) && is_simple_fraction(v + p) && is_simple_fraction(v - p);
}

// Whether (x; y) lies where the figure of the exercise's parabola looks: among its vertex, focus,
// directrix, roots and y-intercept, which the figure on paper holds. The points a line meets are
// then on the figure too.
bool on_the_figure(const Exercise& e, const mpq_class& x, const mpq_class& y)
{
    const mpq_class vx = -e.b / (2 * e.a);
    const mpq_class vy = at(e, vx);
    const mpq_class p = 1 / (4 * e.a);
    std::vector<double> xs{nearest_double(vx), 0};
    std::vector<double> ys{nearest_double(vy), nearest_double(vy + p), nearest_double(vy - p), nearest_double(e.c)};
    const mpq_class delta = e.b * e.b - 4 * e.a * e.c;
    if (delta >= 0) {
        const double half_width = std::sqrt(nearest_double(delta)) / (2 * std::abs(nearest_double(e.a)));
        xs.push_back(nearest_double(vx) - half_width);
        xs.push_back(nearest_double(vx) + half_width);
        ys.push_back(0);
    }
    const auto [x_low, x_high] = std::minmax_element(xs.begin(), xs.end());
    const auto [y_low, y_high] = std::minmax_element(ys.begin(), ys.end());
    const double px = nearest_double(x), py = nearest_double(y);
    return px >= *x_low && px <= *x_high && py >= *y_low && py <= *y_high;
}

// The line y = mx + q through the parabola's points of whole abscissas x1 < x2.
bool secant_numbers(Exercise& e, SeededRandom& random)
{
    nice_parabola(e, random);
    const mpq_class x1 = near_vertex(e, random, -3, 0), x2 = x1 + whole(random, 2, 4);
    e.m = e.a * (x1 + x2) + e.b;
    e.q = e.c - e.a * x1 * x2;
    return is_whole_or_half(e.m) && is_whole_or_half(e.q) && is_whole_or_half(at(e, x1)) &&
           is_whole_or_half(at(e, x2)) && on_the_figure(e, x1, at(e, x1)) && on_the_figure(e, x2, at(e, x2));
}

bool line_numbers(Exercise& e, int variant, SeededRandom& random)
{
    if (variant == 0)
        return secant_numbers(e, random);
    nice_parabola(e, random);
    // The tangent of slope m touches at x = (m − b)/2a; an external line is parallel to it, moved
    // away from the parabola's inside.
    e.m = whole(random, -4, 4);
    const mpq_class xt = (e.m - e.b) / (2 * e.a);
    const mpq_class qt = at(e, xt) - e.m * xt;
    e.q = variant == 1 ? qt : qt - (e.a > 0 ? 1 : -1) * whole(random, 1, 4);
    return is_whole_or_half(xt) && is_whole_or_half(at(e, xt)) && is_whole_or_half(e.q) &&
           (variant == 2 || on_the_figure(e, xt, at(e, xt)));
}

bool numbers_of(Exercise& e, SeededRandom& random)
{
    switch (e.kind) {
        case ExerciseKind::analysis: return analysis_numbers(e, e.variant, random);
        case ExerciseKind::tangent_at: return tangent_numbers(e, random);
        case ExerciseKind::tangents_from_point: return point_numbers(e, e.variant, random);
        case ExerciseKind::three_points: return three_points_numbers(e, random);
        case ExerciseKind::vertex_point: return vertex_point_numbers(e, random);
        case ExerciseKind::focus_directrix: return focus_numbers(e, random);
        case ExerciseKind::line_position: return line_numbers(e, e.variant, random);
        case ExerciseKind::segment_area: return secant_numbers(e, random);
    }
    return false;
}

} // namespace

int variant_count(ExerciseKind kind)
{
    switch (kind) {
        case ExerciseKind::analysis:
        case ExerciseKind::line_position: return 3;
        case ExerciseKind::tangents_from_point: return 2;
        default: return 1;
    }
}

Exercise nice_exercise(ExerciseKind kind, int variant, SeededRandom& random)
{
    for (int i = 0; i < draws_before_giving_up; ++i) {
        Exercise e;
        e.kind = kind;
        e.variant = variant;
        if (!numbers_of(e, random))
            continue;
        // A line studied against a given parabola is the problems' own "Retta e parabola".
        if (kind == ExerciseKind::line_position || kind == ExerciseKind::segment_area)
            e.problem = ProblemGivens{ProblemKind::line_parabola, {e.a, e.b, e.c, e.m, e.q}};
        return e;
    }
    throw std::logic_error("no nice numbers found for an exercise");
}

bool is_whole_or_half(const mpq_class& value)
{
    return value.get_den() == 1 || value.get_den() == 2;
}

bool is_simple_surd(const Surd& value)
{
    if (value.is_rational())
        return is_whole_or_half(value.p());
    const std::optional<SimplifiedSurd> s = simplified(value, 20);
    return s && is_whole_or_half(s->p) && is_whole_or_half(s->c) && abs(s->c) <= 10 && s->n <= 50;
}

bool is_simple_fraction(const mpq_class& value)
{
    return value.get_den() >= 1 && value.get_den() <= 4;
}

} // namespace orvik
