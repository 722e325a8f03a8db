// The PNG encoder: every pixel, the resolution and the texts come back as they were given, and the rows
// are stored unfiltered, as the quick write chooses.
#include "media/png_bytes.h"
#include "media/zlib_stream.h"
#include <QBuffer>
#include <QImageReader>
#include <QtEndian>
#include <algorithm>
#include <gtest/gtest.h>
#include <zlib.h>

namespace orvik {
namespace {

// A picture with every kind of pixel the figure has: flat areas, a gradient, single odd pixels.
QImage sample(QImage::Format format)
{
    // Width and height differ, so swapped sides would show. With alpha asked for, it climbs in
    // steps of 5 from 0 at the corner to 255 where x + y is 51, so clear, half clear and opaque
    // pixels all occur.
    QImage image(37, 23, format);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixelColor(x, y,
                                QColor(x * 7 % 256, y * 11 % 256, (x * y) % 256,
                                       format == QImage::Format_RGB32 ? 255 : (x + y) * 5 % 256));
    // The two resolutions differ so that an exchange of the axes is noticed when they are read
    // back.
    image.setDotsPerMeterX(3150);
    image.setDotsPerMeterY(6299);
    return image;
}

struct Chunk {
    QByteArray type, data;
};

// Walks the file by its lengths: after the 8-byte signature each chunk is a 4-byte big-endian
// length, a 4-byte type, the data and a 4-byte CRC. A header chunk with 13 bytes of data at 8 thus
// puts the next chunk at 8 + 12 + 13 = 33. The CRC is stepped over, not checked.
std::vector<Chunk> chunks_of(const QByteArray& png)
{
    std::vector<Chunk> chunks;
    for (qsizetype at = 8; at + 12 <= png.size();) {
        const auto length = static_cast<qsizetype>(qFromBigEndian<quint32>(png.constData() + at));
        chunks.push_back({png.mid(at + 4, 4), png.mid(at + 8, length)});
        at += 12 + length;
    }
    return chunks;
}

// The image data as the rows were stored: each row's filter byte, then its pixels.
QByteArray stored_rows(const QByteArray& png, qsizetype expected)
{
    // The IDAT chunks together hold a single zlib stream, so they are joined before inflating; one
    // chunk alone need not be inflatable.
    QByteArray compressed;
    for (const Chunk& c : chunks_of(png))
        if (c.type == "IDAT")
            compressed += c.data;
    // Room for exactly the expected bytes: a stream that holds more makes uncompress fail, and the
    // empty result then trips the caller's size assertion.
    QByteArray rows(expected, '\0');
    uLongf size = static_cast<uLongf>(expected);
    if (uncompress(reinterpret_cast<Bytef*>(rows.data()), &size, reinterpret_cast<const Bytef*>(compressed.constData()),
                   static_cast<uLong>(compressed.size())) != Z_OK)
        return {};
    return rows;
}

struct Case {
    const char* name;
    QImage::Format given;
    int bytes_per_pixel; // as stored: RGB or RGBA
};

// Found by GoogleTest through the namespace of Case; without it a failing parameter would be
// printed as raw bytes.
void PrintTo(const Case& c, std::ostream* out)
{
    *out << c.name;
}

class PngBytes : public ::testing::TestWithParam<Case> { };

TEST_P(PngBytes, ReadBackIsThePictureGivenWithItsResolution)
{
    const QImage image = sample(GetParam().given);
    QByteArray png = png_bytes(image);
    // QBuffer reads from the array it is pointed at, so the bytes need a named variable that
    // outlives the reader.
    QBuffer buffer(&png);
    QImageReader reader(&buffer, "png");
    const QImage read = reader.read();
    ASSERT_FALSE(read.isNull()) << reader.errorString().toStdString();
    EXPECT_EQ(read.hasAlphaChannel(), GetParam().bytes_per_pixel == 4);
    // Both sides go to one format because the reader chooses its own. The premultiplied case is
    // compared with its own conversion, not with the colours first set, since premultiplying
    // already rounds them.
    EXPECT_EQ(read.convertToFormat(QImage::Format_ARGB32), image.convertToFormat(QImage::Format_ARGB32));
    EXPECT_EQ(read.dotsPerMeterX(), 3150);
    EXPECT_EQ(read.dotsPerMeterY(), 6299);
}

TEST_P(PngBytes, EveryRowIsStoredUnfiltered)
{
    const QImage image = sample(GetParam().given);
    // One filter byte, then the pixels: 1 + 37 * 3 = 112 bytes for an opaque row, 1 + 37 * 4 = 149
    // with alpha.
    const qsizetype row = 1 + image.width() * GetParam().bytes_per_pixel;
    const QByteArray rows = stored_rows(png_bytes(image), row * image.height());
    ASSERT_EQ(rows.size(), row * image.height());
    for (int y = 0; y < image.height(); ++y)
        EXPECT_EQ(rows[y * row], 0) << "row " << y;
}

INSTANTIATE_TEST_SUITE_P(Formats, PngBytes,
                         ::testing::Values(Case{"opaque", QImage::Format_RGB32, 3},
                                           Case{"with alpha", QImage::Format_ARGB32, 4},
                                           Case{"premultiplied alpha", QImage::Format_ARGB32_Premultiplied, 4}),
                         [](const auto& info) {
                             std::string name = info.param.name;
                             // Test names may not hold spaces, so "with alpha" runs as
                             // "with_alpha".
                             std::replace(name.begin(), name.end(), ' ', '_');
                             return name;
                         });

TEST(PngBytes, TheImagesTextsGoWithIt)
{
    QImage image = sample(QImage::Format_RGB32);
    // The minus sign U+2212 lies outside Latin-1, so this title survives only if the text is
    // stored as Unicode.
    image.setText("Title", "y = x\u00b2 \u2212 2x \u2212 3");
    image.setText("Software", "Orvik");
    QByteArray png = png_bytes(image);
    QBuffer buffer(&png);
    const QImage read = QImageReader(&buffer, "png").read();
    EXPECT_EQ(read.text("Title"), "y = x\u00b2 \u2212 2x \u2212 3");
    EXPECT_EQ(read.text("Software"), "Orvik");
}

// An image of several parts' worth, every row different: the parts compressed apart read back as one.
TEST(PngBytes, ALargeImageReadsBackWhole)
{
    // As stored this is 900 rows of 1 + 1300 * 3 = 3901 bytes, about 3.5 million in all.
    QImage image(1300, 900, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb((x * 31 + y) % 256, (y * 17) % 256, x % 3 == 0 ? 255 : (x ^ y) % 256));
    QByteArray png = png_bytes(image);
    QBuffer buffer(&png);
    QImageReader reader(&buffer, "png");
    const QImage read = reader.read();
    ASSERT_FALSE(read.isNull()) << reader.errorString().toStdString();
    EXPECT_TRUE(read.convertToFormat(QImage::Format_RGB32) == image);
}

// Rows few and many, short and long, below, at and across the size from which they are cut into
// parts: zlib's own inflater reads the stream whole and finds its checksum right.
struct RowsCase {
    std::size_t count, bytes;
};

void PrintTo(const RowsCase& c, std::ostream* out)
{
    *out << c.count << " rows of " << c.bytes << " bytes";
}

class ZlibStream : public ::testing::TestWithParam<RowsCase> { };

TEST_P(ZlibStream, InflatesToTheRowsGiven)
{
    const RowsCase c = GetParam();
    std::vector<unsigned char> data(c.count * c.bytes);
    // Each stretch of 251 bytes opens with 120 equal ones, which compress well, and goes on with
    // 131 scattered ones, which hardly do. Row lengths are not multiples of 251, so the pattern
    // shifts from row to row and a misplaced row is noticed.
    for (std::size_t i = 0; i < data.size(); ++i)
        data[i] = static_cast<unsigned char>(i % 251 < 120 ? 255 : (i * 2654435761u) >> 24);
    // Rows are fetched through this callback, which finds each by its number and only reads
    // `data`; the order in which they are asked for makes no difference.
    const Rows rows{c.count, c.bytes, [&](std::size_t row, unsigned char* out) {
                        std::copy_n(data.begin() + static_cast<std::ptrdiff_t>(row * c.bytes), c.bytes, out);
                    }};
    const QByteArray stream = zlib_stream(rows, 3);
    ASSERT_FALSE(stream.isEmpty());
    // One byte more than expected, so that a stream with a surplus byte still inflates and is then
    // caught by the comparison of sizes.
    std::vector<unsigned char> back(data.size() + 1);
    uLongf size = static_cast<uLongf>(back.size());
    ASSERT_EQ(uncompress(back.data(), &size, reinterpret_cast<const Bytef*>(stream.constData()),
                         static_cast<uLong>(stream.size())),
              Z_OK);
    back.resize(size);
    EXPECT_TRUE(back == data);
}

// In bytes the totals are 1, 300000, 560000, 260524, 630300 and 3151500; the second is a single
// long row, the third very many short ones.
INSTANTIATE_TEST_SUITE_P(Sizes, ZlibStream,
                         ::testing::Values(RowsCase{1, 1}, RowsCase{1, 300000}, RowsCase{80000, 7}, RowsCase{124, 2101},
                                           RowsCase{300, 2101}, RowsCase{1500, 2101}));

TEST(PngBytes, NoImageGivesNoBytes)
{
    EXPECT_TRUE(png_bytes(QImage()).isEmpty());
}

} // namespace
} // namespace orvik
