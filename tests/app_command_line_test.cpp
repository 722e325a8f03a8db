// The command line: the real program started with arguments, and what it writes.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <iostream>
#include <optional>
#include <utility>

#include "captured_stream.h"
#include "plot_window_probe.h"
#include "support/tool_run.h"
#include "support/values.h"
#include "temporary_home.h"

namespace orvik::testing {
namespace {

// The real program, built beside the test.
ToolRun orvik(const QStringList& arguments, const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment())
{
    return run_tool(QCoreApplication::applicationDirPath() + "/orvik", arguments, environment);
}

// Values as the program takes them: name=value, the absent ones left out.
QStringList as_arguments(const CoefficientSet& k)
{
    QStringList arguments{"a=" + QString::number(k.a), "b=" + QString::number(k.b), "c=" + QString::number(k.c)};
    const std::pair<const char*, std::optional<double>> optional[] = {
        {"Xo1", k.Xo1}, {"Xo2", k.Xo2}, {"Xp1", k.Xp1}, {"Yp1", k.Yp1}, {"Xp2", k.Xp2}, {"Yp2", k.Yp2}};
    for (const auto& [name, value] : optional)
        if (value)
            arguments << QString(name) + "=" + QString::number(*value);
    return arguments;
}

const QStringList worked_values = as_arguments(testing_values::worked_example());

struct CommandCase {
    const char* name;
    QStringList arguments;   // "FILE" stands for a file in a scratch folder
    int status;
    QString said;            // a piece of the one error line; empty: nothing on the error output
};

void PrintTo(const CommandCase& c, std::ostream* out)
{
    *out << c.name;
}

class CommandLine : public ::testing::TestWithParam<CommandCase> {};

TEST_P(CommandLine, WritesTheFileOrSaysWhyInOneLine)
{
    QTemporaryDir scratch;
    QStringList arguments = GetParam().arguments;
    QString file;
    for (QString& argument : arguments) {
        if (argument.startsWith("FILE")) {
            argument = scratch.path() + "/figure" + argument.mid(4);
            file = argument;
        }
    }
    const ToolRun run = orvik(arguments);
    EXPECT_EQ(run.exit_code, GetParam().status) << run.err.toStdString();
    if (GetParam().said.isEmpty()) {
        EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
        EXPECT_TRUE(file.isEmpty() || QFileInfo(file).size() > 0) << "no file written";
    } else {
        EXPECT_EQ(run.err.count('\n'), 1) << run.err.toStdString();
        EXPECT_TRUE(run.err.startsWith("orvik: ")) << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(GetParam().said)) << run.err.toStdString();
        // Nothing at all is left behind, not even a partial file under another name.
        EXPECT_TRUE(QDir(scratch.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, CommandLine, ::testing::Values(
    CommandCase{"png", QStringList{"--export", "FILE.png"} + worked_values, 0, ""},
    CommandCase{"svg", {"--export", "FILE.svg", "a=1"}, 0, ""},
    CommandCase{"pdf_upper_case_extension", {"--export", "FILE.PDF", "a=-0.5", "c=2"}, 0, ""},
    CommandCase{"every_view_option", {"--export=FILE.png", "--size", "320x240", "--dark", "--x-range", "-10",
                                      "--x-scale", "2", "--y-range=-30", "--y-scale", "5", "a=1"}, 0, ""},
    CommandCase{"values_cleaned_like_fields", {"--export", "FILE.png", "a=1,5", "b=\u22122", "c= 3 ", "Xo1="}, 0, ""},
    CommandCase{"solution_page", QStringList{"--export", "FILE.pdf", "--solution"} + worked_values, 0, ""},
    CommandCase{"solution_html", {"--solution", "--export", "FILE.html", "a=2", "Xo1=0"}, 0, ""},
    CommandCase{"solution_as_png", {"--export", "FILE.png", "--solution", "a=1"}, 2, "--solution writes a .pdf"},
    CommandCase{"html_without_solution", {"--export", "FILE.html", "a=1"}, 2, "unknown extension"},
    CommandCase{"a_defaults_to_zero", {"--export", "FILE.png", "b=1"}, 2, "a must not be 0"},
    CommandCase{"a_zero", {"--export", "FILE.png", "a=-0"}, 2, "a must not be 0"},
    CommandCase{"unknown_name", {"--export", "FILE.png", "a=1", "d=3"}, 2, "unknown value d"},
    CommandCase{"name_in_wrong_case", {"--export", "FILE.png", "a=1", "xo1=3"}, 2, "unknown value xo1"},
    CommandCase{"not_name_value", {"--export", "FILE.png", "a=1", "3"}, 2, "\"3\" is not name=value"},
    CommandCase{"given_twice", {"--export", "FILE.png", "a=1", "a=2"}, 2, "a is given twice"},
    CommandCase{"unknown_option", {"--export", "FILE.png", "a=1", "--bold"}, 2, "bold"},
    CommandCase{"no_number", {"--export", "FILE.png", "a=x"}, 2, "a=x is not a number"},
    CommandCase{"only_a_sign", {"--export", "FILE.png", "a=1", "Xo1=-"}, 2, "Xo1=- is not a number"},
    CommandCase{"overflowing_coefficient", {"--export", "FILE.png", "a=1" + QString(400, '0')}, 2, "no parabola"},
    CommandCase{"slider_beyond_its_range", {"--export", "FILE.png", "a=1", "--x-range", "30.5"}, 2,
                "--x-range 30.5 is outside -30 to 30"},
    CommandCase{"negative_scale", {"--export", "FILE.png", "a=1", "--y-scale", "-1"}, 2, "--y-scale -1 is outside 0 to 5"},
    CommandCase{"slider_no_number", {"--export", "FILE.png", "a=1", "--x-scale", "wide"}, 2, "is not a number"},
    CommandCase{"bad_size", {"--export", "FILE.png", "a=1", "--size", "700"}, 2, "--size 700"},
    CommandCase{"empty_size", {"--export", "FILE.png", "a=1", "--size", "0x700"}, 2, "--size 0x700"},
    CommandCase{"unknown_extension", {"--export", "FILE.gif", "a=1"}, 2, "unknown extension"},
    CommandCase{"no_export", {"a=1"}, 2, "--export FILE is needed"},
    CommandCase{"folder_missing", {"--export", "FILE/none/x.png", "a=1"}, 1, "cannot write"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CommandLineHelp, HelpAndVersionGoToTheConsole)
{
    const ToolRun help = orvik({"--help"});
    EXPECT_EQ(help.exit_code, 0);
    for (const char* option : {"--export", "--size", "--dark", "--x-range", "--x-scale", "--y-range", "--y-scale"})
        EXPECT_TRUE(help.out.contains(option)) << option;
    const ToolRun version = orvik({"--version"});
    EXPECT_EQ(version.exit_code, 0);
    EXPECT_EQ(version.out.trimmed(), "orvik 1.8");
}

TEST(CommandLineFiles, VectorFilesKeepTheTitlesTextsAsText)
{
    QTemporaryDir scratch;
    ASSERT_EQ(orvik(QStringList{"--export", scratch.path() + "/f.svg"} + worked_values).exit_code, 0);
    QFile svg(scratch.path() + "/f.svg");
    ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
    const QString svg_text = QString::fromUtf8(svg.readAll());
    EXPECT_TRUE(svg_text.contains("<svg"));
    EXPECT_TRUE(svg_text.contains("V(1.00;-4.00)")) << "the title is no text in the SVG";

    if (QStandardPaths::findExecutable("pdftotext").isEmpty())
        GTEST_SKIP() << "pdftotext is needed (scripts/install-deps installs poppler-utils)";
    ASSERT_EQ(orvik(QStringList{"--export", scratch.path() + "/f.pdf"} + worked_values).exit_code, 0);
    EXPECT_TRUE(pdf_text(scratch.path() + "/f.pdf").contains("V(1.00;-4.00)"));
    EXPECT_TRUE(tool_output("pdfinfo", {scratch.path() + "/f.pdf"}).contains(QRegularExpression("Pages:\\s+1\\n")));
}

TEST(CommandLineFiles, TheSolutionPageAndSheetHoldTheWorkingAsText)
{
    QTemporaryDir scratch;
    ASSERT_EQ(orvik(QStringList{"--export", scratch.path() + "/key.html", "--solution"} + worked_values).exit_code, 0);
    QFile html(scratch.path() + "/key.html");
    ASSERT_TRUE(html.open(QIODevice::ReadOnly));
    // Its text, the markup aside: each number stands in a span of its own.
    const QString sheet = QString::fromUtf8(html.readAll()).remove(QRegularExpression("<[^>]*>"));
    EXPECT_TRUE(sheet.contains("Discriminante"));
    EXPECT_TRUE(sheet.contains("V(1.00;-4.00)"));

    if (QStandardPaths::findExecutable("pdftotext").isEmpty())
        GTEST_SKIP() << "pdftotext is needed (scripts/install-deps installs poppler-utils)";
    ASSERT_EQ(orvik(QStringList{"--export", scratch.path() + "/key.pdf", "--solution"} + worked_values).exit_code, 0);
    const QString page = pdf_text(scratch.path() + "/key.pdf");
    EXPECT_TRUE(page.contains("Discriminante"));
    EXPECT_TRUE(page.contains("V(1.00;-4.00)"));
    EXPECT_TRUE(tool_output("pdfinfo", {scratch.path() + "/key.pdf"}).contains(QRegularExpression("Pages:\\s+1\\n")));
}

TEST(CommandLineFiles, APngIsWhatTheKeySSavesInAWindowOfTheSameSize)
{
    TemporaryHome home;
    CapturedStream out{std::cout};
    OpenWindow win(testing_values::worked_example());
    win.w->window()->resize(640, 520);
    QCoreApplication::processEvents();
    win.key_over_ax('s');
    const QDir folder(home.path() + "/Images/Orvik_graph");
    const QStringList saved = folder.entryList({"*.png"}, QDir::Files);
    ASSERT_EQ(saved.size(), 1);
    const QImage from_window = QImage(folder.filePath(saved[0])).convertToFormat(QImage::Format_RGB32);

    ASSERT_EQ(orvik(QStringList{"--export", home.path() + "/cli.png", "--size", "640x520"} + worked_values).exit_code, 0);
    const QImage from_command = QImage(home.path() + "/cli.png").convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(from_command.size(), QSize(640, 520));
    EXPECT_TRUE(from_command == from_window) << "the two pictures differ";
}

TEST(CommandLineStart, WithoutArgumentsAndWithoutADisplayItSaysSo)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(name);
    const ToolRun run = orvik({}, environment);
    EXPECT_EQ(run.exit_code, 1);
    EXPECT_EQ(run.err.count('\n'), 1) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains("--export")) << run.err.toStdString();
}

} // namespace
} // namespace orvik::testing
