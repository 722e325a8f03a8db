// Compares a picture with a reference drawn by Qt's raster engine alone, within the curves' tolerance
// (stroke_tolerance.h), for the scripts that check pictures; exits 0 when it holds.
//   picture_tolerance SEEN.png EXPECTED.png [DIFFERENCES.png]
// The third picture, when named, shows the pixels beyond the tolerance in red and those within it in grey.
#include <QImage>
#include <cstdio>

#include "stroke_tolerance.h"

namespace {

QImage differences(const QImage& seen, const QImage& expected)
{
    const QImage a = seen.convertToFormat(QImage::Format_RGB32);
    const QImage b = expected.convertToFormat(QImage::Format_RGB32);
    QImage out(a.size(), QImage::Format_RGB32);
    out.fill(Qt::white);
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const int off = orvik::testing::channel_difference(a.pixel(x, y), b.pixel(x, y));
            if (off > orvik::testing::stroke_channel_tolerance)
                out.setPixel(x, y, qRgb(255, 0, 0));
            else if (off > 0)
                out.setPixel(x, y, qRgb(200, 200, 200));
        }
    return out;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3 || argc > 4) {
        std::fprintf(stderr, "usage: picture_tolerance SEEN.png EXPECTED.png [DIFFERENCES.png]\n");
        return 2;
    }
    const QImage seen(QString::fromLocal8Bit(argv[1]));
    const QImage expected(QString::fromLocal8Bit(argv[2]));
    if (seen.isNull() || expected.isNull()) {
        std::fprintf(stderr, "%s cannot be read\n", seen.isNull() ? argv[1] : argv[2]);
        return 2;
    }
    const orvik::testing::PictureDifference d = orvik::testing::picture_difference(seen, expected);
    std::printf("%s\n", orvik::testing::describe(d).c_str());
    if (argc == 4 && d.same_size && !differences(seen, expected).save(QString::fromLocal8Bit(argv[3]))) {
        std::fprintf(stderr, "%s cannot be written\n", argv[3]);
        return 2;
    }
    return orvik::testing::within_stroke_tolerance(d) ? 0 : 1;
}
