#include "plot/window_notice.h"

#include <QFileInfo>
#include <QTimer>
#include <QWidget>
#include <iostream>

#include "figure/figure_reading.h"
#include "desktop/label_placer.h"
#include "plot/saved_speech.h"

namespace orvik {

namespace {

constexpr int notice_ms = 6000;
constexpr int note_ms = 3000;

} // namespace

void WindowNotice::report(const QString& path, const QString& reason)
{
    const QString line = "Orvik: cannot save " + path + ": " + reason;
    std::cerr << line.toStdString() << std::endl;
    say(line);
}

void WindowNotice::say(const QString& line)
{
    QLabel* notice = replace_label(line, "#a00", notice_ms);
    notice->setWordWrap(true);
    notice->setFixedWidth(window->width() * 9 / 10);
    show_in_middle(notice);
}

void WindowNotice::saved(const QString& path)
{
    show_in_middle(replace_label("Salvato: " + QFileInfo(path).fileName(), "#070", note_ms),
                   QString::fromStdString(saved_speech(QFileInfo(path).fileName().toStdString())));
}

// One label at a time: a new one takes the place of whatever still shows, and goes by itself.
QLabel* WindowNotice::replace_label(const QString& text, const QString& background, int ms)
{
    delete label;
    label = new QLabel(text, window);
    colour_label(label, "white", background, 10);
    label->setMargin(6);
    QTimer::singleShot(ms, label, &QObject::deleteLater);
    return label;
}

// Over the middle of the window, where the eye is: a label of the window, which no image holds.
void WindowNotice::show_in_middle(QLabel* shown, const QString& said)
{
    shown->adjustSize();
    place_label(shown, window, 0.5, 0.5);
    shown->show();
    if (reading)
        reading->announce(said.isEmpty() ? shown->text() : said);
}

} // namespace orvik
