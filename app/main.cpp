// Orvik: the entry window and the event loop that serves every window of the program.
#include "app/entry_window.h"
#include "app/window_closing.h"

#include <QApplication>

int main(int, char** argv)
{
    // The program takes no arguments: the toolkit is given the program's name alone.
    int toolkit_argc = 1;
    char* toolkit_argv[] = {argv[0], nullptr};
    QApplication app(toolkit_argc, toolkit_argv);
    // Lets desktops match the windows with the menu entry, and so with its name and icon.
    QGuiApplication::setDesktopFileName("orvik");

    orvik::EntryWindow::open();
    const int status = app.exec();
    orvik::close_all_windows();
    return status;
}
