// The figure's PNG, made and written the way the key "s" and --export make and write it; labels placed
// over the figure.
#include "figure_fixture.h"
#include "media/figure_media.h"
#include "desktop/label_placer.h"
#include "figure/slider.h"
#include "media/whole_file.h"
#include "support/file_size_limit.h"
#include "stroke_tolerance.h"
#include <QDir>
#include <QImageReader>
#include <QLabel>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace orvik {
namespace {

using testing::FigureWindow;

TEST(FigurePng, WritesThePngOfTheFiguresSizeWithEverythingOnTheFigure)
{
    FigureWindow w(640, 500);
    Area* ax = w.fig->add_area({0.1, 0.2, 0.75, 0.6});
    ax->set_view(-4, 6, -4, 6);
    ax->plot({-4, 6}, {0, 0}, {"#0000ff", 3});
    Slider slider(w.fig, {0.12, 0.05, 0.6, 0.05}, Qt::Horizontal, 0, 5, 5, "#00a");
    QTemporaryDir dir;
    QString path = dir.filePath("figure.png");
    const Outcome<> written = write_whole_file(path, figure_png(*w.fig));
    ASSERT_TRUE(written.ok()) << written.reason().toStdString();
    QImageReader reader(path);
    EXPECT_EQ(reader.format(), "png");
    QImage image = reader.read().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(image.size(), QSize(640, 500));
    // 80 dots per inch, 3149.6 per metre, to the nearest whole dot the file can hold.
    EXPECT_EQ(image.dotsPerMeterX(), 3150);
    EXPECT_EQ(image.dotsPerMeterY(), 3150);
    EXPECT_GT(testing::count_colour(image, image.rect(), QColor("#0000ff")), 100);
    EXPECT_GT(testing::count_colour(image, slider.area()->rect(), QColor("#00a")), 100);
}

// At device pixel ratio 1 the image is the library's own image of the figure: pixel for pixel, but for
// the curves, which Qt draws into the library's pixmap and AGG into the image.
TEST(FigurePng, AtRatioOneIsTheLibrarysImageOfTheFigure)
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
    const QImage saved = QImage::fromData(figure_png(*w.fig).value(), "PNG");
    const testing::PictureDifference d = testing::picture_difference(saved, w.fig->toPixmap().toImage());
    EXPECT_TRUE(testing::within_stroke_tolerance(d)) << testing::describe(d);
}

// Either way of writing, a folder that is not there fails the write with the system's reason, and
// nothing is made, neither the folder nor a file.
TEST(FigurePng, IntoAMissingFolderIsNotWrittenAndSaysWhy)
{
    FigureWindow w;
    QTemporaryDir dir;
    const QString path = dir.filePath("missing/folder/figure.png");
    for (const Existing existing : {Existing::replace, Existing::keep}) {
        const Outcome<> written = write_whole_file(path, figure_png(*w.fig), existing);
        EXPECT_FALSE(written.ok());
        EXPECT_EQ(written.reason(), "No such file or directory");
    }
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
}

QByteArray file_bytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A write cut short after part of the file gives the system's reason of the write that failed, and
// leaves no trace: the earlier file as it was, no partial file under any name.
TEST(WholeFile, AWriteCutShortSaysTheSystemsReasonAndLeavesNothing)
{
    for (const Existing existing : {Existing::replace, Existing::keep}) {
        QTemporaryDir dir;
        const QString path = dir.filePath(existing == Existing::replace ? "earlier.png" : "new.png");
        if (existing == Existing::replace) {
            ASSERT_TRUE(write_whole_file(path, "the earlier file").ok());
        }
        Outcome<> written;
        {
            const testing::FileSizeLimit limit(4096);
            written = write_whole_file(path, QByteArray(100000, 'x'), existing);
        }
        EXPECT_FALSE(written.ok());
        EXPECT_EQ(written.reason(), "File too large");
        const QStringList left = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
        if (existing == Existing::replace) {
            EXPECT_EQ(left, QStringList{"earlier.png"});
            EXPECT_EQ(file_bytes(path), "the earlier file");
        } else {
            EXPECT_TRUE(left.isEmpty()) << left.join(", ").toStdString();
        }
    }
}

// Replacing keeps what the file was: its permissions, and a link to it stays a link.
TEST(WholeFile, AReplacedFileKeepsItsPermissionsAndItsLinks)
{
    QTemporaryDir dir;
    const QString real = dir.filePath("real.png");
    const QString link = dir.filePath("link.png");
    ASSERT_TRUE(write_whole_file(real, "old").ok());
    ASSERT_TRUE(QFile::setPermissions(real, QFile::ReadOwner | QFile::WriteOwner));
    ASSERT_TRUE(QFile::link(real, link));
    const Outcome<> written = write_whole_file(link, "new");
    ASSERT_TRUE(written.ok()) << written.reason().toStdString();
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(file_bytes(real), "new");
    EXPECT_EQ(QFile::permissions(real), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);
}

bool is_named_pipe(const QString& path)
{
    struct stat standing {};
    return ::lstat(QFile::encodeName(path).constData(), &standing) == 0 && S_ISFIFO(standing.st_mode);
}

// Only a regular file, or one a link leads to, is written over. A named pipe, a folder, a link to a
// pipe or to nothing stay as they were, the reason is said, and nothing is made beside them.
TEST(WholeFile, WhatIsNotARegularFileIsNeverWrittenOver)
{
    QTemporaryDir dir;
    const QString pipe = dir.filePath("p.png");
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder.png"));
    ASSERT_TRUE(QFile::link(pipe, dir.filePath("to_pipe.png")));
    ASSERT_TRUE(QFile::link(dir.filePath("none.png"), dir.filePath("to_nothing.png")));
    const auto everything = [&] {
        return QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    };
    const QStringList before = everything();
    const std::pair<const char*, QString> cases[] = {
        {"p.png", "Is a named pipe, not a regular file"},
        {"to_pipe.png", "Is a named pipe, not a regular file"},
        {"folder.png", "Is a directory"},
        {"to_nothing.png", "Is a link leading nowhere, not a regular file"},
    };
    for (const auto& [name, reason] : cases) {
        for (const Existing existing : {Existing::replace, Existing::keep}) {
            const Outcome<> written = write_whole_file(dir.filePath(name), "bytes", existing);
            EXPECT_FALSE(written.ok()) << name;
            EXPECT_EQ(written.reason(), reason) << name;
        }
    }
    EXPECT_EQ(everything(), before);
    EXPECT_TRUE(is_named_pipe(pipe));
    EXPECT_TRUE(QFileInfo(dir.filePath("to_pipe.png")).isSymLink());
    EXPECT_TRUE(QDir(dir.filePath("folder.png")).isEmpty());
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
