#include "media/png_bytes.h"
#include <QList>
#include <new>
#include <png.h>
#include <vector>

namespace orvik {
namespace {

constexpr int compression_level = 3;

struct Output {
    QByteArray* bytes;
    bool out_of_memory = false;
};

// libpng's errors end in a longjmp, which must not cross a frame with C++ objects still alive: the
// memory a write lacks is noted here, and libpng told once the handler is left.
void append(png_structp png, png_bytep data, png_size_t size)
{
    auto* out = static_cast<Output*>(png_get_io_ptr(png));
    try {
        out->bytes->append(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    } catch (const std::bad_alloc&) {
        out->out_of_memory = true;
    }
    if (out->out_of_memory)
        png_error(png, "out of memory");
}

void flush(png_structp)
{
}

// Warnings (a text too long for its chunk, say) leave the file as good as without them.
void ignore_warning(png_structp, png_const_charp)
{
}

// Only plain data from here to the rows' end: a libpng error jumps back to the setjmp.
bool write_png(png_structp png, png_infop info, const QImage& image, Output& out, std::vector<png_text>& texts)
{
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_set_write_fn(png, &out, append, flush);
    const bool alpha = image.format() == QImage::Format_ARGB32;
    png_set_IHDR(png, info, static_cast<png_uint_32>(image.width()), static_cast<png_uint_32>(image.height()), 8,
                 alpha ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    if (image.dotsPerMeterX() > 0 && image.dotsPerMeterY() > 0)
        png_set_pHYs(png, info, static_cast<png_uint_32>(image.dotsPerMeterX()),
                     static_cast<png_uint_32>(image.dotsPerMeterY()), PNG_RESOLUTION_METER);
    if (!texts.empty())
        png_set_text(png, info, texts.data(), static_cast<int>(texts.size()));
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_set_compression_level(png, compression_level);
    png_write_info(png, info);
    // The image's pixels are 32-bit words 0xAARRGGBB: bytes B, G, R, A in memory on a little-endian
    // machine, A, R, G, B on a big-endian one.
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
    png_set_bgr(png);
    if (!alpha)
        png_set_filler(png, 0, PNG_FILLER_AFTER);
#else
    if (alpha)
        png_set_swap_alpha(png);
    else
        png_set_filler(png, 0, PNG_FILLER_BEFORE);
#endif
    for (int y = 0; y < image.height(); ++y)
        png_write_row(png, image.constScanLine(y));
    png_write_end(png, info);
    return true;
}

} // namespace

QByteArray png_bytes(const QImage& source)
{
    if (source.isNull())
        return {};
    const QImage image =
        source.convertToFormat(source.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    if (image.isNull())
        return {};
    QList<QByteArray> keys, values;
    std::vector<png_text> texts;
    for (const QString& key : image.textKeys()) {
        keys.push_back(key.toLatin1());
        values.push_back(image.text(key).toUtf8());
    }
    for (qsizetype i = 0; i < keys.size(); ++i) {
        png_text text{};
        text.compression = PNG_ITXT_COMPRESSION_NONE;
        text.key = keys[i].data();
        text.text = values[i].data();
        text.itxt_length = static_cast<size_t>(values[i].size());
        texts.push_back(text);
    }
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, ignore_warning);
    if (!png)
        return {};
    png_infop info = png_create_info_struct(png);
    QByteArray bytes;
    Output out{&bytes};
    const bool written = info && write_png(png, info, image, out, texts);
    png_destroy_write_struct(&png, &info);
    return written ? bytes : QByteArray();
}

} // namespace orvik
