#pragma once
// A shown window whose only child is a figure, for tests that drive the figure with real events.
#include "figure/area.h"
#include "figure/figure.h"
#include <QImage>
#include <QTest>
#include <QWidget>
#include <cmath>
#include <memory>

#include "support/figure_probe.h"
#include "support/qstring_printing.h"

namespace orvik::testing {

struct FigureWindow {
    std::unique_ptr<QWidget> root = std::make_unique<QWidget>();
    Figure* fig;

    explicit FigureWindow(int width = 700, int height = 700)
    {
        root->resize(width, height);
        fig = new Figure(root.get());
        root->show();
        (void)QTest::qWaitForWindowExposed(root.get());
    }

    QImage image()
    {
        fig->replot();
        return fig->toPixmap().toImage().convertToFormat(QImage::Format_RGB32);
    }
};

// A figure with one main area where the plot window has its own, viewing x and y from -4 to 6.
struct MainArea : FigureWindow {
    Area* ax;
    MainArea()
    {
        ax = fig->add_area({0.1, 0.2, 0.75, 0.6});
        ax->set_view(-4, 6, -4, 6);
    }
};

// Pixels of an image region that have exactly this colour.
inline int count_colour(const QImage& image, QRect region, QColor colour)
{
    int n = 0;
    QRgb want = colour.rgb();
    region = region.intersected(image.rect());
    for (int y = region.top(); y <= region.bottom(); ++y)
        for (int x = region.left(); x <= region.right(); ++x)
            n += image.pixel(x, y) == want;
    return n;
}

// Pixels of an image region within `tolerance` of this colour in every channel: antialiased text and
// lines reach their exact colour only in a few pixels.
inline int count_near(const QImage& image, QRect region, QColor colour, int tolerance)
{
    int n = 0;
    region = region.intersected(image.rect());
    for (int y = region.top(); y <= region.bottom(); ++y)
        for (int x = region.left(); x <= region.right(); ++x) {
            QColor c = image.pixelColor(x, y);
            n += std::abs(c.red() - colour.red()) <= tolerance && std::abs(c.green() - colour.green()) <= tolerance &&
                 std::abs(c.blue() - colour.blue()) <= tolerance;
        }
    return n;
}

inline QPoint at(QPointF p)
{
    return p.toPoint();
}

} // namespace orvik::testing
