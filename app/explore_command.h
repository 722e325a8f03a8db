#pragma once
#include <QCommandLineParser>
#include <QString>
#include <QStringList>
#include <optional>

#include "analysis/coefficient_set.h"

namespace orvik {

// `orvik --explore [a=A] [b=B] [c=C]` opens the explore window alone; with `--export FILE.gif
// [--animate X:FROM..TO]` it writes the sweep of the slider X (a, b or c; a from -3 to 3 unless told)
// as an animated GIF instead, and opens no window.
struct ExploreRequest {
    CoefficientSet start;
    QString file; // empty: the window, not a file
    char moving = 'a';
    double from = -3, to = 3;
};

// The options of the explore window in the command line's help; and the one error a plain --export
// makes of them, --animate without --explore (empty when there is none).
void describe_explore_options(QCommandLineParser& parser);
QString explore_option_misplaced(const QCommandLineParser& parser);

// Whether the arguments ask for the explore window, and whether for its sweep written to a file.
bool wants_explore_window(int argc, char** argv);
bool wants_explore_export(int argc, char** argv);

// The request the arguments (the program's name first) make, or why they make none.
struct ExploreReading {
    std::optional<ExploreRequest> request;
    QString error;
};
ExploreReading read_explore_request(const QStringList& arguments);

// The sweep's frames: one a tenth of a unit, 2 to 201 of them; and how long each shows, in
// hundredths of a second, so that a sweep takes about as long as Space's.
int sweep_frames(double from, double to);
int sweep_frame_delay_cs(int frames);

// The window of the command line's values; false, with the reason on the error output, when they do
// not read.
bool open_explore_from_arguments();
// The sweep written whole; the command line's exit status.
int run_explore_export();

} // namespace orvik
