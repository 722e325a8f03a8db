// What the real program loads to write a figure from the command line: only what drawing needs. The
// sound server's library and the codecs it brings stay out until a sound plays.
#include <QCoreApplication>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "support/tool_run.h"

namespace orvik::testing {
namespace {

// The shared libraries the dynamic loader opened for one run of the program, by file name.
QStringList libraries_loaded(const QStringList& arguments)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("LD_DEBUG", "files");
    const ToolRun run = run_tool(QCoreApplication::applicationDirPath() + "/orvik", arguments, environment);
    EXPECT_EQ(run.exit_code, 0) << run.err.right(2000).toStdString();
    QStringList files;
    static const QRegularExpression opened(R"(file=(\S+) \[0\];  (?:needed by|dynamically loaded by))");
    for (auto match = opened.globalMatch(run.err); match.hasNext();)
        files << match.next().captured(1).section('/', -1);
    return files;
}

class ExportLoads : public ::testing::TestWithParam<const char*> { };

TEST_P(ExportLoads, NoSoundLibrary)
{
    QTemporaryDir scratch;
    const QStringList files =
        libraries_loaded({"--export", scratch.filePath(QString("figure.") + GetParam()), "a=1", "b=-2", "c=-3"});
    ASSERT_TRUE(files.contains("libQt6Gui.so.6")) << files.join(' ').toStdString(); // the loader's log was read
    for (const QString& file : files)
        EXPECT_FALSE(file.startsWith("libpulse") || file.startsWith("libsndfile")) << file.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Formats, ExportLoads, ::testing::Values("png", "svg", "pdf"));

} // namespace
} // namespace orvik::testing
