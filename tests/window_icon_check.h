// The icon every Orvik window carries: the program's picture rendered at each size of the icon theme.
#pragma once

#include <QIcon>
#include <QWidget>
#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

namespace orvik::testing {

inline void expect_program_icon(const QWidget* window)
{
    const QIcon icon = window->windowIcon();
    std::vector<int> sides;
    for (const QSize& size : icon.availableSizes()) {
        EXPECT_EQ(size.width(), size.height());
        EXPECT_FALSE(icon.pixmap(size).isNull()) << size.width();
        sides.push_back(size.width());
    }
    std::sort(sides.begin(), sides.end());
    EXPECT_EQ(sides, (std::vector<int>{16, 22, 24, 32, 48, 64, 128, 256}));
}

} // namespace orvik::testing
