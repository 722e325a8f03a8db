/*
 * Spaces sample points evenly over an interval and estimates slopes from sampled values; input too
 * short for either task gives an empty row.
 */
#include "analysis/sampling.h"

namespace orvik {

std::vector<double> even_sampling(double u, double w, int n)
{
    std::vector<double> s;
    if (n <= 0)
        return s;
    s.reserve(n);
    // A single value would make the step below divide by zero.
    if (n == 1) {
        s.push_back(u);
        return s;
    }
    const double step = (w - u) / (n - 1);
    for (int i = 0; i < n - 1; ++i)
        s.push_back(u + i * step);
    s.push_back(w);
    return s;
}

std::vector<double> numerical_derivative(const std::vector<double>& s, const std::vector<double>& v)
{
    const std::size_t n = s.size();
    std::vector<double> d;
    if (n < 2 || v.size() != n)
        return d;
    d.resize(n);
    d[0] = (v[1] - v[0]) / (s[1] - s[0]);
    for (std::size_t i = 1; i + 1 < n; ++i) {
        const double h1 = s[i] - s[i - 1];
        const double h2 = s[i + 1] - s[i];
        // Exact for a quadratic: s = 0, 1, 3 with v = 0, 1, 9 gives (9 + 3 - 0) / 6 = 2 at s = 1.
        d[i] = (h1 * h1 * v[i + 1] + (h2 * h2 - h1 * h1) * v[i] - h2 * h2 * v[i - 1]) / (h1 * h2 * (h1 + h2));
    }
    d[n - 1] = (v[n - 1] - v[n - 2]) / (s[n - 1] - s[n - 2]);
    return d;
}

} // namespace orvik
