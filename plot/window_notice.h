#pragma once
#include <QLabel>
#include <QPointer>
#include <QString>

class QWidget;

namespace orvik {

class FigureReading;

// What the window could not do, said over it for a user who started Orvik from the desktop menu and
// sees no console: a save, a print or a sound that failed, in red for a few seconds (a failed save on
// the error output too); and a save that worked, in a short note that takes the place of an earlier
// failure's notice, so no failure seems to stay.
class WindowNotice {
public:
    explicit WindowNotice(QWidget* window_) : window(window_) {}

    // The error line naming the file and the system's reason; a newer failure replaces the notice.
    void report(const QString& path, const QString& reason);
    // Any other thing the window could not do, shown as a failed save is, but not printed.
    void say(const QString& line);
    // The file was written: whatever shows goes, and a note names the file for a moment.
    void saved(const QString& path);
    // Failures and saves are also announced on the figure's live line, for a screen reader.
    void announce_with(FigureReading* reading_) { reading = reading_; }

private:
    QLabel* replace_label(const QString& text, const QString& background, int ms);
    // Announced as `said`, or as shown when there is nothing shorter to say.
    void show_in_middle(QLabel* shown, const QString& said = {});

    QWidget* window;          // the window the notice is shown over
    QPointer<QLabel> label;   // the notice or the note, while it shows
    FigureReading* reading = nullptr;   // the figure's, which outlives this notice
};

} // namespace orvik
