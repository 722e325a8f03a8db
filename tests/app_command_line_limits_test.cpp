// The command line under the limits a system or a user sets: on memory, on the size of files, on the
// bytes of a name. The real program, started with the limit set in its own process.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QProcess>
#include <QTemporaryDir>
#include <csignal>
#include <gtest/gtest.h>
#include <string>
#include <sys/resource.h>

#include "support/tool_run.h"

namespace orvik::testing {
namespace {

QString orvik_program()
{
    return QCoreApplication::applicationDirPath() + "/orvik";
}

QByteArray bytes_of_file(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool put_file(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QStringList entries_of_folder(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

// The program run with one limit of its process set, and the signals as a shell gives them: the
// signal of a file grown beyond its limit ends the program unless it sees to it itself.
ToolRun orvik_limited(int resource, rlim_t limit, const QStringList& arguments)
{
    QProcess process;
    process.setChildProcessModifier([resource, limit] {
        std::signal(SIGXFSZ, SIG_DFL);
        const rlimit set{limit, limit};
        ::setrlimit(resource, &set);
    });
    process.start(orvik_program(), arguments);
    ToolRun run;
    if (process.waitForFinished(tool_time_limit_ms) && process.exitStatus() == QProcess::NormalExit)
        run.exit_code = process.exitCode();
    if (process.state() != QProcess::NotRunning) {
        process.kill();
        process.waitForFinished();
    }
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

struct MemoryCase {
    const char* name;
    rlim_t kilobytes; // the limit on the process's address space, as `ulimit -v` sets it
    QString said;     // the reason after the file's name; empty: written
};

void PrintTo(const MemoryCase& c, std::ostream* out)
{
    *out << c.name;
}

class CommandLineMemory : public ::testing::TestWithParam<MemoryCase> { };

// A size with no room for its images is refused before anything is painted, in one line and with
// status 1, the file there untouched: never an empty file with status 0, never a program that hangs on
// a drawing thread that could not start. With room enough the figure is written whole.
TEST_P(CommandLineMemory, ASizeWithoutRoomIsRefusedAndTheFileKept)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer needs far more address space than any such limit";
#endif
    QTemporaryDir scratch;
    const QString file = scratch.filePath("k.png");
    ASSERT_TRUE(put_file(file, "keep\n"));
    const ToolRun run =
        orvik_limited(RLIMIT_AS, GetParam().kilobytes * 1024, {"--export", file, "--size", "10000x10000", "a=1"});
    EXPECT_EQ(entries_of_folder(scratch.path()), QStringList{"k.png"});
    if (GetParam().said.isEmpty()) {
        EXPECT_EQ(run.exit_code, 0) << run.err.toStdString();
        EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
        EXPECT_EQ(QImageReader(file).size(), QSize(10000, 10000)); // read from its header
    } else {
        EXPECT_EQ(run.exit_code, 1) << run.err.toStdString();
        EXPECT_EQ(run.err, "orvik: cannot write " + file + ": " + GetParam().said + "\n");
        EXPECT_EQ(bytes_of_file(file), "keep\n");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Limits, CommandLineMemory,
    ::testing::Values(MemoryCase{"far_too_little", 900000, "not enough memory for an image of 10000 \u00d7 10000"},
                      MemoryCase{"too_little", 1100000, "not enough memory for an image of 10000 \u00d7 10000"},
                      MemoryCase{"enough", 2500000, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// Beyond the limit on the size of its files the write fails with the system's reason, the partial
// file is removed and the file that was there stays: the program is not ended by the limit's signal.
TEST(CommandLineFileSize, AFileBeyondTheLimitFailsWithItsReason)
{
    QTemporaryDir scratch;
    const QString file = scratch.filePath("e.png");
    ASSERT_TRUE(put_file(file, "keep\n"));
    const ToolRun run = orvik_limited(RLIMIT_FSIZE, 16 * 1024, {"--export", file, "--size", "900x900", "a=1"});
    EXPECT_EQ(run.exit_code, 1) << run.err.toStdString();
    EXPECT_EQ(run.err, "orvik: cannot write " + file + ": File too large\n");
    EXPECT_EQ(entries_of_folder(scratch.path()), QStringList{"e.png"});
    EXPECT_EQ(bytes_of_file(file), "keep\n");
}

// A name that is not UTF-8 reads back as another name, here of a file that is there: it is refused,
// and neither that file nor one of the bytes given is written.
TEST(CommandLineNames, ANameNotInUtf8IsRefusedAndNoOtherFileWritten)
{
    QTemporaryDir scratch;
    const QString other = scratch.filePath(QString(QChar(0xfffd)) + ".png");
    ASSERT_TRUE(put_file(other, "keep\n"));
    for (const QString form : {"--export \"$1\"", "--export=\"$1\""}) {
        // Only a shell can hand the program bytes that are no text: the toolkit's arguments are text.
        const QString script = "cd \"$2\" && exec \"$0\" " + form + " a=1";
        const ToolRun run = run_tool("sh", {"-c", "f=$(printf '\\377.png'); set -- \"$f\" \"$2\"; " + script,
                                            orvik_program(), "unused", scratch.path()});
        EXPECT_EQ(run.exit_code, 1) << run.err.toStdString();
        EXPECT_EQ(run.err, "orvik: cannot write " + QString(QChar(0xfffd)) +
                               ".png: the name is not valid UTF-8, and read as text it would name another file\n");
        EXPECT_EQ(entries_of_folder(scratch.path()), QStringList{QString(QChar(0xfffd)) + ".png"});
        EXPECT_EQ(bytes_of_file(other), "keep\n");
    }
}

} // namespace
} // namespace orvik::testing
