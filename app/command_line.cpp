#include "app/command_line.h"

#include "app/command_problem.h"
#include "app/command_status.h"
#include "app/command_values.h"
#include "app/display_start.h"
#include "app/drawing_room.h"
#include "app/explore_command.h"
#include "app/problems_window.h"
#include "app/worksheet_command.h"
#include "desktop/message_scope.h"
#include "media/whole_file.h"
#include "plot/outputs.h"
#include "plot/plot_window.h"
#include "version/version.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFile>
#include <QThreadPool>
#include <QWidget>
#include <cstdlib>
#include <iostream>

namespace orvik {

namespace {

constexpr int no_parabola_found = 1;
constexpr int thread_end_ms = 100;

// A command line speaks in its own lines only: the offscreen platform's remarks (no runtime folder,
// no window manager to ask for sizes) say nothing to its user.
void quiet_platform_remarks(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    const bool remark = type == QtDebugMsg || type == QtInfoMsg ||
                        (type == QtWarningMsg && (message.startsWith("QStandardPaths: ") ||
                                                  message.startsWith("This plugin does not support")));
    if (!remark)
        MessageScope::pass_on(type, context, message);
}

// Whether the name read is the very bytes given: the toolkit reads the arguments as UTF-8, and a name
// that is not would come back as another name, of another file.
bool given_unchanged(const QString& file, int argc, char** argv)
{
    const QByteArray bytes = QFile::encodeName(file);
    for (int i = 1; i < argc; ++i) {
        const QByteArray argument(argv[i]);
        if (argument == bytes || argument.endsWith("=" + bytes))
            return true;
    }
    return false;
}

// The file is in place or refused, and its line written: the process ends at once. Taking down the
// window, the fonts and the toolkit piece by piece would cost more time than drawing the figure, for
// memory the system takes back whole. The idle drawing thread is let go first: the system ends a
// process sooner when no other thread of it is left to stop (a thread still busy is not waited for).
[[noreturn]] void end_now(int status)
{
    std::cout.flush();
    std::cerr.flush();
    QThreadPool::globalInstance()->waitForDone(thread_end_ms);
    std::_Exit(status);
}

} // namespace

bool wants_command_line(int argc, char** argv)
{
    return argc > 1 && !wants_problems_window(argc, argv) && !wants_explore_window(argc, argv);
}

int run_command_line(int argc, char** argv)
{
    // A figure needs no screen: the windows are drawn off screen and never shown to anyone.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const MessageScope quiet(quiet_platform_remarks);
    // Only a platform asked for with -platform can want a display.
    watch_display_start("orvik --export needs no display: leave out -platform");
    QApplication app(argc, argv);
    display_started();
    QApplication::setApplicationName("orvik");
    QApplication::setApplicationVersion(program_version);
    if (wants_explore_export(argc, argv))
        return run_explore_export();

    QCommandLineParser parser;
    const CommandOptions o;
    describe_command_line(parser, o);
    describe_explore_options(parser);
    const WorksheetOptions worksheet;
    describe_worksheet(parser, worksheet);
    if (!parser.parse(QApplication::arguments()))
        return usage(parser.errorText());
    if (parser.isSet("help")) {
        std::cout << parser.helpText().toStdString();
        return exit_status::written;
    }
    if (parser.isSet("help-all"))
        parser.process(QApplication::arguments());   // prints the help with the toolkit's options, exits with 0
    if (parser.isSet("version")) {
        std::cout << "orvik " << program_version << std::endl;
        return exit_status::written;
    }

    if (const QString misplaced = explore_option_misplaced(parser); !misplaced.isEmpty())
        return usage(misplaced);
    if (wants_worksheet(parser, worksheet))
        return run_worksheet(parser, worksheet);
    const Outcome<CommandRequest> read = read_request(parser, o);
    if (!read.ok())
        return usage(read.reason());
    const CommandRequest& request = read.value();
    if (!given_unchanged(request.file, argc, argv))
        return cannot_write(request.file, "the name is not valid UTF-8, and read as text it would name another file");
    const Outcome<> room = room_to_draw(request.size, qApp->devicePixelRatio());
    if (!room.ok())
        return cannot_write(request.file, room.reason());

    QString refusal;
    PlotWindow* window = request.problem
                             ? open_problem_window(*request.problem, request.values, refusal, Showing::unshown)
                             : PlotWindow::open(request.values, Showing::unshown);
    if (!window && request.problem) {
        std::cerr << "orvik: " << refusal.toStdString() << std::endl;
        return no_parabola_found;
    }
    if (!window)
        return usage(no_parabola_reason(request.values));
    window->lay_out_unshown(request.size);
    window->choose_view(request.view);
    window->show_notable_points(request.points);
    const Outcome<> outcome = write_whole_file(request.file, make_output(*request.output, *window));
    if (!outcome.ok())
        end_now(cannot_write(request.file, outcome.reason()));
    end_now(exit_status::written);
}

} // namespace orvik
