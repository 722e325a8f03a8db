// The curves' stroke into raster images: the picture of Qt's own stroke within the curves' tolerance,
// cut at the view and kept inside the painter's clipping, a part drawn on its own the very pixels of
// the whole, and every other device left to Qt.
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QPixmap>
#include <cmath>
#include <gtest/gtest.h>

#include "figure/agg_stroke.h"
#include "stroke_tolerance.h"

namespace orvik {
namespace {

// Draws the same sampled lines with the program's own stroke and with Qt's, into images of equal
// size, and compares the pixels. Other tests use the program's stroke alone, counting pixels that
// are no longer white to show that it keeps to the view and to the painter's clipping, or drawing
// a part separately and requiring identical pixels. The last test gives it devices and painter
// states it must refuse, where it returns false and leaves the picture blank.
constexpr QSize stroke_picture_size(300, 240);

struct StrokeCase {
    const char* name;
    // Device pixels for each logical unit; the points, the pen and the view are all in logical
    // units.
    double ratio;
    bool dashed;
    double width;
    QColor colour;
};

void PrintTo(const StrokeCase& c, std::ostream* os)
{
    *os << c.name;
}

QPen stroke_pen(const StrokeCase& c)
{
    QPen pen(c.colour);
    pen.setWidthF(c.width);
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::RoundJoin);
    // Qt measures dashes in pen widths: at a width of 1.67 the dash is about 6.2 long and the gap
    // about 2.7.
    if (c.dashed)
        pen.setDashPattern({3.7, 1.6});
    return pen;
}

// A parabola through the view and beyond its top, and a straight line of many samples in line.
QVector<QPointF> stroke_parabola()
{
    QVector<QPointF> points;
    for (int i = 0; i <= 300; ++i) {
        const double x = -20 + i;
        // With y pointing down, the curve starts at -57.2, above the view, and reaches 250 at x =
        // 140, below the view's lower edge at 215.5. It is therefore cut at both.
        points << QPointF(x, 250 - 0.012 * (x - 140) * (x - 140));
    }
    return points;
}

QVector<QPointF> stroke_straight_line()
{
    QVector<QPointF> points;
    // Runs from (10, 230) to (285, 22.5), past the view's left and right edges at 20.5 and 270.5.
    for (int i = 0; i <= 250; ++i)
        points << QPointF(10 + 1.1 * i, 230 - 0.83 * i);
    return points;
}

// At ratio 1 the half units put the edges through the middle of pixels; at ratio 2 they fall
// between pixels.
const QRectF stroke_view(20.5, 15.5, 250, 200);

QImage stroke_blank(double ratio, QImage::Format format = QImage::Format_ARGB32_Premultiplied)
{
    // At ratio 2 the image has 600 by 480 pixels, and the ratio set on it lets a painter go on
    // working in 300 by 240 units. A new QImage holds undefined pixels, so it must be filled;
    // white is the background the counts look for.
    QImage image(stroke_picture_size * ratio, format);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    return image;
}

// Qt's way: the stroke's outline cut at the view, filled.
void stroke_with_qt(QPainter& painter, const QVector<QPointF>& points, const QPen& pen)
{
    QPainterPath line(points.front());
    for (const QPointF& p : points)
        line.lineTo(p);
    QPainterPath clip;
    clip.addRect(stroke_view);
    QPainterPath outline = QPainterPathStroker(pen).createStroke(line).intersected(clip);
    // The outline can overlap itself; under the odd-even rule such places could come out as holes.
    // The rule is set on the path that is filled, after the intersection has made it.
    outline.setFillRule(Qt::WindingFill);
    painter.fillPath(outline, pen.brush());
}

QImage stroked_picture(const StrokeCase& c, const QVector<QPointF>& points, bool with_agg)
{
    QImage image = stroke_blank(c.ratio);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    if (with_agg)
        EXPECT_TRUE(stroke_into_image(painter, points, stroke_pen(c), stroke_view));
    else
        stroke_with_qt(painter, points, stroke_pen(c));
    return image;
}

int stroke_coloured_pixels(const QImage& image)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += image.pixel(x, y) != qRgb(255, 255, 255);
    return n;
}

class AggStroke : public ::testing::TestWithParam<StrokeCase> { };

TEST_P(AggStroke, IsQtsStrokeWithinTheCurvesTolerance)
{
    for (const QVector<QPointF>& points : {stroke_parabola(), stroke_straight_line()}) {
        const QImage agg = stroked_picture(GetParam(), points, true);
        const QImage qt = stroked_picture(GetParam(), points, false);
        // Two blank pictures would agree perfectly, so a least amount of drawing is asked for,
        // growing with the ratio because a line covers more pixels.
        EXPECT_GT(stroke_coloured_pixels(agg), 200 * GetParam().ratio);
        const testing::PictureDifference d = testing::picture_difference(agg, qt);
        EXPECT_TRUE(testing::within_stroke_tolerance(d)) << testing::describe(d);
    }
}

// Nothing beyond the view's device pixels, the ones its edges run through included.
TEST_P(AggStroke, LeavesEverythingOutsideTheViewAsItWas)
{
    const double r = GetParam().ratio;
    const QImage agg = stroked_picture(GetParam(), stroke_parabola(), true);
    // At ratio 1 the view spans 20.5 to 270.5 and touches columns 20 to 270, which are 251: hence
    // rounding down at the start and one more than the width.
    const QRect inside(static_cast<int>(std::floor(stroke_view.left() * r)),
                       static_cast<int>(std::floor(stroke_view.top() * r)),
                       static_cast<int>(std::ceil(stroke_view.width() * r)) + 1,
                       static_cast<int>(std::ceil(stroke_view.height() * r)) + 1);
    int outside = 0;
    for (int y = 0; y < agg.height(); ++y)
        for (int x = 0; x < agg.width(); ++x)
            outside += !inside.contains(x, y) && agg.pixel(x, y) != qRgb(255, 255, 255);
    EXPECT_EQ(outside, 0);
}

// A part drawn into pixels of its own, moved by whole device pixels as the partial redraw moves it,
// is the whole picture's pixels there.
TEST_P(AggStroke, DrawsAPartAsTheWholeDrawsIt)
{
    const double r = GetParam().ratio;
    const QRect clip(18, 12, 260, 210);
    for (const QVector<QPointF>& points : {stroke_parabola(), stroke_straight_line()}) {
        QImage whole = stroke_blank(r);
        {
            // The braces end the painter before the image is read.
            QPainter painter(&whole);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setClipRect(clip);
            ASSERT_TRUE(stroke_into_image(painter, points, stroke_pen(GetParam()), stroke_view));
        }
        // With parts of 150 by 120 each corner leaves the part inside the 300 by 240 picture, as
        // 101 + 150 = 251 and 77 + 120 = 197, so the memory addressed below belongs to the buffer.
        for (const QPoint corner : {QPoint(37, 23), QPoint(101, 0), QPoint(0, 77)}) {
            QImage buffer = stroke_blank(r);
            const QRect part(corner, QSize(150, 120));
            const QRect device(part.topLeft() * r, part.size() * r);
            // The address of the part's first pixel, at four bytes a pixel. For the corner (37,
            // 23) at ratio 2 that is row 46, column 74.
            uchar* first = buffer.bits() + device.y() * buffer.bytesPerLine() + device.x() * 4;
            // This image copies nothing: it is a window on the buffer's memory and uses the
            // buffer's row length to step from line to line. The buffer must outlive it.
            QImage pixels(first, device.width(), device.height(), buffer.bytesPerLine(), buffer.format());
            pixels.setDevicePixelRatio(r);
            {
                QPainter painter(&pixels);
                painter.setRenderHint(QPainter::Antialiasing);
                // Brings the part's corner to the origin. It comes before the clip is set because
                // a clip is taken in the coordinates in force at the call, and it has to cover the
                // same piece of the picture as in the whole.
                painter.translate(-part.topLeft());
                painter.setClipRect(clip);
                ASSERT_TRUE(stroke_into_image(painter, points, stroke_pen(GetParam()), stroke_view));
            }
            // Exact equality, with no tolerance: a redrawn part must leave no seam beside the
            // pixels already there.
            EXPECT_EQ(buffer.copy(device), whole.copy(device)) << corner.x() << "," << corner.y();
        }
    }
}

TEST_P(AggStroke, KeepsInsideThePaintersClipping)
{
    const double r = GetParam().ratio;
    QImage image = stroke_blank(r);
    const QRect clip(200, 40, 60, 120);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setClipRect(clip);
        ASSERT_TRUE(stroke_into_image(painter, stroke_parabola(), stroke_pen(GetParam()), stroke_view));
    }
    const QRect device(clip.topLeft() * r, clip.size() * r);
    int inside = 0, outside = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const bool coloured = image.pixel(x, y) != qRgb(255, 255, 255);
            (device.contains(x, y) ? inside : outside) += coloured;
        }
    // The parabola crosses this clip from about (227, 160) to (260, 77), so something must be
    // drawn; otherwise a stroke that did nothing would pass the check outside.
    EXPECT_GT(inside, 50);
    EXPECT_EQ(outside, 0);
}

// The translucent colour matters for overlaps: a pixel painted twice comes out darker than one
// painted once.
INSTANTIATE_TEST_SUITE_P(Cases, AggStroke,
                         ::testing::Values(StrokeCase{"solid", 1, false, 1.11, QColor("#0000ff")},
                                           StrokeCase{"dashed", 1, true, 1.67, QColor("#ff00ff")},
                                           StrokeCase{"translucent", 1, false, 1.67, QColor(0, 128, 0, 90)},
                                           StrokeCase{"solid_at_ratio_2", 2, false, 1.11, QColor("#0000ff")},
                                           StrokeCase{"dashed_at_ratio_2", 2, true, 1.67, QColor("#ff00ff")}),
                         [](const auto& info) { return std::string(info.param.name); });

// Vector files, printers, pixmaps, other pixel formats and clippings of several rectangles are Qt's:
// the stroke draws nothing there and says so.
TEST(AggStrokeElsewhere, LeavesEveryOtherDeviceToQt)
{
    const QPen pen = stroke_pen({"solid", 1, false, 1.11, QColor("#0000ff")});
    {
        QPixmap pixmap(stroke_picture_size);
        pixmap.fill(Qt::white);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        EXPECT_FALSE(stroke_into_image(painter, stroke_parabola(), pen, stroke_view));
        // Painting must be finished before the pixmap is turned into an image.
        painter.end();
        EXPECT_EQ(stroke_coloured_pixels(pixmap.toImage()), 0);
    }
    {
        QImage image = stroke_blank(1, QImage::Format_RGB888);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        EXPECT_FALSE(stroke_into_image(painter, stroke_parabola(), pen, stroke_view));
    }
    {
        QImage image = stroke_blank(1);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        // Two separate squares make a region that is not one rectangle.
        painter.setClipRegion(QRegion(10, 10, 50, 50) + QRegion(100, 100, 50, 50));
        EXPECT_FALSE(stroke_into_image(painter, stroke_parabola(), pen, stroke_view));
        // Clipping is turned off so that the rotation alone accounts for the second refusal.
        painter.setClipping(false);
        painter.rotate(10);
        EXPECT_FALSE(stroke_into_image(painter, stroke_parabola(), pen, stroke_view));
        painter.end();
        // Read after both refusals, so neither may have left a mark.
        EXPECT_EQ(stroke_coloured_pixels(image), 0);
    }
}

} // namespace
} // namespace orvik
