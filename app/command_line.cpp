#include "app/command_line.h"

#include "analysis/wav_file.h"
#include "app/command_values.h"
#include "app/display_start.h"
#include "figure/figure_files.h"
#include "figure/whole_file.h"
#include "plot/plot_window.h"
#include "plot/plot_solution.h"
#include "sheet/solution_file.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QWidget>
#include <iostream>

namespace orvik {

namespace {

constexpr int written = 0;
constexpr int write_failed = 1;
constexpr int usage_error = 2;

// The file asked for.
WriteOutcome write_output(PlotWindow& window, const CommandRequest& request)
{
    switch (request.output) {
    case CommandRequest::Output::figure:
        return write_whole_file(request.file, figure_file(*window.figure(), request.format));
    case CommandRequest::Output::solution_page:
        return write_plot_solution_pdf(request.file, window);
    case CommandRequest::Output::solution_html:
        return write_solution_html(request.file, plot_solution(window));
    case CommandRequest::Output::sound:
        return write_whole_file(request.file, QByteArray::fromStdString(wav_file_bytes(window.sound())));
    }
    return WriteOutcome::failed("unknown output");
}

// A command line speaks in its own lines only: the offscreen platform's remarks (no runtime folder,
// no window manager to ask for sizes) say nothing to its user.
QtMessageHandler toolkit_handler = nullptr;

void quiet_platform_remarks(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    const bool remark = type == QtDebugMsg || type == QtInfoMsg ||
                        (type == QtWarningMsg && (message.startsWith("QStandardPaths: ") ||
                                                  message.startsWith("This plugin does not support")));
    if (remark)
        return;
    if (toolkit_handler)
        toolkit_handler(type, context, message);
    else
        std::cerr << qFormatLogMessage(type, context, message).toStdString() << std::endl;
}

int usage(const QString& message)
{
    std::cerr << "orvik: " << message.toStdString() << " (see orvik --help)" << std::endl;
    return usage_error;
}

} // namespace

bool wants_command_line(int argc, char**)
{
    return argc > 1;
}

int run_command_line(int argc, char** argv)
{
    // A figure needs no screen: the windows are drawn off screen and never shown to anyone.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    toolkit_handler = qInstallMessageHandler(quiet_platform_remarks);
    // Only a platform asked for with -platform can want a display.
    watch_display_start("orvik --export needs no display: leave out -platform");
    QApplication app(argc, argv);
    display_started();
    QApplication::setApplicationName("orvik");
    QApplication::setApplicationVersion("1.8");

    QCommandLineParser parser;
    const CommandOptions o;
    describe_command_line(parser, o);
    if (!parser.parse(QApplication::arguments()))
        return usage(parser.errorText());
    if (parser.isSet("help")) {
        std::cout << parser.helpText().toStdString();
        return written;
    }
    if (parser.isSet("help-all"))
        parser.process(QApplication::arguments());   // prints the help with the toolkit's options, exits with 0
    if (parser.isSet("version")) {
        std::cout << "orvik 1.8" << std::endl;
        return written;
    }

    const CommandRequest request = read_request(parser, o);
    if (!request.error.isEmpty())
        return usage(request.error);

    PlotWindow* window = PlotWindow::open(request.values);
    if (!window)
        return usage(no_parabola_reason(request.values));
    window->window()->resize(request.size);
    QApplication::processEvents();
    window->choose_view(request.view);
    const WriteOutcome outcome = write_output(*window, request);
    delete window->window();   // the window owns its plot window
    if (!outcome.written) {
        std::cerr << "orvik: cannot write " << request.file.toStdString() << ": " << outcome.reason.toStdString()
                  << std::endl;
        return write_failed;
    }
    return written;
}

} // namespace orvik
