#include "figure/agg_stroke.h"
#include <QImage>
#include <QPaintDevice>
#include <QTransform>
#include <agg_conv_dash.h>
#include <agg_conv_stroke.h>
#include <agg_conv_transform.h>
#include <agg_path_storage.h>
#include <agg_pixfmt_rgba.h>
#include <agg_rasterizer_scanline_aa_nogamma.h>
#include <agg_renderer_base.h>
#include <agg_renderer_scanline.h>
#include <agg_scanline_u.h>
#include <cmath>
#include <cstring>

namespace orvik {
namespace {

// Qt's 32-bit pixels are words 0xAARRGGBB, whose bytes lie in memory in the machine's order.
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
using StrokeOrder = agg::order_bgra;
#else
using StrokeOrder = agg::order_argb;
#endif

// A colour over premultiplied pixels blended as Qt's raster engine blends its solid spans: two
// channels at a time, rounded as Qt rounds, so a pixel covered alike gets Qt's very value, and
// faster than AGG's channel by channel.
struct QtBlender : agg::blender_rgba_pre<agg::rgba8, StrokeOrder> {
    static quint32 byte_mul(quint32 x, quint32 a)
    {
        quint32 t = (x & 0xff00ff) * a;
        t = ((t + ((t >> 8) & 0xff00ff) + 0x800080) >> 8) & 0xff00ff;
        x = ((x >> 8) & 0xff00ff) * a;
        x = (x + ((x >> 8) & 0xff00ff) + 0x800080) & 0xff00ff00;
        return x | t;
    }

    static void blend_pix(agg::int8u* p, unsigned r, unsigned g, unsigned b, unsigned alpha, unsigned cover)
    {
        quint32 colour = (alpha << 24) | (r << 16) | (g << 8) | b;
        if (cover != agg::cover_full)
            colour = byte_mul(colour, cover);
        quint32 pixel;
        std::memcpy(&pixel, p, sizeof pixel);
        pixel = colour + byte_mul(pixel, 255 - (colour >> 24));
        std::memcpy(p, &pixel, sizeof pixel);
    }

    static void blend_pix(agg::int8u* p, unsigned r, unsigned g, unsigned b, unsigned alpha)
    {
        blend_pix(p, r, g, b, alpha, agg::cover_full);
    }
};

using StrokePixels = agg::pixfmt_alpha_blend_rgba<QtBlender, agg::rendering_buffer>;
using StrokeRasterizer = agg::rasterizer_scanline_aa_nogamma<>;

// The rasterizer's fixed-point coordinates (24.8 bits) hold device pixels well beyond this; the
// library folds a curve's points to near its view, so only a broken caller reaches it.
constexpr double stroke_coordinate_limit = 1e6;

QImage* raster_image(const QPainter& painter)
{
    QPaintDevice* device = painter.device();
    if (!device || device->devType() != QInternal::Image)
        return nullptr;
    auto* image = static_cast<QImage*>(device);
    const QImage::Format format = image->format();
    if (format != QImage::Format_ARGB32_Premultiplied && format != QImage::Format_RGB32)
        return nullptr;
    return image;
}

// What the raster engine would draw with the painter as it is, the way this stroke draws it too.
bool drawn_plainly(const QPainter& painter, const QPen& pen)
{
    return painter.testRenderHint(QPainter::Antialiasing) && painter.opacity() == 1 &&
           painter.compositionMode() == QPainter::CompositionMode_SourceOver &&
           pen.brush().style() == Qt::SolidPattern && pen.widthF() > 0 && pen.style() != Qt::NoPen;
}

// The device pixels the painter may touch, as the raster engine rounds a clipping rectangle.
bool device_clip(const QPainter& painter, const QTransform& to_device, const QImage& image, QRect& clip)
{
    clip = image.rect();
    if (!painter.hasClipping())
        return true;
    if (painter.clipRegion().rectCount() > 1)
        return false;
    const QRectF r = to_device.mapRect(painter.clipBoundingRect());
    clip &= QRect(qRound(r.x()), qRound(r.y()), qRound(r.width()), qRound(r.height()));
    return true;
}

// The rasterizer's own grid.
double on_subpixel_grid(double v)
{
    constexpr double scale = static_cast<double>(agg::poly_subpixel_scale);
    return std::round(v * scale) / scale;
}

// The polyline in device pixels, on the rasterizer's grid, from `origin`: the whole pixel of its
// first point. A part of the picture drawn on its own moves the points and the origin by the same
// whole pixels, so the stroker sees the very same numbers in both, and makes the same outline: from
// points merely rounded alike, it would take some bends of a straight line (whose samples are in line)
// to turn the other way, and join them so.
bool fill_path(agg::path_storage& path, QPointF& origin, const QVector<QPointF>& points, const QTransform& to_device)
{
    bool after_gap = true, first = true;
    for (const QPointF& p : points) {
        if (!std::isfinite(p.x()) || !std::isfinite(p.y())) {
            after_gap = true;
            continue;
        }
        const QPointF d = to_device.map(p);
        if (std::abs(d.x()) > stroke_coordinate_limit || std::abs(d.y()) > stroke_coordinate_limit)
            return false;
        const QPointF on_grid(on_subpixel_grid(d.x()), on_subpixel_grid(d.y()));
        if (first)
            origin = QPointF(std::floor(on_grid.x()), std::floor(on_grid.y()));
        first = false;
        const double x = on_grid.x() - origin.x(), y = on_grid.y() - origin.y();
        if (after_gap)
            path.move_to(x, y);
        else
            path.line_to(x, y);
        after_gap = false;
    }
    return true;
}

agg::line_cap_e line_cap(Qt::PenCapStyle cap)
{
    switch (cap) {
        case Qt::SquareCap: return agg::square_cap;
        case Qt::RoundCap: return agg::round_cap;
        default: return agg::butt_cap;
    }
}

agg::line_join_e line_join(Qt::PenJoinStyle join)
{
    switch (join) {
        case Qt::RoundJoin: return agg::round_join;
        case Qt::BevelJoin: return agg::bevel_join;
        default: return agg::miter_join;
    }
}

template <class Source>
void add_stroke(StrokeRasterizer& rasterizer, Source& source, const QPen& pen, double width, const QPointF& origin)
{
    agg::conv_stroke<Source> stroke(source);
    stroke.width(width);
    stroke.line_cap(line_cap(pen.capStyle()));
    stroke.line_join(line_join(pen.joinStyle()));
    // Qt's limit is in pen widths, AGG's in half widths.
    stroke.miter_limit(2 * pen.miterLimit());
    agg::trans_affine_translation to_origin(origin.x(), origin.y());
    agg::conv_transform<agg::conv_stroke<Source>> placed(stroke, to_origin);
    rasterizer.add_path(placed);
}

// A dash pattern in pen widths, as Qt's pens give it; false when it has no length to repeat.
bool add_dashed_stroke(StrokeRasterizer& rasterizer, agg::path_storage& path, const QPen& pen, double width,
                       const QPointF& origin)
{
    const QList<qreal> pattern = pen.dashPattern();
    agg::conv_dash<agg::path_storage> dash(path);
    double length = 0;
    for (qsizetype k = 0; k + 1 < pattern.size(); k += 2) {
        dash.add_dash(std::max(0.0, pattern[k]) * width, std::max(0.0, pattern[k + 1]) * width);
        length += std::max(0.0, pattern[k]) + std::max(0.0, pattern[k + 1]);
    }
    if (!(length > 0))
        return false;
    dash.dash_start(pen.dashOffset() * width);
    add_stroke(rasterizer, dash, pen, width, origin);
    return true;
}

} // namespace

bool stroke_into_image(QPainter& painter, const QVector<QPointF>& points, const QPen& pen, const QRectF& view)
{
    QImage* image = raster_image(painter);
    const QTransform to_device = painter.deviceTransform();
    if (!image || !drawn_plainly(painter, pen) || to_device.type() > QTransform::TxScale ||
        to_device.m11() != to_device.m22() || !(to_device.m11() > 0))
        return false;
    QRect clip;
    if (!device_clip(painter, to_device, *image, clip))
        return false;
    agg::path_storage path;
    QPointF origin;
    if (!fill_path(path, origin, points, to_device))
        return false;
    if (clip.isEmpty())
        return true;

    // The bits the painter's engine writes to: the image is already its own, and bits() could copy it.
    auto* bits = const_cast<uchar*>(image->constBits());
    agg::rendering_buffer buffer(bits, static_cast<unsigned>(image->width()), static_cast<unsigned>(image->height()),
                                 static_cast<int>(image->bytesPerLine()));
    StrokePixels pixels(buffer);
    agg::renderer_base<StrokePixels> renderer(pixels);
    // The line is cut at the view by the rasterizer, and only kept inside the clipping by the renderer:
    // a part of the picture drawn on its own, moved by whole pixels, gets the very pixels of the whole.
    renderer.clip_box(clip.left(), clip.top(), clip.right(), clip.bottom());
    // Kept from curve to curve with the cells they have grown, which a new one would allocate again.
    thread_local StrokeRasterizer rasterizer;
    thread_local agg::scanline_u8 scanline;
    rasterizer.reset();
    const QRectF device_view = to_device.mapRect(view);
    rasterizer.clip_box(device_view.left(), device_view.top(), device_view.right(), device_view.bottom());

    const double width = pen.widthF() * to_device.m11();
    if (pen.style() == Qt::SolidLine)
        add_stroke(rasterizer, path, pen, width, origin);
    else if (!add_dashed_stroke(rasterizer, path, pen, width, origin))
        return false;

    const QRgb colour = qPremultiply(pen.color().rgba());
    agg::render_scanlines_aa_solid(
        rasterizer, scanline, renderer,
        agg::rgba8(static_cast<unsigned>(qRed(colour)), static_cast<unsigned>(qGreen(colour)),
                   static_cast<unsigned>(qBlue(colour)), static_cast<unsigned>(qAlpha(colour))));
    return true;
}

} // namespace orvik
