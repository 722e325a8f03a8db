// The figure on a screen of device pixel ratio 2 (the test runs with QT_SCALE_FACTOR=2): the PNG that
// the key "s" and --export write has the window's device pixels, as sharp as the screen shows it, and
// is as large on paper as at ratio 1, lines of no width included.
#include "figure_fixture.h"
#include "figure/figure_media.h"
#include "figure/slider.h"
#include <gtest/gtest.h>

namespace orvik {
namespace {

using testing::FigureWindow;

// How many pixels of the row (or column) through `through`, within `reach` of it, are exactly `colour`.
int run_across(const QImage& image, QPoint through, Qt::Orientation line, int reach, QColor colour)
{
    const QRect across = line == Qt::Horizontal ? QRect(through.x(), through.y() - reach, 1, 2 * reach + 1)
                                                : QRect(through.x() - reach, through.y(), 2 * reach + 1, 1);
    return testing::count_colour(image, across, colour);
}

TEST(FigurePngAtRatioTwo, HasTheWindowsDevicePixelsAndTheSizeOnPaperOfRatioOne)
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
    const QImage saved = QImage::fromData(figure_png(*w.fig), "PNG").convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(saved.size(), QSize(1400, 1400));
    // 160 dots per inch, 6299.2 per metre, to the nearest whole dot the file can hold.
    EXPECT_EQ(saved.dotsPerMeterX(), 6299);
    EXPECT_EQ(saved.dotsPerMeterY(), 6299);
    const QImage painted = w.fig->grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(painted.size(), saved.size());

    // The curve, drawn with a width of its own, has the very pixels the window paints: nothing drawn
    // at 700 × 700 and blown up. Only where the wider axis lines lie over it is it covered.
    const QColor curve("#0000ff"), axis("black");
    int curve_pixels = 0, differing = 0;
    QPoint first_difference;
    for (int y = 0; y < saved.height(); ++y)
        for (int x = 0; x < saved.width(); ++x) {
            const bool shown = painted.pixelColor(x, y) == curve;
            const bool in_file = saved.pixelColor(x, y) == curve;
            curve_pixels += shown;
            if (shown != in_file && !(shown && saved.pixelColor(x, y) == axis) && differing++ == 0)
                first_difference = QPoint(x, y);
        }
    EXPECT_GT(curve_pixels, 1000);
    EXPECT_EQ(differing, 0) << "first at " << first_difference.x() << ", " << first_difference.y();

    // The axis lines, of no width, are one device pixel thin on the window and two in the file, as
    // one pixel is at ratio 1: where a line at data 0 crosses x = 0.5 and y = 0.5, between grid lines.
    const QPoint x_axis = (ax->pixel_at(0.5, 0) * 2).toPoint();
    const QPoint y_axis = (ax->pixel_at(0, 0.5) * 2).toPoint();
    EXPECT_EQ(run_across(painted, x_axis, Qt::Horizontal, 6, axis), 1);
    EXPECT_EQ(run_across(saved, x_axis, Qt::Horizontal, 6, axis), 2);
    EXPECT_EQ(run_across(painted, y_axis, Qt::Vertical, 6, axis), 1);
    EXPECT_EQ(run_across(saved, y_axis, Qt::Vertical, 6, axis), 2);
}

} // namespace
} // namespace orvik
