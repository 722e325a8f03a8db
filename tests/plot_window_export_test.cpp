// Saving the figure with key "s".
#include <QDir>
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <iostream>
#include <sstream>

#include "captured_stream.h"
#include "plot_window_probe.h"
#include "temporary_home.h"

namespace orvik {
namespace {

using testing::OpenWindow;
using testing::worked_example;

// A home directory of the test's own, and the console lines written meanwhile.
struct SaveFixture : ::testing::Test {
    testing::TemporaryHome home;
    testing::CapturedStream out{std::cout}, err{std::cerr};
    OpenWindow win{worked_example()};

    QString folder() const { return home.path() + "/Images/Orvik_graph"; }
    QStringList images() const
    {
        return QDir(folder()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }
    std::vector<std::string> stamps() const
    {
        std::vector<std::string> out_stamps;
        std::istringstream lines(out.str());
        for (std::string line; std::getline(lines, line);) {
            EXPECT_TRUE(QRegularExpression(R"(^date and time: \d{4}_\d\d_\d\d_\d\d_\d\d_\d\d$)")
                            .match(QString::fromStdString(line))
                            .hasMatch())
                << line;
            out_stamps.push_back(line.substr(std::string("date and time: ").size()));
        }
        return out_stamps;
    }
    void save() { win.key_over_ax('s'); }
};

TEST_F(SaveFixture, SavesTheWholeFigureUnderTheTimeStamp)
{
    QDir().mkpath(folder());
    save();
    const auto s = stamps();
    ASSERT_EQ(s.size(), 1u);
    ASSERT_EQ(images(), QStringList{QString::fromStdString("Orvik_graph_" + s[0] + ".png")});
    const QImage image(folder() + "/" + images()[0]);
    EXPECT_EQ(image.size(), QSize(700, 700));
    EXPECT_NEAR(image.dotsPerMeterX(), 80 / 0.0254, 1);
    EXPECT_TRUE(err.str().empty());
}

TEST_F(SaveFixture, SavesInTheSameSecondNeverReplaceAnEarlierImage)
{
    // Three saves in one second; in the rare case that the clock turns over meanwhile, try again.
    for (int attempt = 0; attempt < 5; ++attempt) {
        out.clear();
        QDir(folder()).removeRecursively();
        save();
        save();
        save();
        const auto s = stamps();
        ASSERT_EQ(s.size(), 3u);
        if (s[0] != s[2])
            continue;
        const QString base = QString::fromStdString("Orvik_graph_" + s[0]);
        EXPECT_EQ(images(), (QStringList{base + ".png", base + "_2.png", base + "_3.png"}));
        return;
    }
    FAIL() << "three saves never fell into one second";
}

TEST_F(SaveFixture, AFolderDeletedMeanwhileIsMadeAgain)
{
    QDir().mkpath(folder());
    QDir(home.path() + "/Images").removeRecursively();
    save();
    EXPECT_EQ(images().size(), 1);
    EXPECT_TRUE(err.str().empty());
}

TEST_F(SaveFixture, AFileAtTheFolderPathCostsOneErrorLineAndNothingElse)
{
    QDir().mkpath(home.path() + "/Images");
    QFile blocker(folder());
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    save();
    EXPECT_EQ(stamps().size(), 1u);
    const QString error = QString::fromStdString(err.str());
    EXPECT_EQ(error.count('\n'), 1);
    EXPECT_TRUE(error.contains(folder() + "/Orvik_graph_")) << error.toStdString();
    EXPECT_TRUE(error.contains("a file stands where the folder should be")) << error.toStdString();
    EXPECT_TRUE(QFileInfo(folder()).isFile());
    EXPECT_EQ(QDir(home.path() + "/Images").entryList(QDir::Files | QDir::Hidden).size(), 1);
    // The window goes on working.
    win.key_over_ax('a');
    EXPECT_EQ(win.ax()->texts().size(), 1u);
}

TEST_F(SaveFixture, AFolderWithoutWritePermissionCostsOneErrorLine)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "root writes into any folder";
    QDir().mkpath(folder());
    QFile::setPermissions(folder(), QFile::ReadOwner | QFile::ExeOwner);
    save();
    QFile::setPermissions(folder(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_TRUE(images().isEmpty());
    EXPECT_TRUE(QString::fromStdString(err.str()).contains("permission denied"));
}

TEST_F(SaveFixture, UpperCaseSDoesNothing)
{
    win.key_over_ax('S');
    EXPECT_TRUE(out.str().empty());
    EXPECT_FALSE(QFileInfo::exists(folder()));
}

TEST_F(SaveFixture, HiddenMarkersAndWindowLabelsAreNotInTheImage)
{
    win.key_over_ax('a', 2, 2);
    QTest::mouseRelease(win.fig(), Qt::LeftButton, {}, win.ax()->pixel_at(3, 3).toPoint());
    save();
    const QImage shown = QImage(folder() + "/" + images()[0]).convertToFormat(QImage::Format_RGB32);
    const QRect marker = QRect(win.ax()->pixel_at(2, 2).toPoint() - QPoint(8, 8), QSize(16, 16));
    EXPECT_GT(testing::count_near(shown, marker, QColor("red"), 60), 0);
    const QRect click_label = QRect(QPoint(300, 630), QSize(100, 20));
    EXPECT_EQ(testing::count_near(shown, click_label, QColor("red"), 60), 0);

    QDir(folder()).removeRecursively();
    win.key_over_ax('r');
    win.fig()->replot();
    save();
    const QImage hidden = QImage(folder() + "/" + images()[0]).convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(testing::count_near(hidden, marker, QColor("red"), 60), 0);
}

} // namespace
} // namespace orvik
