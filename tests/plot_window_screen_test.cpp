// Windows open inside the screen's available area, on a screen of 1920 x 1080 pixels at a scale of 2
// (960 x 540 logical pixels): the plot window smaller, as a resize to that size makes it.
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <gtest/gtest.h>

#include "media/figure_media.h"
#include "plot_window_probe.h"
#include "support/values.h"

namespace orvik {
namespace {

using testing::OpenWindow;

QRect available()
{
    return QGuiApplication::primaryScreen()->availableGeometry();
}

TEST(SmallScreen, IsTheOneOfAHighDensityLaptop)
{
    EXPECT_EQ(QGuiApplication::primaryScreen()->devicePixelRatio(), 2);
    EXPECT_EQ(available().size(), QSize(960, 540));
}

// Square as the figure is, as large as the screen's height allows, and wholly on the screen, frame
// and all.
TEST(SmallScreen, ThePlotWindowOpensInsideTheScreenAndKeepsItsProportions)
{
    OpenWindow win(testing_values::worked_example());
    const QRect inside = win.w->window()->geometry();
    const QRect outside = win.w->window()->frameGeometry();
    EXPECT_TRUE(available().contains(outside))
        << outside.x() << "," << outside.y() << " " << outside.width() << "x" << outside.height();
    EXPECT_EQ(inside.width(), inside.height());
    EXPECT_EQ(outside.height(), available().height());
    EXPECT_EQ(inside.x(), 280); // where it opens on a larger screen, as far as fits
    EXPECT_EQ(win.fig()->size(), inside.size());
}

// Opened smaller, it is the window a resize to that size makes: the same figure, the same labels.
TEST(SmallScreen, ThePlotWindowIsAsAResizeWouldMakeIt)
{
    OpenWindow fitted(testing_values::worked_example());
    OpenWindow resized(testing_values::worked_example());
    const QSize size = fitted.w->window()->size();
    ASSERT_LT(size.width(), 700);
    resized.w->window()->resize(700, 700);
    resized.fig()->replot();
    resized.w->window()->resize(size);
    EXPECT_TRUE(figure_png(*resized.fig()).value() == figure_png(*fitted.fig()).value());
    const auto labels = resized.probe().labels();
    const auto fitted_labels = fitted.probe().labels();
    ASSERT_EQ(labels.size(), fitted_labels.size());
    for (size_t i = 0; i < labels.size(); ++i)
        EXPECT_EQ(labels[i]->geometry(), fitted_labels[i]->geometry()) << labels[i]->text().toStdString();
}

} // namespace
} // namespace orvik
