#include "figure_fixture.h"
#include "figure/label_placer.h"
#include "figure/slider.h"
#include <QImageReader>
#include <QLabel>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace orvik {
namespace {

using testing::FigureWindow;

TEST(SavePng, WritesThePngOfTheFiguresSizeWithEverythingOnTheFigure)
{
    FigureWindow w(640, 500);
    Area* ax = w.fig->add_area({0.1, 0.2, 0.75, 0.6});
    ax->set_view(-4, 6, -4, 6);
    ax->plot({-4, 6}, {0, 0}, {"#0000ff", 3});
    Slider slider(w.fig, {0.12, 0.05, 0.6, 0.05}, Qt::Horizontal, 0, 5, 5, "#00a");
    QTemporaryDir dir;
    QString path = dir.filePath("figure.png");
    ASSERT_TRUE(w.fig->save_png(path));
    QImageReader reader(path);
    EXPECT_EQ(reader.format(), "png");
    QImage image = reader.read().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(image.size(), QSize(640, 500));
    EXPECT_NEAR(image.dotsPerMeterX(), 80 / 0.0254, 1);
    EXPECT_GT(testing::count_colour(image, image.rect(), QColor("#0000ff")), 100);
    EXPECT_GT(testing::count_colour(image, slider.area()->rect(), QColor("#00a")), 100);
}

// At device pixel ratio 1 the image is the library's own image of the figure, pixel for pixel.
TEST(SavePng, AtRatioOneIsTheLibrarysImageOfTheFigure)
{
    FigureWindow w(640, 500);
    ASSERT_EQ(w.fig->devicePixelRatioF(), 1.0);
    Area* ax = w.fig->add_area({0.1, 0.2, 0.75, 0.6});
    ax->set_view(-4, 6, -4, 6);
    ax->set_unit_ticks();
    ax->set_grid_dotted();
    ax->set_axis_lines_at_zero();
    ax->set_title(" $y=$$x^2$ \n a \n b ");
    ax->plot({-4, 0, 6}, {5, -3, 4}, {"#0000ff", 1.5, true});
    ax->arrowhead_up("black");
    Slider slider(w.fig, {0.12, 0.05, 0.6, 0.05}, Qt::Horizontal, 0, 5, 3, "#00a");
    QTemporaryDir dir;
    const QString path = dir.filePath("figure.png");
    ASSERT_TRUE(w.fig->save_png(path));
    const QImage saved = QImage(path).convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(saved, w.fig->toPixmap().toImage().convertToFormat(QImage::Format_RGB32));
}

TEST(SavePng, ReturnsFalseForAnUnwritablePath)
{
    FigureWindow w;
    QTemporaryDir dir;
    EXPECT_FALSE(w.fig->save_png(dir.filePath("missing/folder/figure.png")));
    EXPECT_FALSE(QFile::exists(dir.filePath("missing/folder/figure.png")));
}

TEST(LabelPlacer, KeepsTheLabelCentredOnItsFractionsThroughResizes)
{
    FigureWindow w;
    auto* label = new QLabel(" Graph ", w.root.get());
    place_label(label, w.root.get(), 0.93, 0.14);
    QPoint expected(qRound(0.93 * 700), qRound(0.14 * 700));
    EXPECT_LE((label->geometry().center() - expected).manhattanLength(), 1);
    w.root->resize(300, 900);
    expected = QPoint(qRound(0.93 * 300), qRound(0.14 * 900));
    EXPECT_LE((label->geometry().center() - expected).manhattanLength(), 1);
    EXPECT_TRUE(label->isVisible());
}

TEST(LabelPlacer, LabelLiesAboveTheFigure)
{
    FigureWindow w;
    Area* ax = w.fig->add_area({0.1, 0.2, 0.75, 0.6});
    auto* label = new QLabel("X Range", w.root.get());
    place_label(label, w.root.get(), 0.5, 0.5);
    QPoint centre = label->geometry().center();
    EXPECT_TRUE(ax->contains(centre));
    EXPECT_EQ(w.root->childAt(centre), label);   // the label, not the figure under it, gets the pointer
}

} // namespace
} // namespace orvik
