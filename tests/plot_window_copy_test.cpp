// A slider step puts its new picture on the window from the GUI thread alone: the toolkit's thread
// pool, which it uses to copy an image under a clip of several rectangles, is never woken for it.
#include <QDir>
#include <QFile>
#include <QThreadPool>
#include <gtest/gtest.h>

#include "figure/figure.h"
#include "figure/slider.h"
#include "plot_window_probe.h"
#include "support/figure_probe.h"
#include "support/values.h"

namespace orvik {
namespace {

using testing::OpenWindow;

// The threads of this process that the global thread pool started, by the name the toolkit gives them.
int pool_threads()
{
    int count = 0;
    for (const QString& task : QDir("/proc/self/task").entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile name("/proc/self/task/" + task + "/comm");
        if (name.open(QIODevice::ReadOnly) && name.readAll().trimmed() == "Thread (pooled)")
            ++count;
    }
    return count;
}

TEST(WindowCopy, ASliderStepWakesNoPoolThread)
{
    OpenWindow window(testing_values::worked_example());
    Figure* fig = window.fig();
    window.probe().xce_slider()->set_value(5);
    FigureProbe::show_now(*fig);
    // No pool thread left from before, and any the step starts stays to be counted.
    QThreadPool* pool = QThreadPool::globalInstance();
    const int expiry = pool->expiryTimeout();
    ASSERT_TRUE(pool->waitForDone(5000));
    pool->setExpiryTimeout(-1);
    ASSERT_EQ(pool_threads(), 0);
    for (double start : {-24.5, -25.0, -24.5}) {
        window.probe().x_slider()->set_value(start);
        FigureProbe::show_now(*fig);
    }
    EXPECT_EQ(pool_threads(), 0);
    pool->setExpiryTimeout(expiry);
    pool->waitForDone(5000);
}

} // namespace
} // namespace orvik
