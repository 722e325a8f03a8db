#pragma once
#include <QFont>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <functional>

class QPagedPaintDevice;
class QPainter;

namespace orvik {

// Text and boxes set one under the other down A4 pages, in points from the top left of the text
// area; a new page, with its heading, when the next thing would not fit.
class PageFlow {
public:
    PageFlow(QPagedPaintDevice& device, QPainter& painter);

    // Begins a page (the device's first page needs no new one) and draws its heading there; the pages
    // that continue it have `continued` as theirs, or the same heading.
    bool begin_page(const std::function<void(PageFlow&)>& heading,
                    const std::function<void(PageFlow&)>& continued = {});
    // Begins a page continuing this one, under its heading.
    bool next_page();
    // Begins a page continuing this one when `points` more would not fit on it.
    bool make_room(double points);

    // Words wrapped at the text area's width (less `indent`), drawn where the flow stands.
    void text(const QString& words, const QFont& font, double indent = 0, int align = 0);
    double text_height(const QString& words, const QFont& font, double indent = 0) const;
    // Units (words, formulas) set on lines at the text area's width, broken only between units.
    void units(const QStringList& units, const QFont& font);
    double units_height(const QStringList& units, const QFont& font) const;
    void space(double points) { y += points; }
    // The next `height` points of the page, taken from the flow.
    QRectF take(double height);
    // A rectangle in points as the device's own units, for what draws in them (a figure).
    QRectF on_device(const QRectF& points) const;

    QPainter& painter() { return paint; }
    double at() const { return y; } // where the flow stands, from the page's top
    void move_to(double points) { y = points; }
    double content_top() const { return top; } // under the page's heading
    double bottom() const { return area_height; }
    double device_per_point() const { return to_device; }
    double width() const { return area_width; }
    double room() const { return area_height - y; }
    bool failed() const { return failure; }

    // A face of the pages at `points`, measured alike on every device.
    static QFont face(double points, bool bold = false);

private:
    QPagedPaintDevice& device;
    QPainter& paint;
    double to_device; // device units per point
    double area_width, area_height;
    double y = 0;
    double top = 0;
    bool first = true;
    bool failure = false;
    std::function<void(PageFlow&)> continuation;
};

} // namespace orvik
