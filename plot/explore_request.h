#pragma once
#include <functional>

#include "analysis/coefficient_set.h"

namespace orvik {

// F3 in a plot window asks for the window that explores a, b and c from the window's own values.
// That window stands above the plot windows (its "OK" opens one), so it says here, once at the
// program's start, how it opens; until then F3 does nothing.
using ExploreOpener = std::function<void(const CoefficientSet&)>;
void answer_explore_requests_with(ExploreOpener opener);
// What F3 calls.
void request_explore(const CoefficientSet& values);

} // namespace orvik
