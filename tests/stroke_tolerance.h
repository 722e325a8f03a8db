#pragma once
// A picture of the figure against one of the same drawn by Qt's raster engine alone: the reference
// pictures of tests/pictures and docs/images, made before the curves were stroked by AGG into raster
// images, and the library's own pixmap, which Qt still draws. The two rasterizers cover the pixels
// along a line's edges a little differently, so such pictures are the same within a tolerance: every
// channel of every pixel within 2 % (5 of 255), and only a few pixels beyond that, where a thin line
// crosses another or meets the view's edge. Two pictures both drawn by the figure are still compared
// pixel for pixel.
#include <QImage>
#include <QRect>
#include <QString>
#include <algorithm>
#include <cstdlib>
#include <string>

namespace orvik::testing {

constexpr int stroke_channel_tolerance = 5;        // of 255
constexpr int stroke_pixels_beyond_tolerance = 16; // in one picture

struct PictureDifference {
    bool same_size = true;
    int differing = 0; // pixels that are not the same at all
    int beyond = 0;    // of them, pixels with a channel off by more than the tolerance
    int largest = 0;   // the largest difference of a channel, of 255
    QRect where;       // the pixels beyond the tolerance
};

inline int channel_difference(QRgb a, QRgb b)
{
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
}

inline PictureDifference picture_difference(const QImage& seen, const QImage& expected)
{
    PictureDifference d;
    if (seen.size() != expected.size()) {
        d.same_size = false;
        return d;
    }
    const QImage a = seen.convertToFormat(QImage::Format_RGB32);
    const QImage b = expected.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < a.height(); ++y) {
        const auto* line_a = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* line_b = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            if (line_a[x] == line_b[x])
                continue;
            ++d.differing;
            const int off = channel_difference(line_a[x], line_b[x]);
            d.largest = std::max(d.largest, off);
            if (off > stroke_channel_tolerance) {
                ++d.beyond;
                d.where |= QRect(x, y, 1, 1);
            }
        }
    }
    return d;
}

inline bool within_stroke_tolerance(const PictureDifference& d)
{
    return d.same_size && d.beyond <= stroke_pixels_beyond_tolerance;
}

inline std::string describe(const PictureDifference& d)
{
    if (!d.same_size)
        return "sizes differ";
    return QString("%1 pixels differ, %2 of them by more than %3 of 255 (at most %4 may), within %5,%6 %7x%8; "
                   "the largest difference %9 of 255")
        .arg(d.differing)
        .arg(d.beyond)
        .arg(stroke_channel_tolerance)
        .arg(stroke_pixels_beyond_tolerance)
        .arg(d.where.x())
        .arg(d.where.y())
        .arg(d.where.width())
        .arg(d.where.height())
        .arg(d.largest)
        .toStdString();
}

} // namespace orvik::testing
