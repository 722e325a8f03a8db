/*
 * Encodes images as a looping GIF in memory: giflib hands its output to a callback that appends to
 * a local byte array. The screen description and the loop block go first, then for each image its
 * delay, its descriptor with palette, and its pixel rows. The array holds a complete file only
 * after closing, so the bytes are returned only once the closing has succeeded.
 */
#include "media/animated_gif.h"

#include <gif_lib.h>

#include <QString>
#include <memory>

namespace orvik {

namespace {

// giflib takes a count other than `length` as a failed write. UserData is the array given to
// EGifOpen.
int append_bytes(GifFileType* gif, const GifByteType* bytes, int length)
{
    static_cast<QByteArray*>(gif->UserData)->append(reinterpret_cast<const char*>(bytes), length);
    return length;
}

// Serves the early returns, where the failure is already known, so the error of closing is
// dropped.
struct GifCloser {
    void operator()(GifFileType* gif) const { EGifCloseFile(gif, nullptr); }
};
using GifWriter = std::unique_ptr<GifFileType, GifCloser>;

struct MapFreer {
    void operator()(ColorMapObject* map) const { GifFreeMapObject(map); }
};
using ColourMap = std::unique_ptr<ColorMapObject, MapFreer>;

// GifErrorString gives null for a code it does not know.
QString gif_trouble(int error)
{
    const char* said = GifErrorString(error);
    return QString("GIF: ") + (said ? said : "unknown error");
}

// Players repeat the frames for ever after this block.
bool put_loop_forever(GifFileType* gif)
{
    static const GifByteType netscape[] = {'N', 'E', 'T', 'S', 'C', 'A', 'P', 'E', '2', '.', '0'};
    static const GifByteType always[] = {1, 0, 0};
    return EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE) == GIF_OK &&
           EGifPutExtensionBlock(gif, sizeof netscape, netscape) == GIF_OK &&
           EGifPutExtensionBlock(gif, sizeof always, always) == GIF_OK && EGifPutExtensionTrailer(gif) == GIF_OK;
}

bool put_delay(GifFileType* gif, int delay_cs)
{
    GraphicsControlBlock control{};
    // Each frame covers the whole screen without transparency, so the previous one needs no
    // clearing.
    control.DisposalMode = DISPOSE_DO_NOT;
    control.DelayTime = delay_cs;
    control.TransparentColor = NO_TRANSPARENT_COLOR;
    GifByteType bytes[4];
    const auto length = static_cast<int>(EGifGCBToExtension(&control, bytes));
    return EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, length, bytes) == GIF_OK;
}

// The palette of one frame, padded to the 256 entries the format's size field can name.
ColourMap palette_of(const QImage& indexed)
{
    ColourMap map(GifMakeMapObject(256, nullptr));
    if (!map)
        return map;
    const QList<QRgb> table = indexed.colorTable();
    for (int i = 0; i < 256; ++i) {
        // Entries past the image's table are black: with 200 colours, entries 200 to 255.
        const QRgb colour = i < table.size() ? table[i] : 0;
        map->Colors[i] = GifColorType{static_cast<GifByteType>(qRed(colour)), static_cast<GifByteType>(qGreen(colour)),
                                      static_cast<GifByteType>(qBlue(colour))};
    }
    return map;
}

bool put_frame(GifFileType* gif, const QImage& frame, int delay_cs)
{
    // Fixed thresholds rather than error diffusion: a pixel that does not move keeps its colour from
    // frame to frame, so the still parts of the picture do not shimmer.
    QImage indexed = frame.convertToFormat(QImage::Format_RGB32)
                         .convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither | Qt::AvoidDither);
    const ColourMap palette = palette_of(indexed);
    // The delay applies to the next image descriptor, so it must be written before it. giflib
    // copies the palette, which can be freed on return.
    if (indexed.isNull() || !palette || !put_delay(gif, delay_cs) ||
        EGifPutImageDesc(gif, 0, 0, indexed.width(), indexed.height(), false, palette.get()) != GIF_OK)
        return false;
    // Rows go one at a time because QImage pads them to 4 bytes: a row 5 pixels wide takes 8.
    for (int row = 0; row < indexed.height(); ++row) {
        if (EGifPutLine(gif, indexed.scanLine(row), indexed.width()) != GIF_OK)
            return false;
    }
    return true;
}

} // namespace

Outcome<QByteArray> animated_gif(const std::vector<QImage>& frames, int delay_cs)
{
    if (frames.empty() || frames.front().isNull())
        return Failure{"no frames to write"};
    const QSize size = frames.front().size();
    QByteArray bytes;
    int error = 0;
    // `bytes` is declared before the writer and so outlives it: closing on an early return still
    // appends.
    GifWriter gif(EGifOpen(&bytes, append_bytes, &error));
    if (!gif)
        return Failure{gif_trouble(error)};
    // Extension blocks need GIF89a, and the version must be chosen before the screen description
    // writes the header.
    EGifSetGifVersion(gif.get(), true);
    if (EGifPutScreenDesc(gif.get(), size.width(), size.height(), 8, 0, nullptr) != GIF_OK ||
        !put_loop_forever(gif.get()))
        return Failure{gif_trouble(gif->Error)};
    for (const QImage& frame : frames) {
        // A null image after the first is caught here too, its size being different.
        if (frame.size() != size)
            return Failure{"frames of different sizes"};
        if (!put_frame(gif.get(), frame, delay_cs))
            return Failure{gif_trouble(gif->Error)};
    }
    // Closing frees the structure, so ownership is given up first to prevent a second close, and
    // the error comes through `error`.
    GifFileType* closing = gif.release();
    if (EGifCloseFile(closing, &error) != GIF_OK)
        return Failure{gif_trouble(error)};
    return bytes;
}

} // namespace orvik
