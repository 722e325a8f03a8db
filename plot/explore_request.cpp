/*
 * Holds one replaceable callback in a function-local static, built on first use, so initialisation
 * order across files cannot matter.
 */
#include "plot/explore_request.h"

namespace orvik {

namespace {

ExploreOpener& opener()
{
    static ExploreOpener opens;
    return opens;
}

} // namespace

void answer_explore_requests_with(ExploreOpener opens)
{
    opener() = std::move(opens);
}

void request_explore(const CoefficientSet& values)
{
    if (opener())
        opener()(values);
}

} // namespace orvik
