#include "media/png_bytes.h"

#include "media/zlib_stream.h"

#include <QtEndian>
#include <new>
#include <zlib.h>

namespace orvik {
namespace {

constexpr int compression_level = 3;
constexpr int longest_keyword = 79;

void append_u32(QByteArray& bytes, quint32 value)
{
    char big_endian[4];
    qToBigEndian(value, big_endian);
    bytes.append(big_endian, 4);
}

// A chunk: its length, its type, its data and the CRC of type and data.
void append_chunk(QByteArray& png, const char (&type)[5], const QByteArray& data)
{
    append_u32(png, static_cast<quint32>(data.size()));
    const qsizetype typed = png.size();
    png.append(type, 4);
    png.append(data);
    const auto* checked = reinterpret_cast<const Bytef*>(png.constData() + typed);
    append_u32(png,
               static_cast<quint32>(crc32_z(crc32(0, nullptr, 0), checked, static_cast<z_size_t>(4 + data.size()))));
}

QByteArray header(const QImage& image, bool alpha)
{
    QByteArray data;
    append_u32(data, static_cast<quint32>(image.width()));
    append_u32(data, static_cast<quint32>(image.height()));
    const char depth_and_form[] = {8, static_cast<char>(alpha ? 6 : 2), 0, 0, 0}; // RGBA or RGB, 8 bits
    data.append(depth_and_form, 5);
    return data;
}

QByteArray resolution(const QImage& image)
{
    QByteArray data;
    append_u32(data, static_cast<quint32>(image.dotsPerMeterX()));
    append_u32(data, static_cast<quint32>(image.dotsPerMeterY()));
    data.append(char(1)); // per metre
    return data;
}

// An international text, uncompressed: keyword, no compression, no language, the text in UTF-8. A
// key a PNG cannot hold (empty, too long, not Latin-1) is left out, as the image is as good without it.
bool append_text(QByteArray& png, const QString& key, const QString& text)
{
    const QByteArray keyword = key.toLatin1();
    if (keyword.isEmpty() || keyword.size() > longest_keyword || keyword.contains('\0') ||
        QString::fromLatin1(keyword) != key)
        return false;
    QByteArray data = keyword;
    data.append('\0').append('\0').append('\0').append('\0').append('\0');
    data.append(text.toUtf8());
    append_chunk(png, "iTXt", data);
    return true;
}

// Every row unfiltered (a filter byte 0, then its pixels): the figure's large flat areas compress as
// well so, and no time goes on trying filters. The image's words are 0xAARRGGBB.
Rows unfiltered_rows(const QImage& image, bool alpha)
{
    const int width = image.width();
    const int channels = alpha ? 4 : 3;
    const auto write = [&image, width, alpha](std::size_t y, unsigned char* out) {
        *out++ = 0;
        const auto* pixels = reinterpret_cast<const QRgb*>(image.constScanLine(static_cast<int>(y)));
        for (int x = 0; x < width; ++x) {
            const QRgb p = pixels[x];
            *out++ = static_cast<unsigned char>(qRed(p));
            *out++ = static_cast<unsigned char>(qGreen(p));
            *out++ = static_cast<unsigned char>(qBlue(p));
            if (alpha)
                *out++ = static_cast<unsigned char>(qAlpha(p));
        }
    };
    return Rows{std::size_t(image.height()), 1 + std::size_t(width) * channels, write};
}

} // namespace

QByteArray png_bytes(const QImage& source)
{
    if (source.isNull())
        return {};
    try {
        const bool alpha = source.hasAlphaChannel();
        const QImage image = source.convertToFormat(alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
        if (image.isNull())
            return {};
        const QByteArray pixels = zlib_stream(unfiltered_rows(image, alpha), compression_level);
        if (pixels.isEmpty())
            return {};
        QByteArray png("\x89PNG\r\n\x1a\n", 8);
        append_chunk(png, "IHDR", header(image, alpha));
        if (image.dotsPerMeterX() > 0 && image.dotsPerMeterY() > 0)
            append_chunk(png, "pHYs", resolution(image));
        for (const QString& key : image.textKeys())
            append_text(png, key, image.text(key));
        append_chunk(png, "IDAT", pixels);
        append_chunk(png, "IEND", {});
        return png;
    } catch (const std::bad_alloc&) {
        return {};
    }
}

} // namespace orvik
