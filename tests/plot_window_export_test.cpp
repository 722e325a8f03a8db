// Saving the figure with key "s".
#include <QDir>
#include <QPointer>
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <iostream>
#include <sstream>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "captured_stream.h"
#include "media/whole_file.h"
#include "plot_window_probe.h"
#include "support/file_size_limit.h"
#include "support/values.h"
#include "temporary_home.h"

namespace orvik {
namespace {

using testing::OpenWindow;
using testing_values::worked_example;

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
    // An empty file where the image folder should be, so no save can make its folder.
    bool put_file_at_folder() const
    {
        QDir().mkpath(home.path() + "/Images");
        QFile blocker(folder());
        return blocker.open(QIODevice::WriteOnly);
    }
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
    EXPECT_EQ(image.dotsPerMeterX(), 3150);   // 80 dots per inch
    EXPECT_EQ(image.dotsPerMeterY(), 3150);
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
    ASSERT_TRUE(put_file_at_folder());
    save();
    EXPECT_EQ(stamps().size(), 1u);
    const QString error = QString::fromStdString(err.str());
    EXPECT_EQ(error.count('\n'), 1);
    EXPECT_TRUE(error.contains(folder() + "/Orvik_graph_")) << error.toStdString();
    EXPECT_TRUE(error.endsWith(": Not a directory\n")) << error.toStdString();
    EXPECT_TRUE(QFileInfo(folder()).isFile());
    EXPECT_EQ(QDir(home.path() + "/Images").entryList(QDir::Files | QDir::Hidden).size(), 1);
    // The window goes on working.
    win.key_over_ax('a');
    EXPECT_EQ(win.ax()->texts().size(), 1u);
}

// Started from the desktop menu nobody reads the error output: the window says it too, for a while,
// in a label over the window that no image ever holds.
TEST_F(SaveFixture, AFailedSaveIsShownOverTheWindowForAWhile)
{
    ASSERT_TRUE(put_file_at_folder());
    save();
    const QString first = QString::fromStdString(err.str()).trimmed();
    ASSERT_EQ(win.probe().labels_with(first).size(), 1u) << first.toStdString();
    QLabel* notice = win.probe().labels_with(first)[0];
    EXPECT_TRUE(notice->isVisible());
    EXPECT_TRUE(win.w->window()->rect().contains(notice->geometry()));

    // A second failure replaces the first notice rather than piling up on it.
    QTest::qWait(1100);   // a new time stamp, so the two lines differ
    err.clear();
    save();
    const QString second = QString::fromStdString(err.str()).trimmed();
    ASSERT_NE(first, second);
    EXPECT_TRUE(win.probe().labels_with(first).empty());
    ASSERT_EQ(win.probe().labels_with(second).size(), 1u);
    QPointer<QLabel> shown = win.probe().labels_with(second)[0];

    // Left alone, the notice goes by itself.
    EXPECT_TRUE(QTest::qWaitFor([&] { return shown.isNull(); }, 8000)) << "the notice never went";

    // An image drawn while a notice shows (the save that works takes it away only once written) is
    // the same as one drawn with none.
    ASSERT_TRUE(QFile::remove(folder()));
    save();
    ASSERT_EQ(images().size(), 1);
    const QImage without_notice(folder() + "/" + images()[0]);
    QDir(home.path() + "/Images").removeRecursively();
    ASSERT_TRUE(put_file_at_folder());
    err.clear();
    save();
    ASSERT_EQ(win.probe().labels_with(QString::fromStdString(err.str()).trimmed()).size(), 1u);
    ASSERT_TRUE(QFile::remove(folder()));
    save();
    ASSERT_EQ(images().size(), 1);
    EXPECT_TRUE(QImage(folder() + "/" + images()[0]) == without_notice);
}

// A save that works after one that failed takes the red notice away at once, so the failure does not
// seem to last, and names the file in a short note for a few seconds: over the window, in no image.
TEST_F(SaveFixture, ASaveThatWorksTakesTheFailuresNoticeAwayAndSaysSoForAMoment)
{
    ASSERT_TRUE(put_file_at_folder());
    save();
    const QString failure = QString::fromStdString(err.str()).trimmed();
    ASSERT_EQ(win.probe().labels_with(failure).size(), 1u) << failure.toStdString();

    ASSERT_TRUE(QFile::remove(folder()));
    save();
    ASSERT_EQ(images().size(), 1);
    EXPECT_TRUE(win.probe().labels_with(failure).empty()) << "the failure's notice stayed";
    EXPECT_EQ(QString::fromStdString(err.str()).trimmed(), failure) << "a save that worked wrote an error line";
    const auto notes = win.probe().labels_with("Salvato: " + images()[0]);
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_TRUE(notes[0]->isVisible());
    EXPECT_TRUE(win.w->window()->rect().contains(notes[0]->geometry()));

    // Saved while a note shows, the image is the same as one saved after the note went.
    QDir(folder()).removeRecursively();
    save();
    ASSERT_EQ(images().size(), 1);
    const QImage with_note(folder() + "/" + images()[0]);
    const auto newest = win.probe().labels_with("Salvato: " + images()[0]);
    ASSERT_EQ(newest.size(), 1u) << "notes pile up";
    const QPointer<QLabel> shown = newest[0];
    EXPECT_TRUE(QTest::qWaitFor([&] { return shown.isNull(); }, 6000)) << "the note never went";
    QDir(folder()).removeRecursively();
    save();
    ASSERT_EQ(images().size(), 1);
    EXPECT_TRUE(QImage(folder() + "/" + images()[0]) == with_note);
}

TEST(ImageFile, AFullDiskGivesTheSystemsReasonAndNothingElse)
{
    const int full = ::open("/dev/full", O_WRONLY | O_CLOEXEC);
    if (full < 0)
        GTEST_SKIP() << "no /dev/full here";
    testing::CapturedStream err{std::cerr};
    EXPECT_EQ(write_all(full, QByteArray(100000, 'x')).reason(), "No space left on device");
    ::close(full);
    EXPECT_TRUE(err.str().empty());
}

// A disk that fills up while the image is written: the error line and the notice give the system's
// reason, and no partial image is left under any name.
TEST_F(SaveFixture, AWriteCutShortSaysTheSystemsReasonAndLeavesNoImage)
{
    QDir().mkpath(folder());
    {
        const testing::FileSizeLimit limit(4096);
        save();
    }
    const QString error = QString::fromStdString(err.str()).trimmed();
    EXPECT_TRUE(error.endsWith(".png: File too large")) << error.toStdString();
    EXPECT_EQ(win.probe().labels_with(error).size(), 1u);
    EXPECT_TRUE(images().isEmpty()) << images().join(", ").toStdString();
}

// The size of this process's address space, in bytes, as the system counts it against its limit.
rlim_t address_space_in_use()
{
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    const QRegularExpressionMatch size = QRegularExpression(R"(VmSize:\s+(\d+) kB)").match(status.readAll());
    return size.hasMatch() ? size.captured(1).toULongLong() * 1024 : 0;
}

// An image there is no memory for is no empty image: nothing is written, and the error line and the
// red notice say why. The limit is set in a child process of its own, which tells by its status.
TEST_F(SaveFixture, AnImageWithoutMemoryIsNotWrittenAndSaysWhy)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer needs far more address space than any such limit";
#endif
    win.w->window()->resize(5000, 5000);
    QCoreApplication::processEvents();
    const QSize pixels = win.fig()->size();
    ASSERT_GT(address_space_in_use(), 0u);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const rlim_t room = address_space_in_use() + 16 * 1024 * 1024;   // far less than the image's 100 MB
        const rlimit limit{room, room};
        ::setrlimit(RLIMIT_AS, &limit);
        save();
        const QString error = QString::fromStdString(err.str()).trimmed();
        const bool said = error.endsWith(QString(".png: not enough memory for an image of %1 \u00d7 %2")
                                             .arg(pixels.width()).arg(pixels.height())) &&
                          error.startsWith("Orvik: cannot save ") && !error.contains('\n');
        const bool shown = win.probe().labels_with(error).size() == 1;
        ::_exit(images().isEmpty() ? (said ? (shown ? 0 : 3) : 2) : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "the child ended by signal " << WTERMSIG(status);
    EXPECT_NE(WEXITSTATUS(status), 1) << "a file was written: " << images().join(", ").toStdString();
    EXPECT_NE(WEXITSTATUS(status), 2) << "the error line does not say the reason";
    EXPECT_NE(WEXITSTATUS(status), 3) << "no red notice says it";
    EXPECT_EQ(WEXITSTATUS(status), 0);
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
    EXPECT_TRUE(QString::fromStdString(err.str()).endsWith(": Permission denied\n")) << err.str();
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
