/*
 * Writes a failed save to the error output and shows the same line in a label over the window for
 * six seconds.
 */
#include "plot/save_notice.h"

#include <QTimer>
#include <QWidget>
#include <iostream>

#include "figure/label_placer.h"

namespace orvik {

namespace {

constexpr int notice_ms = 6000;

} // namespace

void SaveNotice::report(const QString& path, const QString& reason)
{
    const QString line = "Orvik: cannot save " + path + ": " + reason;
    std::cerr << line.toStdString() << std::endl;

    // Null once the timer has deleted the label, since QPointer clears itself; deleting an older
    // one early also cancels its timer.
    delete label;
    label = new QLabel(line, window);
    colour_label(label, "white", "#a00", 10);
    label->setWordWrap(true);
    label->setMargin(6);
    label->setFixedWidth(window->width() * 9 / 10);
    label->adjustSize();
    place_label(label, window, 0.5, 0.5);
    label->show();
    QTimer::singleShot(notice_ms, label, &QObject::deleteLater);
}

} // namespace orvik
