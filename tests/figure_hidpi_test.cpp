// The figure on a screen of device pixel ratio 2 (the test runs with QT_SCALE_FACTOR=2): a saved image
// has the window's device pixels, as sharp as the screen shows it.
#include "figure_fixture.h"
#include "figure/slider.h"
#include <QImageReader>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace orvik {
namespace {

using testing::FigureWindow;

TEST(SavePngAtRatioTwo, WritesTheWindowsDevicePixelsAtTwiceTheResolution)
{
    FigureWindow w(700, 700);
    ASSERT_EQ(w.fig->devicePixelRatioF(), 2.0) << "run with QT_SCALE_FACTOR=2";
    Area* ax = w.fig->add_area({0.1, 0.2, 0.75, 0.6});
    ax->set_view(-4, 6, -4, 6);
    ax->set_unit_ticks();
    ax->set_grid_dotted();
    ax->set_axis_lines_at_zero();
    ax->plot({-4, 6}, {-3, 5}, {"#0000ff", 1});
    ax->arrowhead_right("black");
    Slider slider(w.fig, {0.12, 0.05, 0.6, 0.05}, Qt::Horizontal, 0, 5, 2, "#00a");
    w.fig->replot();
    QTemporaryDir dir;
    const QString path = dir.filePath("figure.png");
    ASSERT_TRUE(w.fig->save_png(path));

    QImageReader reader(path);
    const QImage saved = reader.read().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(saved.size(), QSize(1400, 1400));
    EXPECT_NEAR(saved.dotsPerMeterX(), 2 * 80 / 0.0254, 1);
    EXPECT_NEAR(saved.dotsPerMeterY(), 2 * 80 / 0.0254, 1);
    // The same pixels as the window paints: nothing drawn at 700 × 700 and blown up.
    const QImage painted = w.fig->grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(painted.size(), saved.size());
    EXPECT_EQ(painted, saved);
}

} // namespace
} // namespace orvik
