#pragma once
#include <vector>

namespace orvik {

// n values from u to w, both ends included; the last one is exactly w.
std::vector<double> even_sampling(double u, double w, int n);

// Derivative of sampled values: one-sided first differences at both ends, second-order central
// differences (uneven spacing allowed) inside. Needs at least two samples; fewer give an empty row.
std::vector<double> numerical_derivative(const std::vector<double>& s, const std::vector<double>& v);

// The same line function applied to every sample.
template <class F>
std::vector<double> values_at(const std::vector<double>& xs, F&& f)
{
    std::vector<double> ys;
    ys.reserve(xs.size());
    for (double x : xs)
        ys.push_back(f(x));
    return ys;
}

} // namespace orvik
