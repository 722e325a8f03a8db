#pragma once
#include <QLabel>
#include <QPointer>
#include <QString>

class QWidget;

namespace orvik {

// A save that failed, said on the error output and, for a user who started Orvik from the desktop
// menu and sees no console, over the window itself for a few seconds.
class SaveNotice {
public:
    explicit SaveNotice(QWidget* window_) : window(window_) {}

    // The error line naming the file and the system's reason; a newer failure replaces the notice.
    void report(const QString& path, const QString& reason);

private:
    QWidget* window;          // the window the notice is shown over
    QPointer<QLabel> label;   // the notice, while it shows
};

} // namespace orvik
