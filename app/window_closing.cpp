/*
 * Closes the top-level widgets, then carries out the deletions that are still queued.
 */
#include "app/window_closing.h"

#include <QApplication>
#include <QWidget>

namespace orvik {

void close_all_windows()
{
    for (QWidget* window : QApplication::topLevelWidgets())
        window->close();
    // No event loop runs any more to deliver these.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace orvik
