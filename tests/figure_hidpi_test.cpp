// The figure on a screen of device pixel ratio 2 (the test runs with QT_SCALE_FACTOR=2): the PNG that
// the key "s" and --export write has the window's device pixels, as sharp as the screen shows it, and
// is as large on paper as at ratio 1, lines of no width included.
#include "figure_fixture.h"
#include "media/figure_media.h"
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

// A 700 × 700 figure with an area drawn as the plot window draws its own: unit ticks, the dotted grid,
// the axis lines at zero.
struct GriddedArea : FigureWindow {
    Area* ax;
    GriddedArea() : FigureWindow(700, 700)
    {
        ax = fig->add_area({0.1, 0.2, 0.75, 0.6});
        ax->set_view(-4, 6, -4, 6);
        ax->set_unit_ticks();
        ax->set_grid_dotted();
        ax->set_axis_lines_at_zero();
    }
};

TEST(FigurePngAtRatioTwo, HasTheWindowsDevicePixelsAndTheSizeOnPaperOfRatioOne)
{
    GriddedArea w;
    ASSERT_EQ(w.fig->devicePixelRatioF(), 2.0) << "run with QT_SCALE_FACTOR=2";
    Area* ax = w.ax;
    ax->plot({-4, 6}, {-3, 5}, {"#0000ff", 1});
    ax->arrowhead_right("black");
    Slider slider(w.fig, {0.12, 0.05, 0.6, 0.05}, Qt::Horizontal, 0, 5, 2, "#00a");
    w.fig->replot();
    const QImage saved = QImage::fromData(figure_png(*w.fig).value(), "PNG").convertToFormat(QImage::Format_RGB32);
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

    // The axis lines, of no width, are one figure pixel wide, two device pixels, on the window as in
    // the file: where a line at data 0 crosses x = 0.5 and y = 0.5, between grid lines.
    const QPoint x_axis = (ax->pixel_at(0.5, 0) * 2).toPoint();
    const QPoint y_axis = (ax->pixel_at(0, 0.5) * 2).toPoint();
    for (const QImage* image : {&painted, &saved}) {
        EXPECT_EQ(run_across(*image, x_axis, Qt::Horizontal, 6, axis), 2);
        EXPECT_EQ(run_across(*image, y_axis, Qt::Vertical, 6, axis), 2);
    }
}

// What a line of no width is on the window at ratio 2 is what it is in the saved image: the grid,
// the axis lines and the ticks, pixel for pixel, and the grid dotted, not dashed.
TEST(FigurePngAtRatioTwo, ShowsTheGridAxisLinesAndTicksOfTheSavedImage)
{
    GriddedArea w;
    ASSERT_EQ(w.fig->devicePixelRatioF(), 2.0) << "run with QT_SCALE_FACTOR=2";
    const Area* ax = w.ax;
    FigureProbe::show_now(*w.fig);
    const QImage saved = QImage::fromData(figure_png(*w.fig).value(), "PNG").convertToFormat(QImage::Format_RGB32);
    const QImage painted = w.fig->grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(painted.size(), saved.size());
    const QRect area(ax->rect().topLeft() * 2, ax->rect().size() * 2);
    int differing = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (painted.pixel(x, y) != saved.pixel(x, y) && differing++ < 5)
                ADD_FAILURE() << "at " << x << ", " << y;
    EXPECT_EQ(differing, 0);

    // A grid line down x = 2, from y = 5.5 on: two device pixels wide, dots of two device pixels and
    // gaps of four, on the bottom's phase; and the tick at its foot on the x axis, as wide and in line
    // with it. Lines of no width are centred on their figure pixel, as the saved image has them.
    const int column = qRound(ax->pixel_at(2, 0).x()) * 2;
    const int from = qRound(ax->pixel_at(0, 5.5).y()) * 2;
    const int bottom = ax->rect().bottom();
    const int tick_row = qRound(ax->pixel_at(0, 0).y()) * 2 - 6;
    QString dots;
    for (int y = from; y < from + 24; ++y)
        dots += (bottom - (y + 1) / 2) % 3 == 0 ? '*' : '.';
    for (const QImage* image : {&painted, &saved}) {
        QString along, across, tick;
        for (int y = from; y < from + 24; ++y)
            along += image->pixel(column, y) == qRgb(200, 200, 200) ? '*' : '.';
        for (int x = column - 2; x < column + 4; ++x) {
            across += image->pixel(x, from) == qRgb(200, 200, 200) || image->pixel(x, from + 1) == qRgb(200, 200, 200) ||
                              image->pixel(x, from + 2) == qRgb(200, 200, 200)
                          ? '*'
                          : '.';
            tick += image->pixel(x, tick_row) == qRgb(0, 0, 0) ? '*' : '.';
        }
        EXPECT_EQ(along, dots);
        EXPECT_EQ(across, ".**...");
        EXPECT_EQ(tick, ".**...");
    }
}

} // namespace
} // namespace orvik
