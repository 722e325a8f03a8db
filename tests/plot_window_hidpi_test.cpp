// Redrawing only what changed on a high-density screen (CTest runs this with QT_SCALE_FACTOR=2 and
// again with 1.5): after every step of a session the window paints what drawing everything anew paints.
#include <gtest/gtest.h>

#include "redraw_session.h"
#include "support/values.h"

namespace orvik {
namespace {

TEST(PartialRedrawAtHighDensity, PaintsWhatAWholeRedrawPaintsAfterEveryKindOfChange)
{
    {
        testing::OpenWindow probe_window(testing_values::worked_example());
        ASSERT_GT(probe_window.fig()->devicePixelRatioF(), 1.0) << "run with QT_SCALE_FACTOR=2 or 1.5";
    }
    // What the figure paints on its window, at the window's device pixels.
    testing::expect_session_like_whole_redraws([](const testing::OpenWindow& w) {
        QTest::qWait(20);
        return w.fig()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    });
}

} // namespace
} // namespace orvik
