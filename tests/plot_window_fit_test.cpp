// The title and the control panel's texts of a plot window, whole and apart at every window size:
// each lies within the figure, none covers another, and the title keeps clear of the controls.
#include <QLabel>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

#include "media/figure_media.h"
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
        const QImage image = QImage::fromData(figure_png(*w.fig()).value(), "PNG").convertToFormat(QImage::Format_RGB32);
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

struct Placed {
    std::string name;
    QRect rect;
};

// The texts of the control panel where they are drawn, named for the messages.
std::vector<Placed> control_texts(const OpenWindow& w)
{
    const PlotWindowProbe p = w.probe();
    std::vector<Placed> out;
    for (QLabel* l : p.labels())
        if (!l->text().startsWith('('))   // not the coordinates a click on a slider shows
            out.push_back({"label \"" + l->text().simplified().left(20).toStdString() + "\"", l->geometry()});
    for (const SliderRow& row : PlotWindowProbe::slider_rows())
        out.push_back({row.caption.simplified().toStdString() + " value", p.slider(row)->value_rect()});
    for (const GroupRow& row : PlotWindowProbe::group_rows())
        for (const QString& option : row.options)
            out.push_back({(row.caption.simplified() + " " + option).toStdString(), p.group(row)->option_rect(option)});
    return out;
}

// The areas the controls are drawn in.
std::vector<Placed> control_areas(const OpenWindow& w)
{
    std::vector<Placed> out;
    for (Slider* s : w.probe().sliders())
        out.push_back({"slider area", s->area()->rect()});
    for (RadioGroup* g : w.probe().groups())
        out.push_back({"radio group area", g->area()->rect()});
    return out;
}

std::string describe(const QRect& r)
{
    return QString("(%1,%2 %3x%4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()).toStdString();
}

struct FitCase {
    QSize size;
    Values values;
    double range_sliders;   // where the two range sliders are moved: their widest values
};

void PrintTo(const FitCase& c, std::ostream* os)
{
    *os << c.size.width() << "x" << c.size.height() << (c.values.a == 1 ? "" : " long title") << " range at "
        << c.range_sliders;
}

class TextsApart : public ::testing::TestWithParam<FitCase> {};

TEST_P(TextsApart, TitleAndControlTextsLieWithinTheFigureAndCoverNothing)
{
    const FitCase& c = GetParam();
    OpenWindow w(c.values);
    w.click_slider(w.probe().x_slider(), c.range_sliders);
    w.click_slider(w.probe().y_slider(), c.range_sliders);
    w.w->window()->resize(c.size);
    w.fig()->replot();
    ASSERT_EQ(w.fig()->size(), c.size);
    const QRect figure(QPoint(0, 0), c.size);

    const TitleItem* title = title_of(w);
    ASSERT_NE(title, nullptr);
    const QRect title_box = title->box();
    EXPECT_FALSE(title_box.isEmpty());
    EXPECT_TRUE(figure.contains(title_box)) << "title " << describe(title_box);
    std::vector<Placed> texts = control_texts(w);
    ASSERT_EQ(texts.size(), 12u + 4u + 22u);
    for (const Placed& t : texts)
        EXPECT_TRUE(figure.contains(t.rect)) << t.name << " " << describe(t.rect);
    for (const Placed& covered : control_areas(w))
        EXPECT_FALSE(title_box.intersects(covered.rect)) << "title over a " << covered.name;
    texts.push_back({"title", title_box});
    for (size_t i = 0; i < texts.size(); ++i)
        for (size_t j = i + 1; j < texts.size(); ++j)
            EXPECT_FALSE(texts[i].rect.intersects(texts[j].rect))
                << texts[i].name << " " << describe(texts[i].rect) << " covers " << texts[j].name << " "
                << describe(texts[j].rect);
}

std::vector<FitCase> fit_cases()
{
    std::vector<FitCase> cases;
    for (QSize size : {QSize(400, 400), QSize(800, 450), QSize(640, 480), QSize(700, 700), QSize(1400, 1000),
                       QSize(250, 250), QSize(1200, 400), QSize(420, 900), QSize(600, 520), QSize(660, 600)})
        for (const Values& values : {testing_values::worked_example(), long_title()})
            for (double range : {-4.0, -30.0})
                cases.push_back({size, values, range});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(WindowSizes, TextsApart, ::testing::ValuesIn(fit_cases()));

// The texts follow the window both ways: shrunk and grown again, a window looks as a new one of its
// size, in its figure and in its labels.
TEST(TextsApart, AWindowShrunkAndGrownAgainLooksAsANewOne)
{
    OpenWindow fresh(testing_values::worked_example());
    OpenWindow resized(testing_values::worked_example());
    resized.w->window()->resize(400, 400);
    resized.fig()->replot();
    resized.w->window()->resize(700, 700);
    EXPECT_TRUE(figure_png(*resized.fig()).value() == figure_png(*fresh.fig()).value());
    const auto labels = resized.probe().labels();
    const auto fresh_labels = fresh.probe().labels();
    ASSERT_EQ(labels.size(), fresh_labels.size());
    for (size_t i = 0; i < labels.size(); ++i) {
        EXPECT_EQ(labels[i]->font(), fresh_labels[i]->font()) << labels[i]->text().toStdString();
        EXPECT_EQ(labels[i]->geometry(), fresh_labels[i]->geometry()) << labels[i]->text().toStdString();
    }
}

} // namespace
} // namespace orvik
