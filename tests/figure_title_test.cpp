/*
 * Checks where the title of an area is placed, how it is coloured and how it follows changes of
 * text and window size. TitledArea sets up a figure with one titled area and finds the title's
 * box, and the tests compare that box with the area's rectangle or count pixels in the rendered
 * image. An image is rendered before the first box is read, as rendering lays the figure out.
 */
#include "figure_fixture.h"
#include "figure/title_item.h"
#include <gtest/gtest.h>

namespace orvik {
namespace {

using testing::count_colour;
using testing::FigureWindow;

// The two newlines give three lines, which the height check below relies on.
const QString title = " $y=$$x^2$-2$x$-3     $Dy=$2x - 2     V(1.00;-4.00) \n $To1:$  $y=$4.00$x$-12.00 \n"
                      " $Tp1(1):$  $y=$-2.00$x$-3.00 ";

struct TitledArea : FigureWindow {
    Area* ax;
    TitledArea()
    {
        ax = fig->add_area({0.12, 0.2, 0.73, 0.62});
        ax->set_view(-4, 6, -4, 6);
        ax->set_title(title);
    }
    // Finds the title through the children of the "legend" layer and returns the box of the first
    // TitleItem there. Without one the rectangle is empty, so a test should assert on that before
    // using it.
    QRect box_rect()
    {
        for (QCPLayerable* l : fig->layer("legend")->children())
            if (auto* t = qobject_cast<TitleItem*>(l))
                return t->box();
        return {};
    }
};

TEST(Title, BoxInF4F4F4StandsJustAboveTheAreaCentredAtPoint435)
{
    TitledArea w;
    QImage image = w.image();
    QRect r = w.ax->rect();
    QRect box = w.box_rect();
    ASSERT_FALSE(box.isEmpty());
    double centre = r.left() + 0.435 * r.width();
    EXPECT_NEAR(box.center().x(), centre, 1.5);
    // 1.03 heights above the area's lower edge is 0.03 heights above its top: 12 pixels for an
    // area 400 high. Pixel y grows downwards, so pt(10) is subtracted to go further up.
    double bottom = r.top() + r.height() - 1.03 * r.height() - pt(10);
    EXPECT_NEAR(box.bottom(), bottom, 1.5);
    EXPECT_LT(box.bottom(), r.top());
    EXPECT_GT(box.height(), 3 * 10);   // three lines
    int grey = count_colour(image, box, QColor("#f4f4f4"));
    // Only more than half, since the text covers part of the background.
    EXPECT_GT(grey, box.width() * box.height() / 2);
    // Just outside the box nothing is #f4f4f4: the figure around is white.
    EXPECT_EQ(count_colour(image, QRect(box.left() - 6, box.top(), 4, box.height()), QColor("#f4f4f4")), 0);
}

TEST(Title, TextPixelsAreDrawnIn040InsideTheBox)
{
    TitledArea w;
    QImage image = w.image();
    QRect box = w.box_rect();
    // Smoothed glyph edges mix the text colour with the grey behind, so near matches are counted,
    // not exact ones.
    EXPECT_GT(testing::count_near(image, box, QColor("#040"), 25), 100);
    QRect outside(0, box.bottom() + 2, image.width(), w.ax->rect().top() - box.bottom() - 2);
    EXPECT_EQ(testing::count_near(image, outside, QColor("#040"), 25), 0);
}

TEST(Title, PlainSpacesWidenTheBlock)
{
    TitledArea narrow;
    narrow.image();   // the box has its place and size once the figure is laid out
    // The other two lines are one letter each, so the first line alone sets the width of the box.
    narrow.ax->set_title("a b\nc\nd");
    int one_space = narrow.box_rect().width();
    narrow.ax->set_title("a          b\nc\nd");
    EXPECT_GT(narrow.box_rect().width(), one_space + 20);
}

TEST(Title, FollowsTheAreaOnResize)
{
    TitledArea w;
    w.root->resize(500, 600);
    // Lays the figure out at its new size; both rectangles must be read after this.
    w.image();
    QRect r = w.ax->rect();
    EXPECT_NEAR(w.box_rect().center().x(), r.left() + 0.435 * r.width(), 1.5);
}

} // namespace
} // namespace orvik
