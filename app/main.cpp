// Orvik: the entry window and the event loop that serves every window of the program; with arguments,
// a figure written to a file without any window.
#include "app/command_line.h"
#include "app/display_start.h"
#include "app/entry_window.h"
#include "app/explore_command.h"
#include "app/explore_window.h"
#include "app/problems_window.h"
#include "app/window_closing.h"
#include "media/interrupt_guard.h"
#include "desktop/italian_toolkit.h"
#include "desktop/pinned_fonts.h"

#include <QApplication>
#include <iostream>

namespace {

// Without a display the toolkit aborts with advice to reinstall it; a user deserves the real reason.
bool display_available()
{
    return !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

} // namespace

int main(int argc, char** argv)
{
    orvik::guard_writes_against_signals();
    orvik::pin_fonts();
    if (orvik::wants_command_line(argc, argv))
        return orvik::run_command_line(argc, argv);
    if (!display_available()) {
        std::cerr << "orvik: no display to show the windows on (DISPLAY is not set); "
                     "to write a figure without one, use orvik --export FILE (see orvik --help)"
                  << std::endl;
        return 1;
    }

    orvik::watch_display_start("to write a figure without a display, use orvik --export FILE (see orvik --help)");
    QApplication app(argc, argv);
    orvik::display_started();
    orvik::speak_italian();
    // Lets desktops match the windows with the menu entry, and so with its name and icon.
    QGuiApplication::setDesktopFileName("orvik");

    orvik::answer_explore_requests();
    if (orvik::wants_problems_window(argc, argv))
        orvik::ProblemsWindow::open();
    else if (orvik::wants_explore_window(argc, argv)) {
        if (!orvik::open_explore_from_arguments())
            return 2;
    } else
        orvik::EntryWindow::open();
    const int status = app.exec();
    orvik::close_all_windows();
    return status;
}
