// The eight curves of a slider step (the parabola, six tangent lines, the dashed derivative, 500
// samples each, X scale 5) stroked into a 700 × 700 image three ways: Qt's raster engine filling each
// stroke's outline cut at the view (the figure's way on paper, and on the screen before AGG), AGG's
// scanline rasterizer and Cairo's image backend, the last two clipped to the view by the rasterizer.
// The counters say how far each picture is from Qt's, as the pictures' tests measure it
// (stroke_tolerance.h): pixels that differ at all, and pixels off by more than 2 % in a channel.
#if ORVIK_BENCH_RASTERIZERS
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QTest>
#include <agg_conv_dash.h>
#include <agg_conv_stroke.h>
#include <agg_path_storage.h>
#include <agg_pixfmt_rgba.h>
#include <agg_rasterizer_scanline_aa.h>
#include <agg_renderer_base.h>
#include <agg_renderer_scanline.h>
#include <agg_scanline_u.h>
#include <benchmark/benchmark.h>
#include <cairo.h>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "bench/frame.h"
#include "bench/worked_example.h"
#include "figure/curve.h"
#include "figure/figure.h"
#include "figure/slider.h"
#include "plot/plot_window.h"
#include "stroke_tolerance.h"

namespace orvik {
namespace {

// One curve as a plain polyline with its pen, so that the three draw functions get identical
// input. Each of them starts from points.front(), so a stroke needs at least one point.
struct Stroke {
    std::vector<QPointF> points; // figure pixels, moved by half a pixel as the figure's painter moves them
    QPen pen;
};

// The strokes in drawing order, and the rectangle they are clipped to, in the same shifted pixels
// as their points.
struct Scene {
    QRectF view;
    std::vector<Stroke> strokes;
};

// The curves of the benchmark's step, taken from a real plot window.
Scene step_scene()
{
    // The window serves only as a source of curves: set up as in BM_update_500, read, then deleted
    // before any rasterizer runs.
    PlotWindow* w = PlotWindow::open(worked_example());
    auto* fig = w->window()->findChild<Figure*>();
    const QList<Slider*> sliders = fig->findChildren<Slider*>(Qt::FindDirectChildrenOnly);
    sliders[2]->set_value(5);
    QTest::keyClick(fig, 'q');
    show_frame(fig);
    Scene scene;
    for (int i = 0; i < fig->plottableCount(); ++i) {
        // The cast gives null for a plottable of another type; curves drawn as marks and hidden
        // curves are left out too.
        const auto* curve = dynamic_cast<const Curve*>(fig->plottable(i));
        if (!curve || curve->mark() != Curve::Mark::none || !curve->visible())
            continue;
        const QCPAxis* x = curve->keyAxis();
        const QCPAxis* y = curve->valueAxis();
        // Pixel y grows downwards, so the upper end of the y range gives the top edge. The half
        // pixel matches the shift of the points below. Each kept curve overwrites the view, so the
        // last one's axes decide it.
        scene.view = QRectF(QPointF(x->coordToPixel(x->range().lower), y->coordToPixel(y->range().upper)),
                            QPointF(x->coordToPixel(x->range().upper), y->coordToPixel(y->range().lower)))
                         .normalized()
                         .translated(0.5, 0.5);
        Stroke s{{}, curve->pen()};
        for (std::size_t k = 0; k < curve->xs().size(); ++k)
            s.points.emplace_back(x->coordToPixel(curve->xs()[k]) + 0.5, y->coordToPixel(curve->ys()[k]) + 0.5);
        scene.strokes.push_back(s);
    }
    // Points and pens were copied by value, so the scene outlives the window.
    delete w->window();
    return scene;
}

QImage blank()
{
    // The AGG and Cairo functions write straight into this memory as premultiplied 32-bit pixels,
    // so the format must stay in step with pixfmt_bgra32_pre and CAIRO_FORMAT_ARGB32.
    QImage image(700, 700, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    return image;
}

void draw_qt(const Scene& scene, QImage& image)
{
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath clip;
    clip.addRect(scene.view);
    for (const Stroke& s : scene.strokes) {
        QPainterPath line;
        line.moveTo(s.points.front());
        for (std::size_t k = 1; k < s.points.size(); ++k)
            line.lineTo(s.points[k]);
        // Width, caps, joins and dashes all come from the pen here; the cut at the view is made on
        // the outline's geometry, before any pixel is filled.
        QPainterPath outline = QPainterPathStroker(s.pen).createStroke(line).intersected(clip);
        // A stroke's outline can overlap itself, and the default odd-even rule would leave holes
        // there.
        outline.setFillRule(Qt::WindingFill);
        painter.fillPath(outline, s.pen.brush());
    }
}

void draw_agg(const Scene& scene, QImage& image)
{
    agg::rendering_buffer buffer(image.bits(), static_cast<unsigned>(image.width()),
                                 static_cast<unsigned>(image.height()), static_cast<int>(image.bytesPerLine()));
    agg::pixfmt_bgra32_pre pixels(buffer);
    agg::renderer_base<agg::pixfmt_bgra32_pre> base(pixels);
    agg::rasterizer_scanline_aa<> rasterizer;
    // Set once for all strokes: reset() below drops the collected outline but keeps the clip box.
    rasterizer.clip_box(scene.view.left(), scene.view.top(), scene.view.right(), scene.view.bottom());
    agg::scanline_u8 scanline;
    for (const Stroke& s : scene.strokes) {
        agg::path_storage path;
        path.move_to(s.points.front().x(), s.points.front().y());
        for (std::size_t k = 1; k < s.points.size(); ++k)
            path.line_to(s.points[k].x(), s.points[k].y());
        const double width = s.pen.widthF();
        const QColor c = s.pen.color();
        agg::rgba8 colour(static_cast<agg::int8u>(c.red()), static_cast<agg::int8u>(c.green()),
                          static_cast<agg::int8u>(c.blue()), static_cast<agg::int8u>(c.alpha()));
        rasterizer.reset();
        // Caps and joins are fixed in both branches, not read from the pen, and match those set in
        // draw_cairo.
        if (s.pen.style() == Qt::SolidLine) {
            agg::conv_stroke<agg::path_storage> stroke(path);
            stroke.width(width);
            stroke.line_cap(agg::butt_cap);
            stroke.line_join(agg::round_join);
            rasterizer.add_path(stroke);
        } else {
            agg::conv_dash<agg::path_storage> dash(path);
            // Qt gives dash lengths in pen widths, AGG takes them in pixels: a pattern of 4, 2
            // with a width of 1.5 becomes 6 on, 3 off.
            const QList<qreal> pattern = s.pen.dashPattern();
            for (qsizetype k = 0; k + 1 < pattern.size(); k += 2)
                dash.add_dash(pattern[k] * width, pattern[k + 1] * width);
            // The dashes are cut from the centre line first and each piece is then widened. The
            // converters refer to their source and work only when add_path pulls vertices, so path
            // and dash must still be alive then.
            agg::conv_stroke<agg::conv_dash<agg::path_storage>> stroke(dash);
            stroke.width(width);
            stroke.line_cap(agg::butt_cap);
            stroke.line_join(agg::round_join);
            rasterizer.add_path(stroke);
        }
        // The pixel format expects premultiplied colour: red 200 at alpha 128 becomes about 100,
        // while an opaque colour is unchanged.
        colour.premultiply();
        agg::render_scanlines_aa_solid(rasterizer, scanline, base, colour);
    }
}

void draw_cairo(const Scene& scene, QImage& image)
{
    // Cairo draws into the image's own memory, so nothing has to be copied back.
    cairo_surface_t* surface = cairo_image_surface_create_for_data(
        image.bits(), CAIRO_FORMAT_ARGB32, image.width(), image.height(), static_cast<int>(image.bytesPerLine()));
    cairo_t* cr = cairo_create(surface);
    cairo_rectangle(cr, scene.view.left(), scene.view.top(), scene.view.width(), scene.view.height());
    // This also clears the current path, so the rectangle is not stroked with the first curve.
    cairo_clip(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    for (const Stroke& s : scene.strokes) {
        const double width = s.pen.widthF();
        const QColor c = s.pen.color();
        cairo_set_source_rgba(cr, c.redF(), c.greenF(), c.blueF(), c.alphaF());
        cairo_set_line_width(cr, width);
        std::vector<double> dashes;
        if (s.pen.style() != Qt::SolidLine)
            for (qreal d : s.pen.dashPattern())
                dashes.push_back(d * width);
        // The dash setting persists between strokes; a count of 0 turns it off for a solid pen
        // after a dashed one.
        cairo_set_dash(cr, dashes.data(), static_cast<int>(dashes.size()), 0);
        cairo_move_to(cr, s.points.front().x(), s.points.front().y());
        for (std::size_t k = 1; k < s.points.size(); ++k)
            cairo_line_to(cr, s.points[k].x(), s.points[k].y());
        cairo_stroke(cr);
    }
    cairo_destroy(cr);
    // Completes any pending drawing before the image's pixels are read directly.
    cairo_surface_flush(surface);
    cairo_surface_destroy(surface);
}

using Draw = void (*)(const Scene&, QImage&);

// Scene and reference are made once, outside the timing. The reference comes from draw_qt, so the
// qt run is compared with its own method.
void BM_rasterize_step_curves(benchmark::State& state, Draw draw)
{
    const Scene scene = step_scene();
    QImage reference = blank();
    draw_qt(scene, reference);
    QImage image = blank();
    for (auto _ : state) {
        // Each pass needs a fresh white image, since antialiased edges blended over an earlier
        // pass would darken; making it is not timed.
        state.PauseTiming();
        image = blank();
        state.ResumeTiming();
        draw(scene, image);
    }
    // Only the picture of the last iteration is compared.
    const testing::PictureDifference d = testing::picture_difference(image, reference);
    state.counters["curves"] = static_cast<double>(scene.strokes.size());
    state.counters["px_differ"] = d.differing;
    state.counters["px_off_2pc"] = d.beyond;
}
BENCHMARK_CAPTURE(BM_rasterize_step_curves, qt, draw_qt)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_rasterize_step_curves, agg, draw_agg)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_rasterize_step_curves, cairo, draw_cairo)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace orvik
#endif
