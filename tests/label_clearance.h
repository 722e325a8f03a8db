#pragma once
// Where the tick labels of a plotting area reach out of it, and whether they come near what else the
// figure shows there. Two pictures of the same figure: one as it is, one with the area's axes hidden.
// Outside the area they differ only by the labels.
#include <QColor>
#include <QImage>
#include <QRect>
#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

namespace orvik::testing {

// Pixels of a picture, marked.
class PixelSet {
public:
    explicit PixelSet(QSize size) : size_(size), marked_(size.width() * size.height(), false) {}

    void mark(QRect r)
    {
        r = r.intersected(QRect(QPoint(), size_));
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                marked_[y * size_.width() + x] = true;
    }
    // Every pixel outside `area` that is not white in `bare`: what the figure draws beside the area.
    void mark_drawn_outside(const QImage& bare, QRect area)
    {
        for (int y = 0; y < bare.height(); ++y)
            for (int x = 0; x < bare.width(); ++x)
                if (!area.contains(x, y) && bare.pixel(x, y) != QColor(Qt::white).rgb())
                    marked_[y * size_.width() + x] = true;
    }
    bool any_near(QPoint p, int distance) const
    {
        const QRect around = QRect(p.x() - distance, p.y() - distance, 2 * distance + 1, 2 * distance + 1)
                                 .intersected(QRect(QPoint(), size_));
        for (int y = around.top(); y <= around.bottom(); ++y)
            for (int x = around.left(); x <= around.right(); ++x)
                if (marked_[y * size_.width() + x])
                    return true;
        return false;
    }
    int count() const { return static_cast<int>(std::count(marked_.begin(), marked_.end(), true)); }

private:
    QSize size_;
    std::vector<bool> marked_;
};

struct LabelsOutside {
    int pixels = 0;   // of labels outside the area
    QRect too_near;   // the box of those nearer than the distance to a taken pixel
};

// The grid's top line lies a pixel above the area: it goes with the axes.
inline LabelsOutside labels_outside(const QImage& shown, const QImage& bare, QRect area, const PixelSet& taken,
                                    int distance)
{
    area.adjust(0, -1, 0, 0);
    LabelsOutside found;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            if (area.contains(x, y) || shown.pixel(x, y) == bare.pixel(x, y))
                continue;
            ++found.pixels;
            if (taken.any_near({x, y}, distance))
                found.too_near |= QRect(x, y, 1, 1);
        }
    }
    return found;
}

// Whether the labels found stay clear, and where they do not.
inline ::testing::AssertionResult stay_clear(const LabelsOutside& labels)
{
    if (labels.pixels == 0)
        return ::testing::AssertionFailure() << "no label reaches out of the area: nothing to prove";
    const QRect& r = labels.too_near;
    if (!r.isEmpty())
        return ::testing::AssertionFailure()
               << "tick label pixels too near at " << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
    return ::testing::AssertionSuccess();
}

} // namespace orvik::testing
