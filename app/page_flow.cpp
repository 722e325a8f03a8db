/*
 * Sets text and boxes down the pages of a paged device, keeping positions in points and turning
 * them into device units only for painting. The flow's state is `y`, which `text`, `units` and
 * `take` move down as they use up the page. None of these three checks the room left, so a caller
 * first measures and calls `make_room`, which starts a page when needed. Each new page runs the
 * stored heading, and the flow goes on from below it.
 */
#include "app/page_flow.h"

#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>

namespace orvik {

namespace {

constexpr double points_per_inch = 72;
// Fonts are sized in pixels, this many to the point, and drawn scaled down: widths then come out the
// same at every resolution, without the rounding of small pixel sizes.
constexpr double fine = 64;

int flags(int align)
{
    return Qt::TextWordWrap | (align ? align : Qt::AlignLeft);
}

} // namespace

// The areas are divided by `to_device`, so it must stay declared before them. At 1200 dpi it is
// 1200 / 72 = 16.67, and a width of 9000 units is 540 points.
PageFlow::PageFlow(QPagedPaintDevice& device_, QPainter& painter_)
    : device(device_)
    , paint(painter_)
    , to_device(device_.logicalDpiY() / points_per_inch)
    , area_width(device_.width() / to_device)
    , area_height(device_.height() / to_device)
{
}

QFont PageFlow::face(double points, bool bold)
{
    QFont font("DejaVu Sans");
    font.setPixelSize(static_cast<int>(points * fine));
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferNoHinting);
    // No "fi" ligatures: a text copied from the page reads as it was written.
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}

bool PageFlow::begin_page(const std::function<void(PageFlow&)>& heading,
                          const std::function<void(PageFlow&)>& continued)
{
    // `first` spares the device's first page a `newPage`. Once one fails, `failure` stays set and
    // `y` and the continuation are left as they were.
    if (!first && !device.newPage()) {
        failure = true;
        return false;
    }
    first = false;
    y = 0;
    continuation = continued ? continued : heading;
    if (heading)
        heading(*this);
    top = y;
    return true;
}

bool PageFlow::next_page()
{
    // A copy, because `begin_page` assigns `continuation` while still holding a reference to its
    // argument, which it then calls.
    const std::function<void(PageFlow&)> next = continuation;
    return begin_page(next);
}

bool PageFlow::make_room(double points)
{
    if (points <= room())
        return true;
    return next_page();
}

double PageFlow::text_height(const QString& words, const QFont& font, double indent) const
{
    const QRectF box(0, 0, (area_width - indent) * fine, area_height * fine);
    return QFontMetricsF(font).boundingRect(box, flags(0), words).height() / fine;
}

void PageFlow::text(const QString& words, const QFont& font, double indent, int align)
{
    // Measured at the width used for drawing, so `y` moves by just the height painted.
    const double height = text_height(words, font, indent);
    paint.save();
    paint.scale(to_device / fine, to_device / fine);
    paint.setFont(font);
    paint.drawText(QRectF(indent * fine, y * fine, (area_width - indent) * fine, height * fine), flags(align), words);
    paint.restore();
    y += height;
}

namespace {

// The units on lines no wider than `width`; a unit wider than a line has one of its own.
QStringList lines_of(const QStringList& units, const QFontMetricsF& metrics, double width)
{
    QStringList lines;
    QString line;
    for (const QString& unit : units) {
        const QString longer = line.isEmpty() ? unit : line + ' ' + unit;
        // The test for an empty line keeps a first unit that is too wide from leaving a blank line
        // before it.
        if (!line.isEmpty() && metrics.horizontalAdvance(longer) > width) {
            lines.append(line);
            line = unit;
        } else {
            line = longer;
        }
    }
    if (!line.isEmpty())
        lines.append(line);
    return lines;
}

} // namespace

double PageFlow::units_height(const QStringList& units, const QFont& font) const
{
    const QFontMetricsF metrics(font);
    // Breaks lines as `units` does, so the height foretells how far that will move `y`.
    return lines_of(units, metrics, area_width * fine).size() * metrics.lineSpacing() / fine;
}

void PageFlow::units(const QStringList& units, const QFont& font)
{
    const QFontMetricsF metrics(font);
    paint.save();
    paint.scale(to_device / fine, to_device / fine);
    paint.setFont(font);
    for (const QString& line : lines_of(units, metrics, area_width * fine)) {
        // A point given to `drawText` is the baseline, hence the ascent added to the line's top.
        paint.drawText(QPointF(0, y * fine + metrics.ascent()), line);
        y += metrics.lineSpacing() / fine;
    }
    paint.restore();
}

QRectF PageFlow::take(double height)
{
    const QRectF taken(0, y, area_width, height);
    y += height;
    return taken;
}

QRectF PageFlow::on_device(const QRectF& points) const
{
    return QRectF(points.x() * to_device, points.y() * to_device, points.width() * to_device,
                  points.height() * to_device);
}

} // namespace orvik
