#pragma once
#include "analysis/coefficient_set.h"
#include "analysis/parabola_problems.h"
#include "plot/outputs.h"
#include "plot/view_choice.h"

#include <QCommandLineOption>
#include <QSize>
#include <QString>

class QCommandLineParser;

namespace orvik {

// The largest width or height of a figure, in pixels: beyond it a figure would take gigabytes.
inline constexpr int largest_figure_side = 10000;

// What --export and --solution write, said from the table of outputs.
QString export_help();
QString solution_help();

// The options of the command line besides --help and --version.
struct CommandOptions {
    QCommandLineOption export_file{"export", export_help(), "FILE"};
    QCommandLineOption size{"size",
                            "Size of the figure in pixels, as a plot window of that size: W and H each from 1 to " +
                                QString::number(largest_figure_side) + " (default 700x700).",
                            "WxH"};
    QCommandLineOption solution{"solution", solution_help()};
    QCommandLineOption problems{"problems", "Open the window \"Orvik - problemi\", where the problems are chosen from a "
                                            "list; given alone, with no other argument."};
    QCommandLineOption points{"points", "The notable points drawn, as key p shows them: V, F, the axis, the directrix, "
                                        "the roots A and B, C and the points of tangency."};
    QCommandLineOption dark{"dark", "The \"Dark\" ambient: black plotting area, red axes."};
    QCommandLineOption x_range{"x-range", "Left end of the x range, -30 to 30 (the \"X Range\" slider; default -4).",
                               "V"};
    QCommandLineOption x_scale{"x-scale", "Width of the x range in tens of units, 0 to 5 (\"X Exp/Comp\"; default 1).",
                               "V"};
    QCommandLineOption y_range{"y-range", "Bottom of the y range, -30 to 30 (\"Y Range\"; default -4).", "V"};
    QCommandLineOption y_scale{"y-scale", "Height of the y range in tens of units, 0 to 5 (\"Y Exp Comp\"; default 1).",
                               "V"};
};

// What a command line asks for.
struct CommandRequest {
    QString file;
    const Output* output = nullptr;   // what the file's extension asks for
    QSize size{700, 700};
    CoefficientSet values;   // with a problem, only Xo1 … Yp2
    std::optional<ProblemGivens> problem;   // when the values named are a problem's
    ViewChoice view;
    bool points = false;   // the notable points drawn
};

// The options, the name=value arguments and the help text of `orvik --export`.
void describe_command_line(QCommandLineParser& parser, const CommandOptions& options);

// Reads the parsed command line. Values are numbers as programs print them (read_printed_number),
// each with the text it was read from. Or why the command line cannot be done.
Outcome<CommandRequest> read_request(const QCommandLineParser& parser, const CommandOptions& options);

// Why values read without fault give no parabola to draw: a ≠ 0 so near 0 or so large, or b and c
// so large, that the vertex, focus or directrix lies beyond the numbers the figure is drawn with.
QString no_parabola_reason(const CoefficientSet& values);

} // namespace orvik
