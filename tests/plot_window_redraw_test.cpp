// Redrawing only what changed shows the same window as drawing everything anew, at every step of a
// session, on the pixels the platform holds for the window.
#include <gtest/gtest.h>

#include "redraw_session.h"
#include "window_picture.h"

namespace orvik {
namespace {

TEST(PartialRedraw, ShowsWhatAWholeRedrawShowsAfterEveryKindOfChange)
{
    testing::expect_session_like_whole_redraws(
        [](const testing::OpenWindow& w) { return testing::shown_picture(w.w->window()); });
}

} // namespace
} // namespace orvik
