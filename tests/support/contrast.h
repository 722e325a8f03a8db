#pragma once
// Contrast of two colours as WCAG 2.1 measures it: 4.5:1 is the least for text, 3:1 for a control's edge.
#include <QColor>
#include <algorithm>
#include <cmath>

namespace orvik::testing {

// Relative luminance of an sRGB colour, as WCAG defines it.
inline double luminance(const QColor& colour)
{
    const auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
}

inline double contrast(const QColor& one, const QColor& other)
{
    const double first = luminance(one);
    const double second = luminance(other);
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

} // namespace orvik::testing
