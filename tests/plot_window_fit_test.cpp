// The title of a plot window whole at every window size: where it does not fit it is set smaller,
// never cut; where it fits it keeps its size.
#include <QLabel>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

#include "figure/figure_media.h"
#include "figure/title_item.h"
#include "plot_window_probe.h"
#include "support/values.h"

namespace orvik {
namespace {

using testing::OpenWindow;
using testing_values::Values;

// A title with every line long: a small a with all the points given.
Values long_title()
{
    return Values{.a = -0.02, .b = 3.17, .c = -13.21, .Xo1 = -13.33, .Xo2 = -12.17, .Xp1 = 11.11, .Yp1 = 105.55,
                  .Xp2 = -22.22, .Yp2 = 109.99};
}

TitleItem* title_of(const OpenWindow& w)
{
    const auto titles = w.fig()->findChildren<TitleItem*>();
    return titles.size() == 1 ? titles[0] : nullptr;
}

// The title's ink, "#040" blended with its box, in a saved image.
bool title_ink(QRgb pixel)
{
    return qGreen(pixel) < 0xb0 && qRed(pixel) < 0x90 && qRed(pixel) + 0x10 < qGreen(pixel);
}

int title_ink_in(const QImage& image, QRect region)
{
    int n = 0;
    region = region.intersected(image.rect());
    for (int y = region.top(); y <= region.bottom(); ++y)
        for (int x = region.left(); x <= region.right(); ++x)
            n += title_ink(image.pixel(x, y));
    return n;
}

// A title that does not fit is set smaller, whole: each of its three lines is drawn, inside the box.
TEST(TitleFit, TooLittleRoomSetsTheTitleSmallerWithEveryLineDrawn)
{
    for (QSize size : {QSize(800, 450), QSize(400, 400), QSize(700, 700)}) {
        OpenWindow w(long_title());
        w.w->window()->resize(size);
        const QImage image = QImage::fromData(figure_png(*w.fig()), "PNG").convertToFormat(QImage::Format_RGB32);
        const TitleItem* title = title_of(w);
        ASSERT_NE(title, nullptr);
        EXPECT_LT(title->scale(), 1.0) << size.width() << "x" << size.height();
        const QRect box = title->box();
        for (int line = 0; line < 3; ++line) {
            const QRect band(box.left(), box.top() + line * box.height() / 3, box.width(), box.height() / 3);
            EXPECT_GT(title_ink_in(image, band), 20) << "line " << line << " at " << size.width() << "x"
                                                     << size.height();
        }
        // The line's first letters, "y=-", are there: ink in the box's left eighth.
        EXPECT_GT(title_ink_in(image, QRect(box.left(), box.top(), box.width() / 8, box.height() / 3)), 5);
        const QRect above_title(0, 0, size.width(), box.top());
        const QRect left_of_title(0, 0, box.left(), box.bottom());
        EXPECT_EQ(title_ink_in(image, above_title) + title_ink_in(image, left_of_title), 0);
    }
}

// Where the title fits, it keeps its size and place, whatever the window's size.
TEST(TitleFit, ATitleThatFitsKeepsItsSize)
{
    OpenWindow w(testing_values::worked_example());
    const TitleItem* title = title_of(w);
    ASSERT_NE(title, nullptr);
    w.fig()->replot();
    EXPECT_EQ(title->scale(), 1.0);
    const QSize full = title->box().size();
    for (QSize size : {QSize(1400, 1000), QSize(660, 600)}) {
        w.w->window()->resize(size);
        w.fig()->replot();
        EXPECT_EQ(title->scale(), 1.0) << size.width() << "x" << size.height();
        EXPECT_EQ(title->box().size(), full) << size.width() << "x" << size.height();
    }
}

} // namespace
} // namespace orvik
