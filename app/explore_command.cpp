/*
 * Turns the program's arguments into an explore window or into an animated GIF of one slider's
 * sweep. The two checks on argc and argv tell which is wanted and need no QApplication; the two
 * functions that do the work read QApplication::arguments() and so need one. Both start with the
 * same reading of the arguments, and on an error they report it and open nothing. The export also
 * draws in a real explore window, which it deletes before the file is written.
 */
#include "app/explore_command.h"

#include "app/command_status.h"
#include "app/explore_entry.h"
#include "app/explore_window.h"
#include "app/field_text.h"
#include "media/animated_gif.h"
#include "figure/figure.h"
#include "media/whole_file.h"

#include <QApplication>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <string_view>

namespace orvik {

namespace {

// The window the frames are drawn in: the figure takes it less the fields' row.
const QSize export_window(600, 660);

bool has_argument(int argc, char** argv, std::string_view wanted)
{
    // The program's name at 0 is skipped. A whole argument has to match, so --export=FILE does not
    // count as --export.
    for (int i = 1; i < argc; ++i) {
        if (std::string_view(argv[i]) == wanted)
            return true;
    }
    return false;
}

std::optional<double> number_in(const QString& text)
{
    return number_of_text(plain_number_text(text.toStdString()));
}

// "a:-3..3": the slider and the ends of its sweep, both within its range.
bool read_animation(const QString& text, ExploreRequest& request)
{
    const qsizetype colon = text.indexOf(':');
    // In "a:-3..3" the colon is at 1 and the dots at 4, which leaves "-3" and "3" as the ends.
    // Starting two past the colon keeps at least one character for the first end, so "a:..3" is
    // refused.
    const qsizetype dots = text.indexOf("..", colon + 2);
    // The colon's place is tested first: once it is 1, the text surely has a first character to
    // look at.
    if (colon != 1 || dots < 0 || !QString("abc").contains(text[0]))
        return false;
    const std::optional<double> from = number_in(text.mid(colon + 1, dots - colon - 1));
    const std::optional<double> to = number_in(text.mid(dots + 2));
    // NaN fails both comparisons and so counts as out of range.
    const auto in_range = [](double v) { return v >= ExploreWindow::lowest && v <= ExploreWindow::highest; };
    if (!from || !to || !in_range(*from) || !in_range(*to) || *from == *to)
        return false;
    // Written only after all the checks, so a refused text leaves the request as it was.
    request.moving = text[0].toLatin1();
    request.from = *from;
    request.to = *to;
    return true;
}

} // namespace

void describe_explore_options(QCommandLineParser& parser)
{
    // The parser only describes the options here; their values are read by read_explore_request,
    // so a new option has to be added in both places.
    parser.addOption({"explore", "Open the window \"Orvik - esplora\", the parabola of three sliders a, b, c "
                                 "started from a=, b=, c= (default 1, 0, 0); with --export FILE.gif, write the "
                                 "sweep of one slider as an animated GIF instead."});
    parser.addOption({"animate",
                      "With --explore and --export FILE.gif: the slider swept and its ends, from -10 to "
                      "10 (default a:-3..3).",
                      "X:FROM..TO"});
}

QString explore_option_misplaced(const QCommandLineParser& parser)
{
    return parser.isSet("animate") ? "--animate sweeps the explore window: it goes with --explore" : QString();
}

// The help and the version are the command line's to give.
bool wants_explore_window(int argc, char** argv)
{
    // --export is in the list so that one command line cannot ask for both the window and the
    // file.
    for (const char* told : {"--export", "--help", "--help-all", "-h", "-?", "--version", "-v"}) {
        if (has_argument(argc, argv, told))
            return false;
    }
    return has_argument(argc, argv, "--explore");
}

bool wants_explore_export(int argc, char** argv)
{
    return has_argument(argc, argv, "--explore") && has_argument(argc, argv, "--export");
}

ExploreReading read_explore_request(const QStringList& arguments)
{
    ExploreRequest request;
    // The defaults stay where no value is given, and a repeated argument replaces the earlier one.
    // An option that comes last without its value, or a bare "a=", falls to the final branch and
    // is refused.
    std::string typed[3] = {"1", "0", "0"};
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        const bool has_next = i + 1 < arguments.size();
        if (argument == "--explore")
            continue;
        if (argument == "--export" && has_next) {
            request.file = arguments[++i];
        } else if (argument == "--animate" && has_next) {
            if (!read_animation(arguments[++i], request))
                return {std::nullopt, "--animate wants a, b or c, a colon and two different ends from -10 to 10, "
                                      "as in a:-3..3"};
        } else if (argument.size() > 2 && argument[1] == '=' && QString("abc").contains(argument[0])) {
            const QString value = argument.mid(2);
            if (!number_in(value))
                return {std::nullopt, argument[0] + QString(": not a number: ") + value};
            // The letter's place in "abc" is the index: b=2 puts "2" in typed[1].
            typed[QString("abc").indexOf(argument[0])] = value.toStdString();
        } else {
            return {std::nullopt, "--explore takes a=, b=, c=, --export FILE.gif and --animate, not " + argument};
        }
    }
    if (!request.file.isEmpty() && !request.file.endsWith(".gif", Qt::CaseInsensitive))
        return {std::nullopt, "the sweep is written as an animated GIF: the file's name ends in .gif"};
    request.start = explore_start(typed[0], typed[1], typed[2]);
    return {request, {}};
}

// Both ends are frames, hence the one added: -3 to 3 is 60 tenths and 61 frames. Ends less than
// half a tenth apart round to no step and are raised to 2 frames.
int sweep_frames(double from, double to)
{
    const double tenths = std::abs(to - from) * 10;
    return std::clamp(static_cast<int>(std::lround(tenths)) + 1, 2, 201);
}

int sweep_frame_delay_cs(int frames)
{
    // Players show a delay below 2 hundredths as a slow 10.
    return std::max(2, static_cast<int>(std::lround(ExploreWindow::sweep_ms / 10 / std::max(frames - 1, 1))));
}

bool open_explore_from_arguments()
{
    const ExploreReading reading = read_explore_request(QApplication::arguments());
    if (!reading.request) {
        usage(reading.error);
        return false;
    }
    ExploreWindow::open(reading.request->start);
    return true;
}

int run_explore_export()
{
    const ExploreReading reading = read_explore_request(QApplication::arguments());
    if (!reading.request)
        return usage(reading.error);
    const ExploreRequest& request = *reading.request;
    ExploreWindow* window = ExploreWindow::open(request.start);
    window->window()->resize(export_window);
    // Lets the new size reach the figure before the first frame is taken.
    QApplication::processEvents();
    const int frames = sweep_frames(request.from, request.to);
    const Outcome<QByteArray> gif = animated_gif(window->sweep_images(request.moving, request.from, request.to, frames),
                                                 sweep_frame_delay_cs(frames));
    delete window->window(); // the window owns its explore window
    // A GIF that could not be made is handed on as its outcome too, so the one check below reports
    // either failure.
    const Outcome<> outcome = write_whole_file(request.file, gif);
    if (!outcome.ok())
        return cannot_write(request.file, outcome.reason());
    return exit_status::written;
}

} // namespace orvik
