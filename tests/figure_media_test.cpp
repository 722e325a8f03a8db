// The figure alike on every medium: on the screen, in the PNG of "s", in the SVG and in the PDF a line
// on an edge of its view shows half its width inside the view and nothing beyond, and the grid is
// dotted.
#include "figure_fixture.h"
#include "media/figure_files.h"
#include "media/figure_media.h"
#include "support/tool_run.h"
#include <QPainter>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace orvik {
namespace {

using testing::FigureWindow;

const QColor line_colour("#ff0000");
constexpr double line_width_pt = 1.5;

struct Edge {
    const char* name;
    std::vector<double> xs, ys;   // the line, along the edge of the view (-4, 6) × (-4, 6)
    QPointF middle;               // a point of it, away from the axis lines and the other edges
    QPoint outward;               // one pixel out of the view, across the edge
};

const Edge edges[] = {
    {"bottom", {-4, 6}, {-4, -4}, {2.5, -4}, {0, 1}},
    {"top", {-4, 6}, {6, 6}, {2.5, 6}, {0, -1}},
    {"left", {-4, -4}, {-4, 6}, {-4, 2.5}, {-1, 0}},
    {"right", {6, 6}, {-4, 6}, {6, 2.5}, {1, 0}},
};

// How much of a pixel the red line covers, from its green: 0 on the white background, 1 inside it.
double covered(const QImage& image, QPoint p)
{
    return (255 - qGreen(image.pixel(p))) / 255.0;
}

// The line's cover summed across the edge at `edge.middle`, from `from` to `to` pixels outward.
double cover_across(const QImage& image, QPoint middle, const Edge& edge, int from, int to)
{
    double sum = 0;
    for (int step = from; step <= to; ++step)
        sum += covered(image, middle + step * edge.outward);
    return sum;
}

QImage svg_picture(const QByteArray& svg, QSize size, int scale = 1)
{
    QImage image(size * scale, QImage::Format_RGB32);
    image.fill(Qt::white);
    QSvgRenderer renderer(svg);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, QRectF(QPointF(0, 0), size * scale));
    return image;
}

// The PDF as poppler shows it at `scale` times the figure's 80 dots per inch: one dot for each figure
// pixel at 1.
QImage pdf_picture(const QByteArray& pdf, int scale = 1)
{
    QTemporaryDir dir;
    QFile file(dir.filePath("figure.pdf"));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(pdf) == pdf.size());
    file.close();
    testing::tool_output("pdftoppm", {"-r", QString::number(80 * scale), "-png", "-singlefile", file.fileName(), dir.filePath("page")});
    return QImage(dir.filePath("page.png")).convertToFormat(QImage::Format_RGB32);
}

TEST(LineOnTheViewsEdge, ShowsHalfItsWidthOnEveryMedium)
{
    for (const Edge& edge : edges) {
        SCOPED_TRACE(edge.name);
        FigureWindow w(640, 500);
        Area* ax = w.fig->add_area({0.1, 0.2, 0.75, 0.6});
        ax->set_view(-4, 6, -4, 6);
        ax->set_axis_lines_at_zero();
        ax->plot(edge.xs, edge.ys, {line_colour.name(), line_width_pt});
        FigureProbe::show_now(*w.fig);
        const QPoint middle = ax->pixel_at(edge.middle.x(), edge.middle.y()).toPoint();
        const std::pair<const char*, QImage> media[] = {
            {"screen", w.fig->grab().toImage().convertToFormat(QImage::Format_RGB32)},
            {"PNG", QImage::fromData(figure_png(*w.fig).value(), "PNG").convertToFormat(QImage::Format_RGB32)},
            {"SVG", svg_picture(figure_svg(*w.fig).value(), w.fig->size())},
            {"PDF", pdf_picture(figure_pdf(*w.fig).value())},
        };
        for (const auto& [medium, image] : media) {
            SCOPED_TRACE(medium);
            ASSERT_EQ(image.size(), w.fig->size());
            EXPECT_NEAR(cover_across(image, middle, edge, -8, 8), pt(line_width_pt) / 2, 0.2);
            EXPECT_EQ(cover_across(image, middle, edge, 2, 8), 0);
        }
    }
}

// A grid line drawn at `scale` pixels to the figure's pixel: the share of its length that is inked,
// along the line down x = 2 from y = 5.5 to y = 2.5, where nothing else is drawn.
double inked_share(const QImage& image, const Area& ax, int scale)
{
    const int column = static_cast<int>(std::lround(ax.pixel_at(2, 0).x() * scale));
    const int from = static_cast<int>(ax.pixel_at(0, 5.5).y() * scale);
    const int to = static_cast<int>(ax.pixel_at(0, 2.5).y() * scale);
    int inked = 0;
    for (int y = from; y < to; ++y) {
        int darkest = 255;
        for (int x = column - scale; x <= column + scale; ++x)
            darkest = std::min(darkest, qGreen(image.pixel(x, y)));
        inked += darkest < 240;
    }
    return double(inked) / (to - from);
}

// Dots of one pixel with gaps of two: a third of the line is inked, where dashes would ink two thirds.
TEST(GridOnEveryMedium, IsDotted)
{
    FigureWindow w(640, 500);
    Area* ax = w.fig->add_area({0.1, 0.2, 0.75, 0.6});
    ax->set_view(-4, 6, -4, 6);
    ax->set_unit_ticks();
    ax->set_grid_dotted();
    FigureProbe::show_now(*w.fig);
    constexpr int scale = 4;   // vector media, seen closer
    const std::tuple<const char*, QImage, int> media[] = {
        {"screen", w.fig->grab().toImage().convertToFormat(QImage::Format_RGB32), 1},
        {"PNG", QImage::fromData(figure_png(*w.fig).value(), "PNG").convertToFormat(QImage::Format_RGB32), 1},
        {"SVG", svg_picture(figure_svg(*w.fig).value(), w.fig->size(), scale), scale},
        {"PDF", pdf_picture(figure_pdf(*w.fig).value(), scale), scale},
    };
    for (const auto& [medium, image, seen_at] : media) {
        SCOPED_TRACE(medium);
        ASSERT_EQ(image.size(), w.fig->size() * seen_at);
        EXPECT_NEAR(inked_share(image, *ax, seen_at), 1.0 / 3, 0.06);
    }
}

} // namespace
} // namespace orvik
