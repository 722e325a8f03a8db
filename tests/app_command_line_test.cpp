// The command line: the real program started with arguments, and what it writes.
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>
#include <iostream>
#include <optional>
#include <string>
#include <utility>
#include <vector>
#include <sys/stat.h>

#include "sound/audio_trace.h"
#include "sound/wav_file.h"
#include "app/command_values.h"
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
    // The path is taken from where the test executable lies, not from the working folder, so the
    // tests can be started from anywhere as long as both programs are built into one folder. The
    // environment defaults to the test's own; the display tests pass a changed copy instead.
    return run_tool(QCoreApplication::applicationDirPath() + "/orvik", arguments, environment);
}

// Values as the program takes them: name=value, the absent ones left out.
QStringList as_arguments(const CoefficientSet& k)
{
    // a, b and c are written even when they are 0. QString::number keeps six significant digits by
    // default, so this suits short values: 0.1234567 would reach the program as 0.123457 and the
    // comparisons with a window holding the full double would no longer be of the same parabola.
    QStringList arguments{"a=" + QString::number(k.a), "b=" + QString::number(k.b), "c=" + QString::number(k.c)};
    const std::pair<const char*, std::optional<double>> optional[] = {
        {"Xo1", k.Xo1}, {"Xo2", k.Xo2}, {"Xp1", k.Xp1}, {"Yp1", k.Yp1}, {"Xp2", k.Xp2}, {"Yp2", k.Yp2}};
    // The test is for presence, not for a value other than zero: an optional holding 0 is still
    // passed as Xo1=0, while an empty one leaves its name out altogether.
    for (const auto& [name, value] : optional)
        if (value)
            arguments << QString(name) + "=" + QString::number(*value);
    return arguments;
}

// The same example fills the windows and the expected sound further down, so a file from the
// command line and its counterpart made inside the test show one parabola. It is initialised at
// namespace scope and has to stand above the case tables that add it to their arguments.
const QStringList worked_values = as_arguments(testing_values::worked_example());

// One run of the program and its expected end. The text in said also chooses which checks are
// made: empty means success with a silent error output, anything else means a refusal that leaves
// the folder empty.
struct CommandCase {
    const char* name;
    QStringList arguments;   // "FILE" stands for a file in a scratch folder
    // 0 when the file is written, 2 when the arguments themselves are refused, 1 when they were
    // understood but gave no result, as with a missing folder or three aligned points.
    int status;
    QString said;            // a piece of the one error line; empty: nothing on the error output
};

// GoogleTest finds this overload by the type of its argument and prints the case's name in its
// messages. Without it a failing case would be shown as the raw bytes of the struct.
void PrintTo(const CommandCase& c, std::ostream* out)
{
    *out << c.name;
}

// The fixture holds no state of its own: it ties the one test below to its parameter type, so that
// several tables of cases can be run through the same checks.
class CommandLine : public ::testing::TestWithParam<CommandCase> {};

// Puts a real path where the case says FILE, runs the program once and then checks one of two
// outcomes: a silent success with a file that is not empty, or a single error line with nothing
// left in the folder.
TEST_P(CommandLine, WritesTheFileOrSaysWhyInOneLine)
{
    QTemporaryDir scratch;
    // A copy, because the parameter is shared and constant while the path of the scratch folder is
    // known only now.
    QStringList arguments = GetParam().arguments;
    QString file;
    for (QString& argument : arguments) {
        if (argument.contains("FILE")) {
            argument.replace("FILE", scratch.path() + "/figure");
            // FILE may stand inside a longer argument. "--export=FILE.png" becomes "--export="
            // followed by the path, and cutting from where the scratch path begins leaves just the
            // file's name to look for afterwards.
            file = argument.mid(argument.indexOf(scratch.path()));
        }
    }
    const ToolRun run = orvik(arguments);
    EXPECT_EQ(run.exit_code, GetParam().status) << run.err.toStdString();
    if (GetParam().said.isEmpty()) {
        EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
        // A case that names no FILE has no path to look at, so the check on the size is passed
        // over for it.
        EXPECT_TRUE(file.isEmpty() || QFileInfo(file).size() > 0) << "no file written";
    } else {
        // Counting line ends catches both a message spread over several lines and further warnings
        // printed beside it; the next checks then look at that one line's beginning and content.
        EXPECT_EQ(run.err.count('\n'), 1) << run.err.toStdString();
        EXPECT_TRUE(run.err.startsWith("orvik: ")) << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(GetParam().said)) << run.err.toStdString();
        // Nothing at all is left behind, not even a partial file under another name.
        EXPECT_TRUE(QDir(scratch.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
    }
}

// The function after the values turns each case into a test name, so the names in one group must
// differ and keep to letters, digits and underscores. In the last two cases the arguments are
// sound but the folder "none" does not exist, which is why they expect status 1 where the refusals
// before them expect 2.
INSTANTIATE_TEST_SUITE_P(Cases, CommandLine, ::testing::Values(
    CommandCase{"png", QStringList{"--export", "FILE.png"} + worked_values, 0, ""},
    CommandCase{"svg", {"--export", "FILE.svg", "a=1"}, 0, ""},
    CommandCase{"pdf_upper_case_extension", {"--export", "FILE.PDF", "a=-0.5", "c=2"}, 0, ""},
    CommandCase{"every_view_option", {"--export=FILE.png", "--size", "320x240", "--dark", "--x-range", "-10",
                                      "--x-scale", "2", "--y-range=-30", "--y-scale", "5", "a=1"}, 0, ""},
    CommandCase{"values_in_a_readers_signs", {"--export", "FILE.png", "a=1,5", "b=\u22122", "c= 3 ", "Xo1="}, 0, ""},
    CommandCase{"values_with_exponents", {"--export", "FILE.png", "a=2.5E-1", "b=1e+1", "c=-3e0", "Xo1=1e-05",
                                          "--x-range", "-1e1"}, 0, ""},
    CommandCase{"solution_page", QStringList{"--export", "FILE.pdf", "--solution"} + worked_values, 0, ""},
    CommandCase{"solution_html", {"--solution", "--export", "FILE.html", "a=2", "Xo1=0"}, 0, ""},
    CommandCase{"sound", QStringList{"--export", "FILE.wav"} + worked_values, 0, ""},
    CommandCase{"sound_upper_case_extension", {"--export", "FILE.Wav", "--y-scale", "3", "a=-2", "b=1"}, 0, ""},
    CommandCase{"solution_as_png", {"--export", "FILE.png", "--solution", "a=1"}, 2, "--solution writes a .pdf"},
    CommandCase{"solution_as_sound", {"--export", "FILE.wav", "--solution", "a=1"}, 2, "--solution writes a .pdf"},
    CommandCase{"sound_with_a_size", {"--export", "FILE.wav", "--size", "300x200", "a=1"}, 2,
                "--size is for pictures; a .wav sound has no size or ambient"},
    CommandCase{"sound_in_the_dark", {"--export", "FILE.wav", "--dark", "a=1"}, 2,
                "--dark is for pictures; a .wav sound has no size or ambient"},
    CommandCase{"sound_of_no_parabola", {"--export", "FILE.wav", "b=1"}, 2, "a must not be 0"},
    CommandCase{"sound_slider_beyond_its_range", {"--export", "FILE.wav", "a=1", "--x-scale", "6"}, 2,
                "--x-scale 6 is outside 0 to 5"},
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
    CommandCase{"overflowing_coefficient", {"--export", "FILE.png", "a=1" + QString(400, '0')}, 2,
                "a=1" + QString(400, '0') + " is too large: the largest number"},
    CommandCase{"slider_beyond_its_range", {"--export", "FILE.png", "a=1", "--x-range", "30.5"}, 2,
                "--x-range 30.5 is outside -30 to 30"},
    CommandCase{"negative_scale", {"--export", "FILE.png", "a=1", "--y-scale", "-1"}, 2, "--y-scale -1 is outside 0 to 5"},
    CommandCase{"slider_no_number", {"--export", "FILE.png", "a=1", "--x-scale", "wide"}, 2, "is not a number"},
    CommandCase{"bad_size", {"--export", "FILE.png", "a=1", "--size", "700"}, 2, "--size 700"},
    CommandCase{"empty_size", {"--export", "FILE.png", "a=1", "--size", "0x700"}, 2, "--size 0x700"},
    CommandCase{"unknown_extension", {"--export", "FILE.gif", "a=1"}, 2, "unknown extension"},
    CommandCase{"no_export", {"a=1"}, 2, "--export FILE is needed"},
    CommandCase{"folder_missing", {"--export", "FILE/none/x.png", "a=1"}, 1, "cannot write"},
    CommandCase{"sound_folder_missing", {"--export", "FILE/none/x.wav", "a=1"}, 1, "cannot write"}),
    [](const auto& info) { return std::string(info.param.name); });

// Whatever is missing or given twice is named: never a line with a blank where a name should be.
INSTANTIATE_TEST_SUITE_P(NamedRefusals, CommandLine, ::testing::Values(
    CommandCase{"export_given_twice", {"--export", "FILE.png", "--export=FILE.svg", "a=1"}, 2,
                "--export is given twice"},
    CommandCase{"size_given_twice", {"--export", "FILE.png", "--size", "300x300", "--size", "300x300", "a=1"}, 2,
                "--size is given twice"},
    CommandCase{"slider_given_twice", {"--export", "FILE.png", "--y-scale", "1", "a=1", "--y-scale=2"}, 2,
                "--y-scale is given twice"},
    CommandCase{"export_empty", {"--export", "", "a=1"}, 2, "--export is empty: give the name of the file"},
    CommandCase{"size_empty", {"--export", "FILE.png", "--size=", "a=1"}, 2, "--size is empty: give WxH"},
    CommandCase{"slider_empty", {"--export", "FILE.png", "--x-range", "", "a=1"}, 2,
                "--x-range is empty: give a number from -30 to 30"},
    CommandCase{"value_without_name", {"--export", "FILE.png", "a=1", "=5"}, 2,
                "\"=5\" has no name before \"=\" (the names are a, b, c"},
    CommandCase{"size_beyond_its_limit", {"--export", "FILE.png", "a=1", "--size", "10001x10"}, 2,
                "--size 10001x10: give WxH in pixels, each from 1 to 10000"}),
    [](const auto& info) { return std::string(info.param.name); });

// Numbers that are read but give a parabola no double can draw: a near 0 puts the focus 1/(4a) away.
INSTANTIATE_TEST_SUITE_P(NoParabola, CommandLine, ::testing::Values(
    CommandCase{"subnormal_a", {"--export", "FILE.png", "a=1e-320"}, 2,
                "a=1e-320 is too small for Orvik: a must lie at least about 1.4e-309 away from 0"},
    CommandCase{"subnormal_a_in_decimals", {"--export", "FILE.png", "a=-0." + QString(310, '0') + "1"}, 2,
                "a=-0." + QString(310, '0') + "1 is too small for Orvik"},
    CommandCase{"a_just_too_small", {"--export", "FILE.png", "a=1.3e-309", "b=0", "c=0"}, 2, "is too small for Orvik"},
    CommandCase{"a_nearer_zero_than_any_double", {"--export", "FILE.png", "a=0." + QString(400, '0') + "1"}, 2,
                "1 is too close to 0: the smallest number Orvik reads"},
    CommandCase{"a_too_large", {"--export", "FILE.png", "a=1e308"}, 2,
                "a=1e308 is too large for Orvik: 4a would be beyond"},
    CommandCase{"b_too_large", {"--export", "FILE.png", "a=1", "b=1e200"}, 2,
                "these values give no parabola Orvik can draw"},
    CommandCase{"a_small_enough", {"--export", "FILE.png", "a=1.5e-309"}, 0, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// A value is a number as programs print it, or the figure is not drawn: never a number made of the
// digits that happen to be there (2x was 2, 1x2 was 12, 2e3 was 23).
INSTANTIATE_TEST_SUITE_P(RefusedValues, CommandLine, ::testing::Values(
    CommandCase{"letter_after_digits", {"--export", "FILE.png", "a=2x"}, 2, "a=2x is not a number"},
    CommandCase{"letter_between_digits", {"--export", "FILE.png", "a=1", "b=1x2"}, 2, "b=1x2 is not a number"},
    CommandCase{"exponent_without_digits", {"--export", "FILE.png", "a=1e"}, 2, "a=1e is not a number"},
    CommandCase{"exponent_alone", {"--export", "FILE.png", "a=e3"}, 2, "a=e3 is not a number"},
    CommandCase{"exponent_with_point", {"--export", "FILE.png", "a=1e2.5"}, 2, "a=1e2.5 is not a number"},
    CommandCase{"hexadecimal", {"--export", "FILE.png", "a=0x10"}, 2, "a=0x10 is not a number"},
    CommandCase{"infinity", {"--export", "FILE.png", "a=inf"}, 2, "a=inf is not a number"},
    CommandCase{"not_a_number", {"--export", "FILE.png", "a=1", "Yp1=nan"}, 2, "Yp1=nan is not a number"},
    CommandCase{"space_inside", {"--export", "FILE.png", "a=1 000"}, 2, "a=1 000 is not a number"},
    CommandCase{"two_signs", {"--export", "FILE.png", "a=+-1"}, 2, "a=+-1 is not a number"},
    CommandCase{"comma_and_point", {"--export", "FILE.png", "a=1.000,5"}, 2, "a=1.000,5 is not a number"},
    CommandCase{"only_space", {"--export", "FILE.png", "a=1", "c= "}, 2, "c=  is not a number"},
    CommandCase{"exponent_beyond_bound", {"--export", "FILE.png", "a=1e999"}, 2,
                "a=1e999 has an exponent outside -400 to 400"},
    CommandCase{"zero_with_exponent_beyond_bound", {"--export", "FILE.png", "a=1", "b=0e-401"}, 2,
                "b=0e-401 has an exponent outside -400 to 400"},
    CommandCase{"beyond_largest_double", {"--export", "FILE.png", "a=1", "Xp2=-1e309"}, 2,
                "Xp2=-1e309 is too large: the largest number"},
    CommandCase{"nearer_zero_than_any_double", {"--export", "FILE.png", "a=1e-400"}, 2,
                "a=1e-400 is too close to 0: the smallest number"},
    CommandCase{"slider_exponent_beyond_bound", {"--export", "FILE.png", "a=1", "--x-range", "1e999"}, 2,
                "--x-range 1e999 has an exponent outside -400 to 400"},
    CommandCase{"slider_letters", {"--export", "FILE.png", "a=1", "--y-scale", "2x"}, 2,
                "--y-scale 2x is not a number"},
    CommandCase{"slider_beyond_doubles", {"--export", "FILE.png", "a=1", "--y-range=1e309"}, 2,
                "--y-range 1e309 is too large: the largest number"}),
    [](const auto& info) { return std::string(info.param.name); });

// A problem instead of a, b and c: chosen by the names given, its refusals status 1 with the reason.
INSTANTIATE_TEST_SUITE_P(Problems, CommandLine, ::testing::Values(
    CommandCase{"three_points", {"--export", "FILE.png", "Ax=0", "Ay=1", "Bx=3", "By=2", "Cx=-3", "Cy=6"}, 0, ""},
    CommandCase{"vertex_point_with_tangent", {"--export", "FILE.svg", "Vx=1", "Vy=-4", "Px=3", "Py=0", "Xo1=3"}, 0, ""},
    CommandCase{"focus_directrix_page", {"--export", "FILE.pdf", "--solution", "Fx=0", "Fy=0.75", "k=-0.75"}, 0, ""},
    CommandCase{"vertex_focus_sheet", {"--export", "FILE.html", "--solution", "Vx=1", "Vy=-4", "Fx=1", "Fy=-3,75"}, 0, ""},
    CommandCase{"vertex_directrix_sound", {"--export", "FILE.wav", "--x-range", "-6", "Vx=0", "Vy=1", "k=1.75"}, 0, ""},
    CommandCase{"axis_two_points_dark", {"--export", "FILE.png", "--dark", "h=1", "Ax=3", "Ay=0", "Bx=0", "By=-3"}, 0, ""},
    CommandCase{"aligned_points", {"--export", "FILE.png", "Ax=0", "Ay=0", "Bx=1", "By=1", "Cx=2", "Cy=2"}, 1,
                "orvik: A, B e C sono allineati: nessuna parabola con asse verticale passa per i tre punti"},
    CommandCase{"a_straight_line", {"--export", "FILE.png", "Vx=1", "Vy=2", "Px=4", "Py=2"}, 1,
                "la curva trovata \u00e8 una retta, non una parabola"},
    CommandCase{"focus_on_directrix", {"--export", "FILE.pdf", "--solution", "Fx=1", "Fy=2", "k=2"}, 1,
                "F sta sulla direttrice"},
    CommandCase{"beyond_the_numbers", {"--export", "FILE.png", "Vx=0", "Vy=1e-309", "k=0"}, 1,
                "Numeri troppo grandi o troppo piccoli per il programma"},
    CommandCase{"with_a", {"--export", "FILE.png", "a=1", "Vx=1", "Vy=2", "k=0"}, 2,
                "a, b, c are not given with a problem's values"},
    CommandCase{"two_problems_mixed", {"--export", "FILE.png", "Vx=1", "Vy=2", "k=0", "Px=1", "Py=3"}, 2,
                "Vx, Vy, k, Px, Py are not the values of one problem"},
    CommandCase{"a_value_missing", {"--export", "FILE.png", "Fx=1", "Fy=2"}, 2,
                "Fx, Fy are not the values of one problem: give all of one of Ax Ay Bx By Cx Cy | Vx Vy Px Py"},
    CommandCase{"a_value_empty", {"--export", "FILE.png", "Vx=1", "Vy=", "k=0"}, 2, "Vy= is empty"},
    CommandCase{"a_value_no_number", {"--export", "FILE.png", "Vx=1", "Vy=2x", "k=0"}, 2, "Vy=2x is not a number"},
    CommandCase{"a_value_twice", {"--export", "FILE.png", "Vx=1", "Vy=2", "k=0", "k=1"}, 2, "k is given twice"},
    CommandCase{"problems_window_with_more", {"--problems", "--export", "FILE.png", "Vx=1", "Vy=2", "k=0"}, 2,
                "--problems opens the problems window and takes no other argument"}),
    [](const auto& info) { return std::string(info.param.name); });

// A line against a given parabola, or the tangent of a slope: a, b and c are then the problem's own.
INSTANTIATE_TEST_SUITE_P(Lines, CommandLine, ::testing::Values(
    CommandCase{"secant", {"--export", "FILE.png", "a=1", "b=-2", "c=-3", "m=1", "q=1"}, 0, ""},
    CommandCase{"tangent_points", {"--export", "FILE.svg", "--points", "a=1", "b=0", "c=0", "m=2", "q=-1"}, 0, ""},
    CommandCase{"external_page", {"--export", "FILE.pdf", "--solution", "a=1", "c=1", "m=0", "q=0", "b=0"}, 0, ""},
    CommandCase{"slope_sheet", {"--export", "FILE.html", "--solution", "a=0.5", "b=0", "c=-1", "mt=2"}, 0, ""},
    CommandCase{"line_a_zero", {"--export", "FILE.png", "a=0", "b=1", "c=1", "m=1", "q=1"}, 1,
                "orvik: a = 0: y = bx + c \u00e8 una retta, non una parabola"},
    CommandCase{"line_without_q", {"--export", "FILE.png", "a=1", "b=0", "c=0", "m=1"}, 2,
                "a, b, c, m are not the values of one problem"},
    CommandCase{"line_with_a_point", {"--export", "FILE.png", "a=1", "b=0", "c=0", "m=1", "q=0", "Vx=1"}, 2,
                "a, b, c, m, q, Vx are not the values of one problem"},
    CommandCase{"line_a_empty", {"--export", "FILE.png", "a=", "b=0", "c=0", "mt=1"}, 2, "a= is empty"}),
    [](const auto& info) { return std::string(info.param.name); });

// The command line as the program reads it, before any window is made.
Outcome<CommandRequest> request_for(const QStringList& arguments)
{
    // Reads the arguments inside the test's own process, so that a test can look at the request
    // itself and not just at the program's output. The options must be described to the parser
    // before it parses, since it knows no others.
    QCommandLineParser parser;
    const CommandOptions options;
    describe_command_line(parser, options);
    // The first entry stands for the program's name, which the parser skips. A file name is
    // supplied for every caller because a request without --export is refused; nothing is written
    // to it here. The check is an EXPECT because an ASSERT cannot be used in a function that
    // returns a value.
    EXPECT_TRUE(parser.parse(QStringList{"orvik", "--export", "figure.png"} + arguments)) << parser.errorText().toStdString();
    return read_request(parser, options);
}

// Every kind of file in the table of outputs is what its own extensions ask for, in either case, and
// none is hidden behind an earlier kind of the same extension.
TEST(CommandLineOutputs, EachKindIsReachedByEachOfItsExtensions)
{
    // Walks the table by reference, which matters for the comparison at the end: the request must
    // point at this very entry, and a copy made by the loop would have another address.
    for (const Output& output : outputs()) {
        for (const QString& extension : output.extensions) {
            // For the extension png this tries figure.png and FIGURE.PNG.
            for (const QString& name : {"figure." + extension, "FIGURE." + extension.toUpper()}) {
                QCommandLineParser parser;
                const CommandOptions options;
                describe_command_line(parser, options);
                QStringList arguments{"orvik", "--export", name, "a=1"};
                // An extension can serve two kinds: a .pdf is a picture without this flag and a
                // worked solution with it. The flag therefore has to follow the kind being looked
                // for, or the other entry would be found.
                if (output.content == OutputContent::solution)
                    arguments << "--solution";
                ASSERT_TRUE(parser.parse(arguments)) << parser.errorText().toStdString();
                const Outcome<CommandRequest> read = read_request(parser, options);
                ASSERT_TRUE(read.ok()) << name.toStdString() << ": " << read.reason().toStdString();
                // Comparing addresses, not names or extensions, is what shows that an entry is
                // reachable: an earlier entry claiming the same extension for the same content
                // would be returned in its place and fail here.
                EXPECT_EQ(read.value().output, &output) << name.toStdString() << " is not " << output.name.toStdString();
            }
        }
    }
}

// A number as given and the two forms in which it is passed on. The text is tidied but not
// rewritten: a decimal comma becomes a point, a typographic minus a plain one, a leading plus and
// outer spaces go, while the exponent and all the digits stay. So "−1,25e−3" is kept as
// "-1.25e-3", not as -0.00125.
struct AcceptedValue {
    const char* name;
    QString given;
    double value;        // the double drawn: the one nearest to the number, ties to even
    std::string typed;   // the text the title and the worked solution are computed from
};

void PrintTo(const AcceptedValue& v, std::ostream* out)
{
    *out << v.name;
}

class AcceptedValues : public ::testing::TestWithParam<AcceptedValue> {};

// Both kinds of value: b, always present, and Xp1, which may be left out.
TEST_P(AcceptedValues, AreDrawnCorrectlyRoundedAndTheirTextsPassedOn)
{
    // The same text is given to a coefficient and to an optional value, so a difference in how the
    // two are read shows up in one run. The a=1 is there because a request without a is refused.
    const Outcome<CommandRequest> read = request_for({"a=1", "b=" + GetParam().given, "Xp1=" + GetParam().given});
    ASSERT_TRUE(read.ok()) << read.reason().toStdString();
    const CommandRequest& request = read.value();
    // NAN equals nothing, itself included, so an Xp1 that was dropped fails the comparison below
    // instead of passing by accident.
    for (const double value : {request.values.b, request.values.Xp1.value_or(NAN)}) {
        // The comparison is exact on purpose. A tolerance would hide a result one step away from
        // the nearest double, which is what the tie and the extreme cases look for.
        EXPECT_EQ(value, GetParam().value);
        // 0.0 and -0.0 compare equal, so the sign needs a check of its own; the case "-0" depends
        // on it.
        EXPECT_EQ(std::signbit(value), std::signbit(GetParam().value));
    }
    EXPECT_EQ(request.values.typed.b, GetParam().typed);
    EXPECT_EQ(request.values.typed.Xp1, GetParam().typed);
}

// The cases sit at the edges of what is read. 9007199254740993 is 2^53 + 1, halfway between two
// doubles, and goes to 9007199254740992, the one with the even last bit. A 1 with 300 zeros and
// e-400 is 10^300 × 10^-400 = 1e-100: an exponent of -400 is still accepted, while -401 is among
// the refusals above.
INSTANTIATE_TEST_SUITE_P(Numbers, AcceptedValues, ::testing::Values(
    AcceptedValue{"exponent", "2e3", 2000, "2e3"},
    AcceptedValue{"point_and_signed_exponent", "2.5E+3", 2500, "2.5E+3"},
    AcceptedValue{"negative_exponent", "1e-05", 1e-05, "1e-05"},
    AcceptedValue{"negative_decimal", "-0.49", -0.49, "-0.49"},
    AcceptedValue{"decimal_comma", "1,5", 1.5, "1.5"},
    AcceptedValue{"typographic_minus", "\u22122", -2, "-2"},
    AcceptedValue{"typographic_minus_in_exponent", "\u22121,25e\u22123", -0.00125, "-1.25e-3"},
    AcceptedValue{"plus_sign", "+7", 7, "7"},
    AcceptedValue{"space_around", " 3\t", 3, "3"},
    AcceptedValue{"point_first", ".5e1", 5, ".5e1"},
    AcceptedValue{"point_last", "5.", 5, "5."},
    AcceptedValue{"negative_zero", "-0", -0.0, "-0"},
    AcceptedValue{"tie_rounds_to_even", "9007199254740993", 9007199254740992.0, "9007199254740993"},
    AcceptedValue{"more_digits_than_a_double", "0.12345678901234567890123", 0.12345678901234567890123,
                  "0.12345678901234567890123"},
    AcceptedValue{"largest_double", "1.7976931348623157e308", 1.7976931348623157e308, "1.7976931348623157e308"},
    AcceptedValue{"smallest_subnormal", "5e-324", 4.9406564584124654e-324, "5e-324"},
    AcceptedValue{"exponent_at_its_bound", "1" + QString(300, '0') + "e-400", 1e-100,
                  "1" + std::string(300, '0') + "e-400"}),
    [](const auto& info) { return std::string(info.param.name); });

// b is left out and c is given empty, and both must come to 0; Xo2 is given empty and must stay
// absent, since 0 would be a real abscissa with a tangent drawn at it.
TEST(CommandLineValues, EmptyOrLeftOutValuesAreWhatEmptyFieldsGive)
{
    const Outcome<CommandRequest> read = request_for({"a=0.7", "c=", "Xo2="});
    ASSERT_TRUE(read.ok()) << read.reason().toStdString();
    const CommandRequest& request = read.value();
    EXPECT_EQ(request.values.a, 0.7);
    EXPECT_EQ(request.values.b, 0.0);
    EXPECT_EQ(request.values.c, 0.0);
    EXPECT_FALSE(request.values.Xo2.has_value());
    const TypedTexts& t = request.values.typed;
    // The texts differ in the same way as the numbers: a missing b or c reads "0", a missing
    // optional value is the empty text. The outer parentheses keep the macro from taking the
    // commas between the braces as separators of its own arguments.
    EXPECT_EQ((std::vector<std::string>{t.a, t.b, t.c, t.Xo1, t.Xo2, t.Xp1, t.Yp1, t.Xp2, t.Yp2}),
              (std::vector<std::string>{"0.7", "0", "0", "", "", "", "", "", ""}));
}

// Checks the choice of problem from the set of names alone, then that the values arrive exactly in
// it.
TEST(CommandLineValues, TheNamesGivenChooseTheProblem)
{
    // The second case gives its names in reverse, so their order must not matter. The fifth adds
    // Xp1 and Yp1, which belong to the tangents and must not disturb the choice.
    const struct {
        QStringList arguments;
        ProblemKind kind;
    } cases[] = {
        {{"Ax=0", "Ay=1", "Bx=3", "By=2", "Cx=-3", "Cy=6"}, ProblemKind::three_points},
        {{"Py=0", "Px=3", "Vy=-4", "Vx=1"}, ProblemKind::vertex_point},
        {{"Fx=0", "Fy=0.75", "k=-0.75"}, ProblemKind::focus_directrix},
        {{"Vx=1", "Vy=-4", "Fx=1", "Fy=-3,75"}, ProblemKind::vertex_focus},
        {{"Vx=0", "Vy=1", "k=1.75", "Xp1=2", "Yp1=5"}, ProblemKind::vertex_directrix},
        {{"h=1", "Ax=3", "Ay=0", "Bx=0", "By=\u22123"}, ProblemKind::axis_two_points},
    };
    for (const auto& c : cases) {
        const Outcome<CommandRequest> read = request_for(c.arguments);
        ASSERT_TRUE(read.ok()) << read.reason().toStdString();
        const CommandRequest& request = read.value();
        // An ASSERT, since the next line reads through the optional and must not be reached when
        // it is empty.
        ASSERT_TRUE(request.problem.has_value());
        EXPECT_EQ(request.problem->kind, c.kind);
    }
    // Kept as a value, not as a reference: the outcome returned by request_for is a temporary that
    // ends with this statement.
    const CommandRequest focus = request_for({"Vx=1", "Vy=-4", "Fx=1", "Fy=-3,75", "Xo1=3"}).value();
    // The problem's values are exact fractions: -3,75 is -15/4 with no rounding. The fraction is
    // written in lowest terms because mpq_class does not reduce what its constructor is given, and
    // its comparison expects reduced fractions.
    EXPECT_EQ((*focus.problem)["Fy"], mpq_class(-15, 4));
    EXPECT_EQ(focus.values.Xo1, 3.0);
    EXPECT_EQ(focus.values.typed.Xo1, "3");
    // The counterpart of the cases above: plain coefficients must leave the problem unset.
    EXPECT_FALSE(request_for({"a=1"}).value().problem.has_value());
}

// With m and q, or with mt, the names a, b and c belong to the problem's own values, where the
// other problems refuse them. The test reads them back from the problem to show that they went
// there.
TEST(CommandLineValues, TheLineNamesChooseTheLineProblems)
{
    // The names are shuffled and m uses a decimal comma, which must come out as exactly 1/2. Xo1
    // is no part of the problem and has to arrive among the ordinary values.
    const Outcome<CommandRequest> line_read = request_for({"q=1", "a=1", "b=-2", "c=-3", "m=0,5", "Xo1=3"});
    ASSERT_TRUE(line_read.ok()) << line_read.reason().toStdString();
    const CommandRequest& line = line_read.value();
    ASSERT_TRUE(line.problem.has_value());
    EXPECT_EQ(line.problem->kind, ProblemKind::line_parabola);
    EXPECT_EQ((*line.problem)["m"], mpq_class(1, 2));
    EXPECT_EQ((*line.problem)["a"], 1);
    EXPECT_EQ(line.values.Xo1, 3.0);
    // Read without --points here and with it in the second request, so both states of the switch
    // are seen.
    EXPECT_FALSE(line.points);
    const Outcome<CommandRequest> slope_read = request_for({"--points", "a=2", "b=0", "c=0", "mt=-1"});
    ASSERT_TRUE(slope_read.ok()) << slope_read.reason().toStdString();
    const CommandRequest& slope = slope_read.value();
    EXPECT_EQ(slope.problem->kind, ProblemKind::slope_tangent);
    EXPECT_TRUE(slope.points);
}

// Sliders accept the notations the coefficients do: an exponent, a decimal comma, a typographic
// minus and a plus sign. One value starts with a dash as an argument of its own, "-1e1", and must
// be taken as the value of --x-range, not as another option.
TEST(CommandLineValues, SlidersTakeTheSameNumbers)
{
    const Outcome<CommandRequest> read =
        request_for({"a=1", "--x-range", "-1e1", "--x-scale", "2.5E-1", "--y-range=\u22123,5", "--y-scale", "+5"});
    ASSERT_TRUE(read.ok()) << read.reason().toStdString();
    const CommandRequest& request = read.value();
    // These comparisons can be exact because -10, 0.25, -3.5 and 5 all have exact binary forms.
    EXPECT_EQ(request.view.x_range, -10.0);
    EXPECT_EQ(request.view.x_scale, 0.25);
    EXPECT_EQ(request.view.y_range, -3.5);
    EXPECT_EQ(request.view.y_scale, 5.0);
}

// The number written two ways is one figure: 2e3 draws as 2000 does, not as 23.
TEST(CommandLineValues, AnExponentDrawsTheSameFigureAsTheDecimal)
{
    QTemporaryDir scratch;
    // Each call runs the program once and reads its picture back. All are written at one small
    // size, so that any difference between two pictures comes from the values alone.
    const auto figure = [&](const QString& name, const QStringList& values) {
        const QString file = scratch.path() + "/" + name + ".png";
        const ToolRun run = orvik(QStringList{"--export", file, "--size", "300x300"} + values);
        EXPECT_EQ(run.exit_code, 0) << run.err.toStdString();
        // Pictures in different pixel formats compare as different even when they look the same,
        // so they are brought to one format first.
        return QImage(file).convertToFormat(QImage::Format_RGB32);
    };
    const QImage with_exponents = figure("exponents", {"a=2e-1", "b=-1.5E+0", "c=\u22125e-1", "Xo1=3e0"});
    const QImage decimals = figure("decimals", {"a=0.2", "b=-1.5", "c=-0.5", "Xo1=3"});
    // Two pictures that failed to load would compare as equal. It is enough to check one of them:
    // if just the other is missing, the comparison itself fails.
    ASSERT_FALSE(decimals.isNull());
    EXPECT_TRUE(with_exponents == decimals) << "the two figures differ";
    // A control for the comparison above: with the exponents and points dropped, 2e-1 read as 2
    // and -1.5 as -15, the figure must come out different.
    EXPECT_FALSE(figure("digits_only", {"a=2", "b=-15", "c=-5", "Xo1=3"}) == decimals) << "the comparison sees nothing";
}

// A request for help and the pieces its output must hold. Status 0 and an empty error output are
// expected of every case, so they are no fields here.
struct HelpCase {
    const char* name;
    QStringList arguments;
    QStringList said;   // pieces of the standard output
};

void PrintTo(const HelpCase& c, std::ostream* out)
{
    *out << c.name;
}

class CommandLineHelp : public ::testing::TestWithParam<HelpCase> {};

// The output is searched after simplified() has turned each run of spaces and line ends into one
// space. A phrase broken over two lines is thus still found, and for the same reason the expected
// pieces must be written with single spaces.
TEST_P(CommandLineHelp, GoesToTheConsoleWithStatusZero)
{
    const ToolRun run = orvik(GetParam().arguments);
    EXPECT_EQ(run.exit_code, 0) << run.err.toStdString();
    EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
    // The help's lines are wrapped to the width of its longest option.
    for (const QString& piece : GetParam().said)
        EXPECT_TRUE(run.out.simplified().contains(piece)) << piece.toStdString() << " is not in:\n"
                                                           << run.out.toStdString();
}

// Pieces shared by all the help cases: the options, their limits and the names of the problems. A
// change in the wording of the help has to be followed here.
const QStringList help_pieces{"--export", ".wav FILE", "--solution", "--size", "--dark", "--x-range", "--x-scale", "--y-range",
                              "--y-scale", "2.5e+3", "W and H each from 1 to 10000", "--help-all", "--problems",
                              "Ax= Ay= Bx= By= Cx= Cy= through three points", "Vx= Vy= Px= Py= vertex V and a point P",
                              "Fx= Fy= k= focus F and directrix y = k", "Vx= Vy= Fx= Fy= vertex V and focus F",
                              "Vx= Vy= k= vertex V and directrix y = k", "h= Ax= Ay= Bx= By= axis x = h",
                              "exits with status 1"};

// --help-all must also show options that belong to the toolkit, such as --platform. In the last
// case a=0 would be refused in an export, yet status 0 is expected: the help is answered before
// the values are judged.
INSTANTIATE_TEST_SUITE_P(Options, CommandLineHelp, ::testing::Values(
    HelpCase{"help", {"--help"}, help_pieces},
    HelpCase{"help_short", {"-h"}, help_pieces},
    HelpCase{"help_all_adds_the_toolkits_options", {"--help-all"},
             help_pieces + QStringList{"--platform", "--reverse"}},
    HelpCase{"help_among_values", {"--export", "x.png", "--help", "a=0"}, help_pieces}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CommandLineVersion, IsOneLineOnTheConsole)
{
    const ToolRun version = orvik({"--version"});
    EXPECT_EQ(version.exit_code, 0);
    // The number is written out, so a new version of the program needs this line changed with it.
    EXPECT_EQ(version.out, "orvik 1.8\n");
}

// The title must be found as characters in the files. Had its letters been drawn as outlines the
// picture would look the same, but the text could not be searched or copied.
TEST(CommandLineFiles, VectorFilesKeepTheTitlesTextsAsText)
{
    QTemporaryDir scratch;
    ASSERT_EQ(orvik(QStringList{"--export", scratch.path() + "/f.svg"} + worked_values).exit_code, 0);
    QFile svg(scratch.path() + "/f.svg");
    ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
    const QString svg_text = QString::fromUtf8(svg.readAll());
    EXPECT_TRUE(svg_text.contains("<svg"));
    EXPECT_TRUE(svg_text.contains("V(1.00;-4.00)")) << "the title is no text in the SVG";

    // The skip stands after the checks on the SVG, which need no outside tool. Those have run by
    // now, and a failure among them still counts; just the PDF half is left out.
    if (QStandardPaths::findExecutable("pdftotext").isEmpty())
        GTEST_SKIP() << "pdftotext is needed (scripts/install-deps installs poppler-utils)";
    ASSERT_EQ(orvik(QStringList{"--export", scratch.path() + "/f.pdf"} + worked_values).exit_code, 0);
    EXPECT_TRUE(pdf_text(scratch.path() + "/f.pdf").contains("V(1.00;-4.00)"));
    // The figure must fit on a single page: a second one, even blank, would change the count
    // reported by pdfinfo.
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
    // The solution writes the vertex with exact numbers and a typographic minus, unlike the
    // figure's title, which reads V(1.00;-4.00) with two decimals and a plain hyphen. The two
    // forms are not interchangeable in these searches.
    EXPECT_TRUE(sheet.contains("V(1; −4)"));

    if (QStandardPaths::findExecutable("pdftotext").isEmpty())
        GTEST_SKIP() << "pdftotext is needed (scripts/install-deps installs poppler-utils)";
    ASSERT_EQ(orvik(QStringList{"--export", scratch.path() + "/key.pdf", "--solution"} + worked_values).exit_code, 0);
    const QString page = pdf_text(scratch.path() + "/key.pdf");
    EXPECT_TRUE(page.contains("Discriminante"));
    EXPECT_TRUE(page.contains("V(1; −4)"));
    // The worked example fills a second page, which the running line numbers.
    EXPECT_TRUE(tool_output("pdfinfo", {scratch.path() + "/key.pdf"}).contains(QRegularExpression("Pages:\\s+2\\n")));
    EXPECT_TRUE(page.contains("pagina 2 di 2"));
}

// A found parabola's sheet begins with its problem, then works out the parabola as any other.
TEST(CommandLineFiles, AProblemsSheetBeginsWithTheProblemSolved)
{
    QTemporaryDir scratch;
    // The vertex V(1; -4) and the point P(3; 0) give a = (0 + 4) / (3 - 1)^2 = 1, hence y = x^2 -
    // 2x - 3: a problem with a parabola as its answer, so the sheet goes on to the full working.
    ASSERT_EQ(orvik({"--export", scratch.path() + "/found.html", "--solution", "Vx=1", "Vy=-4", "Px=3", "Py=0"}).exit_code,
              0);
    QFile html(scratch.path() + "/found.html");
    ASSERT_TRUE(html.open(QIODevice::ReadOnly));
    const QString sheet = QString::fromUtf8(html.readAll()).remove(QRegularExpression("<[^>]*>"));
    // indexOf gives -1 for a heading that is missing. The first position is checked against 0 and
    // each later one must be strictly greater than the one before it, so the chain proves at once
    // that all four headings are there and in this order.
    const qsizetype problem = sheet.indexOf("Problema"), solving = sheet.indexOf("Risoluzione per sostituzione");
    const qsizetype found = sheet.indexOf("Parabola trovata"), equation = sheet.indexOf("Equazione");
    EXPECT_GE(problem, 0);
    EXPECT_LT(problem, solving);
    EXPECT_LT(solving, found);
    EXPECT_LT(found, equation);
    EXPECT_TRUE(sheet.contains("Discriminante"));
}

// The command line draws its figure in a window it never shows; the picture is the one a shown window
// of that size saves, its panel's texts shrunk in a small window and the view set by the options.
class CommandLinePng : public ::testing::TestWithParam<QSize> { };

// Makes the same picture twice, once by pressing "s" in a window inside the test and once by the
// program with --size, and asks for equal pixels.
TEST_P(CommandLinePng, IsWhatTheKeySSavesInAWindowOfTheSameSize)
{
    const QSize size = GetParam();
    // Made before the window, so that the folder the key saves into lies under this temporary home
    // and holds no pictures from elsewhere.
    TemporaryHome home;
    CapturedStream out{std::cout};
    OpenWindow win(testing_values::worked_example());
    win.w->window()->resize(size);
    // Lets the window take in its new size and lay itself out before the key is pressed; otherwise
    // the saved picture could still follow the old layout.
    QCoreApplication::processEvents();
    win.key_over_ax('s');
    const QDir folder(home.path() + "/Images/Orvik_graph");
    const QStringList saved = folder.entryList({"*.png"}, QDir::Files);
    // Exactly one file must be there before the first entry is read: an empty list has no entry 0,
    // and with two it would be unclear which was just saved.
    ASSERT_EQ(saved.size(), 1);
    const QImage from_window = QImage(folder.filePath(saved[0])).convertToFormat(QImage::Format_RGB32);

    const QString wxh = QString("%1x%2").arg(size.width()).arg(size.height());
    ASSERT_EQ(orvik(QStringList{"--export", home.path() + "/cli.png", "--size", wxh} + worked_values).exit_code, 0);
    const QImage from_command = QImage(home.path() + "/cli.png").convertToFormat(QImage::Format_RGB32);
    // Checked apart from the pixels, and first, so that a wrong size is reported as such and not
    // just as two pictures that differ.
    ASSERT_EQ(from_command.size(), size);
    EXPECT_TRUE(from_command == from_window) << "the two pictures differ";
}

// Three sizes with different proportions, one of them small enough for the panel's texts to
// shrink.
INSTANTIATE_TEST_SUITE_P(Sizes, CommandLinePng, ::testing::Values(QSize(640, 520), QSize(420, 300), QSize(1100, 820)),
                         [](const auto& info) {
                             // Gives names such as 420x300, made of letters and digits alone as
                             // GoogleTest requires.
                             return std::to_string(info.param.width()) + "x" + std::to_string(info.param.height());
                         });

// --points draws what "p" shows: the file is the PNG "s" saves with the points on.
TEST(CommandLineFiles, PointsAreWhatKeyPShowsInTheSavedFigure)
{
    TemporaryHome home;
    CapturedStream out{std::cout};
    OpenWindow win(testing_values::worked_example());
    // The points must be switched on before the picture is saved, so "p" comes before "s". The
    // window is not resized and the command below gets no --size, so the test also relies on both
    // having the same size to begin with.
    win.key('p', win.probe().radio_button()->pixel_for("green"));
    win.key('s', win.probe().radio_button()->pixel_for("green"));
    const QDir folder(home.path() + "/Images/Orvik_graph");
    const QStringList saved = folder.entryList({"*.png"}, QDir::Files);
    ASSERT_EQ(saved.size(), 1);
    const QImage from_window = QImage(folder.filePath(saved[0])).convertToFormat(QImage::Format_RGB32);

    ASSERT_EQ(orvik(QStringList{"--export", home.path() + "/cli.png", "--points"} + worked_values).exit_code, 0);
    const QImage with_points = QImage(home.path() + "/cli.png").convertToFormat(QImage::Format_RGB32);
    EXPECT_TRUE(with_points == from_window) << "the two pictures differ";
    ASSERT_EQ(orvik(QStringList{"--export", home.path() + "/plain.png"} + worked_values).exit_code, 0);
    // The control: without --points the picture must differ from the window's. If it did not, the
    // equality above would say nothing about the option.
    EXPECT_FALSE(QImage(home.path() + "/plain.png").convertToFormat(QImage::Format_RGB32) == from_window);
}

// The line y = x + 1 against y = x^2 - 2x - 3 gives x^2 - 3x - 4 = 0, with discriminant 9 + 16 =
// 25. It is positive, so the line cuts the curve twice, at x = -1 and x = 4, and there is a
// segment whose area the sheet can work out.
TEST(CommandLineFiles, ALinesSheetWorksThePositionThePointsAndTheArea)
{
    QTemporaryDir scratch;
    ASSERT_EQ(orvik({"--export", scratch.path() + "/line.html", "--solution", "a=1", "b=-2", "c=-3", "m=1", "q=1"})
                  .exit_code,
              0);
    QFile html(scratch.path() + "/line.html");
    ASSERT_TRUE(html.open(QIODevice::ReadOnly));
    const QString sheet = QString::fromUtf8(html.readAll()).remove(QRegularExpression("<[^>]*>"));
    const qsizetype equation = sheet.indexOf("Equazione"), line = sheet.indexOf("Retta e parabola");
    const qsizetype points = sheet.indexOf("Punti di intersezione"), area = sheet.indexOf("Area del segmento parabolico");
    const qsizetype values = sheet.indexOf("Tabella dei valori");
    // The first heading is checked against 0 and the others by strict order, so a missing heading,
    // at position -1, fails too. The part about the line has to come after the parabola's own
    // working and its table of values.
    EXPECT_GE(equation, 0);
    EXPECT_LT(equation, values);
    EXPECT_LT(values, line);
    EXPECT_LT(line, points);
    EXPECT_LT(points, area);
    EXPECT_TRUE(sheet.contains("la retta è secante")) << sheet.toStdString();
    EXPECT_TRUE(sheet.contains("teorema di Archimede"));
}

// Pairs slider options with the rectangle of the plane they must select, written out by hand so
// that the mapping from one to the other is what the test checks.
struct SoundCase {
    const char* name;
    QStringList options;   // the slider options
    // The bounds in the order left, right, bottom, top. A range option sets the lower bound of its
    // axis, and the scale times 10 is the distance to the upper one.
    TracedView view;       // the part of the plane they choose
};

void PrintTo(const SoundCase& c, std::ostream* out)
{
    *out << c.name;
}

class CommandLineSound : public ::testing::TestWithParam<SoundCase> {};

// An unreadable file gives empty bytes, not an error. The callers check the program's status
// first, and a real sound is not empty, so a missing file still shows up as a difference.
QByteArray file_bytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The WAV file holds the very samples the analysis makes for the values and the view the sliders'
// options choose: the sound "h" plays in a window with its sliders there.
TEST_P(CommandLineSound, IsTheAudioTraceOfTheViewTheOptionsChoose)
{
    QTemporaryDir scratch;
    const QString file = scratch.path() + "/curve.wav";
    const ToolRun run = orvik(QStringList{"--export", file} + GetParam().options + worked_values);
    ASSERT_EQ(run.exit_code, 0) << run.err.toStdString();
    EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
    // The expected bytes are made here from the same values and the hand-written view. A
    // difference therefore points to how the program read its options or wrote the file.
    const std::string expected = wav_file_bytes(audio_trace(testing_values::worked_example(), GetParam().view));
    const QByteArray written = file_bytes(file);
    // The size is compared first and stops the test when wrong, which tells a sound of another
    // length from one of the same length with other samples.
    ASSERT_EQ(written.size(), static_cast<qsizetype>(expected.size()));
    // A plain true or false, so that a failure prints its short message and not the whole content
    // of two sound files.
    EXPECT_TRUE(written == QByteArray::fromStdString(expected)) << "the samples differ";
}

// With --x-scale=0.5 alone the left edge stays at -4 and the width is 10 × 0.5 = 5, so x runs from
// -4 to 1. With --y-range -6 and --y-scale 2 the height is 20, from -6 to 14. The last case moves
// all four at once, which would show x and y options being mixed up.
INSTANTIATE_TEST_SUITE_P(Views, CommandLineSound, ::testing::Values(
    SoundCase{"opening_view", {}, TracedView{-4, 6, -4, 6}},
    SoundCase{"x_range", {"--x-range", "-10"}, TracedView{-10, 0, -4, 6}},
    SoundCase{"x_scale", {"--x-scale=0.5"}, TracedView{-4, 1, -4, 6}},
    SoundCase{"y_range_and_scale", {"--y-range", "-6", "--y-scale", "2"}, TracedView{-4, 6, -6, 14}},
    SoundCase{"both_ranges_and_scales", {"--x-range", "-1", "--x-scale", "0.4", "--y-range", "-5", "--y-scale", "3"},
              TracedView{-1, 3, -5, 25}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CommandLineSoundOptions, ASliderOptionChangesTheSound)
{
    QTemporaryDir scratch;
    const QString plain = scratch.path() + "/plain.wav", moved = scratch.path() + "/moved.wav";
    ASSERT_EQ(orvik(QStringList{"--export", plain} + worked_values).exit_code, 0);
    // Moves the visible ordinates from -4 to 6 down to -20 to -10, well away from the vertex at
    // -4, so the two sounds have good reason to differ.
    ASSERT_EQ(orvik(QStringList{"--export", moved, "--y-range", "-20"} + worked_values).exit_code, 0);
    // The length must not depend on the view; what is left to differ is the content of the
    // samples.
    EXPECT_EQ(file_bytes(plain).size(), file_bytes(moved).size());
    EXPECT_FALSE(file_bytes(plain) == file_bytes(moved));
}

// A disk that fills up while the file is written, as a limit on the size of the program's files
// gives it: the write stops part way, and the line says the system's reason.
TEST(CommandLineFiles, AWriteCutShortSaysTheSystemsReasonAndLeavesNothing)
{
    QTemporaryDir scratch;
    const QString file = scratch.path() + "/figure.png";
    // The shell hands the limit, and the signal it sends left ignored, to the program it becomes.
    const QString limited = "trap '' XFSZ; ulimit -f 8 && exec \"$0\" \"$@\"";
    // In sh -c the first argument after the script becomes $0 and the rest "$@", so exec replaces
    // the shell with the program and its arguments, and the limit stays in force. POSIX counts
    // ulimit -f in units of 512 bytes, so 8 allows 4096 bytes, too few for this picture.
    const ToolRun run = run_tool("sh", QStringList{"-c", limited, QCoreApplication::applicationDirPath() + "/orvik",
                                                   "--export", file} + worked_values);
    EXPECT_EQ(run.exit_code, 1) << run.err.toStdString();
    // With the signal ignored the write past the limit returns an error in place of ending the
    // process, and "File too large" is the system's text for that error.
    EXPECT_EQ(run.err, "orvik: cannot write " + file + ": File too large\n");
    EXPECT_TRUE(QDir(scratch.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

// A named pipe where the file should go is left as it is, whatever is written: no file takes its place.
TEST(CommandLineFiles, ANamedPipeAtTheFileIsNotWrittenOver)
{
    // Each entry is a file name followed by the extra options its kind needs. Between them they
    // cover a picture, both forms of the solution and the sound.
    const QStringList outputs[] = {{"p.png"}, {"p.pdf", "--solution"}, {"p.html", "--solution"}, {"p.wav"}};
    for (const QStringList& output : outputs) {
        QTemporaryDir scratch;
        const QString pipe = scratch.filePath(output[0]);
        // A real pipe with nobody reading from it. An ordinary open for writing would wait here
        // for a reader, so the program has to notice what stands at the name before it opens it.
        ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
        const ToolRun run = orvik(QStringList{"--export", pipe} + output.mid(1) + worked_values);
        EXPECT_EQ(run.exit_code, 1) << run.err.toStdString();
        EXPECT_EQ(run.err, "orvik: cannot write " + pipe + ": Is a named pipe, not a regular file\n");
        struct stat standing {};
        // lstat looks at the entry itself and follows no link, so a link put in the pipe's place
        // would not pass for the pipe.
        ASSERT_EQ(::lstat(QFile::encodeName(pipe).constData(), &standing), 0);
        EXPECT_TRUE(S_ISFIFO(standing.st_mode)) << output[0].toStdString();
        // The System filter is needed for a pipe to be listed at all. The list must hold this one
        // name: a leftover partial file, hidden or not, would be a second entry.
        EXPECT_EQ(QDir(scratch.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
                  QStringList{output[0]});
    }
}

// A display number no X server answers on: neither its socket nor its lock file is there.
QString unused_display()
{
    // The kernel's list of sockets also names those in the abstract namespace, which have no file
    // in /tmp, so looking for files alone could miss a running server. If the list cannot be read,
    // the checks on the files still stand.
    QFile sockets("/proc/net/unix");
    const QString listening = sockets.open(QIODevice::ReadOnly) ? QString::fromUtf8(sockets.readAll()) : QString();
    // Counts up without an upper bound and returns the first number that passes all three checks.
    for (int number = 97;; ++number) {
        const QString socket = "/tmp/.X11-unix/X" + QString::number(number);
        // The search in the list is for a piece of text, so a server on X970 also rules out 97.
        // That errs to the harmless side: a free number is skipped, and one in use is not
        // returned.
        if (!QFileInfo::exists(socket) && !listening.contains(socket) &&
            !QFileInfo::exists("/tmp/.X" + QString::number(number) + "-lock"))
            return ":" + QString::number(number);
    }
}

// A start of the program in an environment built for the case. An empty display or platform means
// that the variable is not set at all, which is not the same as being set to an empty text.
struct DisplayCase {
    const char* name;
    QString display;    // DISPLAY; "unused" for one no server answers on, empty for none
    QString platform;   // QT_QPA_PLATFORM; empty for none
    QStringList arguments;
    QString said;       // a piece of the one line, "{display}" standing for DISPLAY
};

void PrintTo(const DisplayCase& c, std::ostream* out)
{
    *out << c.name;
}

class CommandLineStart : public ::testing::TestWithParam<DisplayCase> {};

// Where no display can be reached, one line says so and the status is 1: none of the toolkit's
// advice to reinstall, no abort.
TEST_P(CommandLineStart, WithoutADisplayItSaysSoInOneLine)
{
    // Builds the environment from the test's own, strips what could lead to a display, adds what
    // the case asks for and expects one line, status 1 and no file.
    QTemporaryDir scratch;
    QStringList arguments = GetParam().arguments;
    arguments.replaceInStrings("FILE", scratch.path() + "/figure");
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The session running the tests may set any of these. A platform such as offscreen inherited
    // from it would let the program start without a display, and the case would check nothing.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE"})
        environment.remove(name);
    // The free number is looked up when the test runs and kept, because the same text goes into
    // the environment and into the message expected below.
    const QString display = GetParam().display == "unused" ? unused_display() : GetParam().display;
    if (!display.isEmpty())
        environment.insert("DISPLAY", display);
    if (!GetParam().platform.isEmpty())
        environment.insert("QT_QPA_PLATFORM", GetParam().platform);

    const ToolRun run = orvik(arguments, environment);
    EXPECT_EQ(run.exit_code, 1) << run.err.toStdString();
    EXPECT_EQ(run.err.count('\n'), 1) << run.err.toStdString();
    EXPECT_TRUE(run.err.startsWith("orvik: ")) << run.err.toStdString();
    // The text is copied first, since replace changes the string it is called on and the parameter
    // is constant. Cases without the marker pass through unchanged.
    EXPECT_TRUE(run.err.contains(QString(GetParam().said).replace("{display}", display))) << run.err.toStdString();
    EXPECT_TRUE(QDir(scratch.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

// The last case shows that an export fails for want of a display when -platform xcb forces it to
// use one; its message therefore advises leaving that option out, while the others point to the
// export as the way to do without a display.
INSTANTIATE_TEST_SUITE_P(Displays, CommandLineStart, ::testing::Values(
    DisplayCase{"none_set", "", "", {}, "DISPLAY is not set); to write a figure without one, use orvik --export"},
    DisplayCase{"none_answers", "unused", "", {}, "{display}; to write a figure without a display, use orvik --export"},
    DisplayCase{"none_answers_to_xcb", "unused", "xcb", {}, "{display}; to write a figure without a display"},
    DisplayCase{"export_asked_for_xcb", "unused", "", {"-platform", "xcb", "--export", "FILE.png", "a=1"},
                "{display}; orvik --export needs no display: leave out -platform"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace orvik::testing
