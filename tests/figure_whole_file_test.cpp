// Writing a file whole, against what a system and other users can do to it: names as long as the
// system allows, links planted in folders open to all, signals that end the program mid-write.
#include "media/interrupt_guard.h"
#include "media/whole_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <gtest/gtest.h>
#include <pwd.h>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace orvik {
namespace {

QByteArray whole_bytes_of(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList all_entries_of(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

struct LongName {
    const char* name;
    QString file; // its UTF-8 bytes as long as the case says
};

void PrintTo(const LongName& c, std::ostream* out)
{
    *out << c.name;
}

class LongNames : public ::testing::TestWithParam<LongName> { };

// The temporary name beside the target is cut to the system's limit, never the target's: a name the
// system takes is written, and replaced, every time.
TEST_P(LongNames, AreWrittenAndReplacedEveryTime)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(GetParam().file);
    for (int run = 0; run < 20; ++run) {
        const QByteArray bytes = "run " + QByteArray::number(run);
        const Outcome<> written = write_whole_file(path, bytes);
        ASSERT_TRUE(written.ok()) << "run " << run << ": " << written.reason().toStdString();
        EXPECT_EQ(whole_bytes_of(path), bytes);
    }
    EXPECT_EQ(all_entries_of(dir.path()), QStringList{GetParam().file});
}

INSTANTIATE_TEST_SUITE_P(
    Bytes, LongNames,
    ::testing::Values(LongName{"of_240", QString(236, 'x') + ".png"}, LongName{"of_242", QString(238, 'x') + ".png"},
                      LongName{"of_250", QString(246, 'x') + ".png"}, LongName{"of_255", QString(251, 'x') + ".png"},
                      LongName{"of_255_in_two_byte_letters", QString(125, QChar(0xe8)) + "x.png"},
                      LongName{"of_254_in_three_byte_letters", QString(83, QChar(0x20ac)) + "a.png"}),
    [](const auto& info) { return std::string(info.param.name); });

// A user other than this one, to own links; tests run as root here, and only root can give them.
uid_t another_user()
{
    const passwd* nobody = getpwnam("nobody");
    return nobody ? nobody->pw_uid : 65534;
}

struct PlantedLink {
    const char* name;
    mode_t folder_mode;
    bool folder_of_another; // the folder belongs to the other user
    bool link_of_another;   // the link belongs to the other user
    bool followed;
};

void PrintTo(const PlantedLink& c, std::ostream* out)
{
    *out << c.name;
}

class PlantedLinks : public ::testing::TestWithParam<PlantedLink> { };

// In a sticky folder anyone may write to, as /tmp, a link is followed only when the user or the
// folder's owner made it, as the system's protected links have it; elsewhere a link stays a link and
// the file it leads to is replaced.
TEST_P(PlantedLinks, AreFollowedOnlyWhereTheSystemWouldFollowThem)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can give a link to another user";
    QTemporaryDir dir;
    const QString folder = dir.filePath("open");
    const QString target = dir.filePath("precious");
    const QString link = folder + "/evil.png";
    ASSERT_TRUE(QDir(dir.path()).mkdir("open"));
    ASSERT_TRUE(write_whole_file(target, "precious bytes").ok());
    ASSERT_TRUE(QFile::link(target, link));
    ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), GetParam().folder_mode), 0);
    if (GetParam().folder_of_another) {
        ASSERT_EQ(::chown(QFile::encodeName(folder).constData(), another_user(), gid_t(-1)), 0);
    }
    if (GetParam().link_of_another) {
        ASSERT_EQ(::lchown(QFile::encodeName(link).constData(), another_user(), gid_t(-1)), 0);
    }

    const Outcome<> written = write_whole_file(link, "new bytes");
    EXPECT_EQ(written.ok(), GetParam().followed) << written.reason().toStdString();
    EXPECT_EQ(whole_bytes_of(target), GetParam().followed ? "new bytes" : "precious bytes");
    if (!GetParam().followed) {
        EXPECT_EQ(written.reason(),
                  "Is a link another user made in " + folder + ", a folder open to all users: not followed");
    }
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(all_entries_of(folder), QStringList{"evil.png"});
}

INSTANTIATE_TEST_SUITE_P(
    Folders, PlantedLinks,
    ::testing::Values(PlantedLink{"another_users_in_a_sticky_open_folder", 01777, false, true, false},
                      PlantedLink{"the_users_own_in_a_sticky_open_folder", 01777, false, false, true},
                      PlantedLink{"the_folder_owners_in_its_sticky_open_folder", 01777, true, true, true},
                      PlantedLink{"another_users_in_an_open_folder_not_sticky", 0777, false, true, true},
                      PlantedLink{"another_users_in_a_sticky_folder_not_open", 01755, false, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

// How a child process ended: its status, or the signal that ended it.
struct Ending {
    int status = -1;
    int signal = 0;
};

Ending wait_for(pid_t child)
{
    int raw = 0;
    if (::waitpid(child, &raw, 0) != child)
        return {};
    if (WIFSIGNALED(raw))
        return {-1, WTERMSIG(raw)};
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, 0};
}

bool part_file_in(const QString& folder)
{
    for (const QString& name : all_entries_of(folder))
        if (name.endsWith(".part"))
            return true;
    return false;
}

class SignalDuringAWrite : public ::testing::TestWithParam<int> { };

// A signal sent while the file is half written lets the write finish, then ends the program as it
// asks: the file is whole, no partial file is left, and the signal's own end is the program's.
TEST_P(SignalDuringAWrite, WaitsForTheFileToBeWhole)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("large.pdf");
    const QByteArray bytes(128 * 1024 * 1024, 'x');
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        guard_writes_against_signals();
        const bool written = write_whole_file(path, bytes).ok();
        ::sleep(10); // a signal sent meanwhile ends the child before it can say anything
        ::_exit(written ? 0 : 1);
    }
    const bool seen = QTest::qWaitFor([&] { return part_file_in(dir.path()); }, 20000);
    ::kill(child, GetParam());
    const Ending ending = wait_for(child);
    ASSERT_TRUE(seen) << "the write was never seen half made";
    EXPECT_EQ(ending.signal, GetParam()) << "status " << ending.status;
    EXPECT_EQ(all_entries_of(dir.path()), QStringList{"large.pdf"});
    EXPECT_EQ(QFileInfo(path).size(), bytes.size());
}

// Outside a write they end the program at once, as ever; one ignored from the start stays ignored.
TEST_P(SignalDuringAWrite, OutsideAWriteEndsAtOnceUnlessIgnoredFromTheStart)
{
    for (const bool ignored : {false, true}) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            if (ignored)
                std::signal(GetParam(), SIG_IGN);
            guard_writes_against_signals();
            ::raise(GetParam());
            ::_exit(7);
        }
        const Ending ending = wait_for(child);
        EXPECT_EQ(ending.signal, ignored ? 0 : GetParam()) << ignored;
        EXPECT_EQ(ending.status, ignored ? 7 : -1) << ignored;
    }
}

std::string signal_name(int signal_number)
{
    return signal_number == SIGTERM ? "SIGTERM" : signal_number == SIGINT ? "SIGINT" : "SIGHUP";
}

INSTANTIATE_TEST_SUITE_P(Endings, SignalDuringAWrite, ::testing::Values(SIGTERM, SIGINT, SIGHUP),
                         [](const auto& info) { return signal_name(info.param); });

// Beyond the file-size limit the write fails with the system's reason instead of ending the program.
TEST(WholeFileLimit, AFileTooLargeIsAFailedWriteNotAnEndedProgram)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("figure.png");
    ASSERT_TRUE(write_whole_file(path, "the earlier file").ok());
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_DFL);
        guard_writes_against_signals();
        const rlimit limit{4096, RLIM_INFINITY};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        const Outcome<> written = write_whole_file(path, QByteArray(100000, 'x'));
        ::_exit(!written.ok() && written.reason() == "File too large" ? 0 : 1);
    }
    const Ending ending = wait_for(child);
    EXPECT_EQ(ending.signal, 0);
    EXPECT_EQ(ending.status, 0);
    EXPECT_EQ(whole_bytes_of(path), "the earlier file");
    EXPECT_EQ(all_entries_of(dir.path()), QStringList{"figure.png"});
}

// No bytes, or bytes that could not be made, are nothing to write: an existing file keeps its own.
TEST(WholeFileMade, WhatWasNotMadeIsNotWritten)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("figure.png");
    ASSERT_TRUE(write_whole_file(path, "the earlier file").ok());
    const std::pair<Outcome<QByteArray>, QString> cases[] = {
        {Failure{"not enough memory for an image of 10000 \u00d7 10000"},
         "not enough memory for an image of 10000 \u00d7 10000"},
        {QByteArray(), "nothing was made to write"},
    };
    for (const auto& [made, reason] : cases) {
        for (const Existing existing : {Existing::replace, Existing::keep}) {
            const QString target = existing == Existing::replace ? path : dir.filePath("new.png");
            const Outcome<> written = write_whole_file(target, made, existing);
            EXPECT_FALSE(written.ok());
            EXPECT_EQ(written.reason(), reason);
        }
    }
    EXPECT_EQ(whole_bytes_of(path), "the earlier file");
    EXPECT_EQ(all_entries_of(dir.path()), QStringList{"figure.png"});
}

} // namespace
} // namespace orvik
