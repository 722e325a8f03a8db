/*
 * Sends real Qt mouse events to a RadioGroup on a figure and checks which options it reports and
 * which one it marks. The fixture builds the window, then the group on its figure, and SetUp
 * records each emitted option in seen. The tests aim with pixel_for, which gives the circle of an
 * option, and then compare seen and marked() with the clicks made. The last tests look at the
 * drawn pixels instead.
 */
#include "figure_fixture.h"
#include "figure/radio_group.h"
#include <gtest/gtest.h>
#include <vector>

namespace orvik {
namespace {

using testing::at;
using testing::FigureWindow;

struct GroupCase {
    const char* name;
    Rect r;
    QStringList options;
};

class RadioGroupTest : public ::testing::TestWithParam<GroupCase> {
protected:
    // Must stay above group: members are built in the order of declaration, and group needs w.fig.
    // Destruction runs the other way, so the group goes before the window.
    FigureWindow w;
    RadioGroup group{w.fig, GetParam().r, GetParam().options, "#f4f4f4"};
    QStringList seen;

    void SetUp() override
    {
        QObject::connect(&group, &RadioGroup::clicked, [this](const QString& o) { seen << o; });
    }
};

TEST_P(RadioGroupTest, FirstOptionIsMarkedAtConstruction)
{
    EXPECT_EQ(group.marked(), GetParam().options.first());
}

TEST_P(RadioGroupTest, EachClickEmitsItsOptionAndMovesTheMark)
{
    const QStringList& options = GetParam().options;
    // Last to first, because the first option is marked already: with blue, red, yellow, green the
    // clicks go green, yellow, red, blue, and each one has to move the mark.
    for (auto it = options.rbegin(); it != options.rend(); ++it) {
        QTest::mouseClick(w.fig, Qt::LeftButton, {}, at(group.pixel_for(*it)));
        EXPECT_EQ(group.marked(), *it);
    }
    QStringList reversed(options.rbegin(), options.rend());
    EXPECT_EQ(seen, reversed);
}

TEST_P(RadioGroupTest, ClickOnTheMarkedOptionEmitsAgain)
{
    QString first = GetParam().options.first();
    QTest::mouseClick(w.fig, Qt::LeftButton, {}, at(group.pixel_for(first)));
    QTest::mouseClick(w.fig, Qt::LeftButton, {}, at(group.pixel_for(first)));
    EXPECT_EQ(seen, QStringList({first, first}));
    EXPECT_EQ(group.marked(), first);
}

TEST_P(RadioGroupTest, EachClickOfADoubleClickCounts)
{
    QString last = GetParam().options.last();
    // Through the window, as real input comes: the second press arrives as a double click.
    QTest::mouseDClick(w.root->windowHandle(), Qt::LeftButton, {}, w.fig->mapTo(w.root.get(), at(group.pixel_for(last))));
    // One entry comes from the first press and one from the double click. A group that ignored
    // double-click events would leave a single entry here.
    EXPECT_EQ(seen, QStringList({last, last}));
}

TEST_P(RadioGroupTest, ClickAnywhereOnARowPicksThatRow)
{
    QString last = GetParam().options.last();
    QPointF circle = group.pixel_for(last);
    QRect r = group.area()->rect();
    // Two pixels inside the right edge and two below the circle's centre: far from the circle, yet
    // still in the last row.
    QTest::mouseClick(w.fig, Qt::LeftButton, {}, QPoint(r.right() - 2, qRound(circle.y()) + 2));
    EXPECT_EQ(seen, QStringList({last}));
    EXPECT_EQ(group.marked(), last);
}

TEST_P(RadioGroupTest, ClicksOutsideOrWithOtherButtonsDoNothing)
{
    QString last = GetParam().options.last();
    QTest::mouseClick(w.fig, Qt::RightButton, {}, at(group.pixel_for(last)));
    QRect r = group.area()->rect();
    // Three pixels left of the area at half its height, so only x puts the point outside.
    QTest::mouseClick(w.fig, Qt::LeftButton, {}, QPoint(r.left() - 3, r.center().y()));
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(group.marked(), GetParam().options.first());
}

TEST_P(RadioGroupTest, OptionsAreStackedTopToBottom)
{
    const QStringList& options = GetParam().options;
    // Pixel y grows downwards, so a later option has the larger y; the margin of 5 keeps rows from
    // nearly coinciding.
    for (qsizetype i = 1; i < options.size(); ++i)
        EXPECT_GT(group.pixel_for(options[i]).y(), group.pixel_for(options[i - 1]).y() + 5);
    // An unknown option gives the point (0, 0) rather than an error.
    EXPECT_EQ(group.pixel_for("no such option"), QPointF());
}

TEST_P(RadioGroupTest, TheMarkIsDrawnInTheMarkedCircleOnly)
{
    const QStringList& options = GetParam().options;
    // Counts pure blue pixels in the 3 by 3 square around the circle's centre: 9 means filled by
    // the mark, 0 means no mark. The square is small enough to leave the circle's outline out.
    auto blue_at = [&](const QImage& image, const QString& option) {
        QPoint c = at(group.pixel_for(option));
        return testing::count_colour(image, QRect(c.x() - 1, c.y() - 1, 3, 3), QColor("blue"));
    };
    QImage before = w.image();
    EXPECT_EQ(blue_at(before, options.first()), 9);
    EXPECT_EQ(blue_at(before, options.last()), 0);
    QTest::mouseClick(w.fig, Qt::LeftButton, {}, at(group.pixel_for(options.last())));
    QImage after = w.image();
    EXPECT_EQ(blue_at(after, options.first()), 0);
    EXPECT_EQ(blue_at(after, options.last()), 9);
}

// A group here needs at least two options, since the tests take the last one to be different from
// the first, which starts out marked.
INSTANTIATE_TEST_SUITE_P(
    Groups, RadioGroupTest,
    ::testing::Values(GroupCase{"colours", {0.88, 0.71, 0.1, 0.15}, {"blue", "red", "yellow", "green"}},
                      GroupCase{"ambient", {0.88, 0.88, 0.1, 0.1}, {"White", "Dark"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RadioGroup, AreaHasTheGivenBackgroundAndRunsZeroToOne)
{
    FigureWindow w;
    RadioGroup group(w.fig, {0.5, 0.5, 0.3, 0.3}, {"White", "Dark"}, "#f4f4f4");
    EXPECT_EQ(group.area()->view_left(), 0);
    EXPECT_EQ(group.area()->view_right(), 1);
    EXPECT_EQ(group.area()->view_bottom(), 0);
    EXPECT_EQ(group.area()->view_top(), 1);
    QImage image = w.image();
    QRect r = group.area()->rect();
    // Keeps three pixels away from the top, bottom and right edges, so lines along the border
    // cannot spoil a count that demands every pixel.
    QRect right_strip(r.right() - 10, r.top() + 3, 8, r.height() - 6);   // right of every option text
    EXPECT_EQ(testing::count_colour(image, right_strip, QColor("#f4f4f4")), right_strip.width() * right_strip.height());
}

} // namespace
} // namespace orvik
