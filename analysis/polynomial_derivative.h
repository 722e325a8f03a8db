#pragma once
#include "analysis/polynomial.h"

namespace orvik {

// d/dx of p, exactly: the coefficient of x^k becomes k times that coefficient at x^(k-1). The
// factor k is an integer, so every coefficient keeps its kind.
Polynomial differentiate(const Polynomial& p);

} // namespace orvik
