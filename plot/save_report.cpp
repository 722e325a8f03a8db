// A save that failed is said on the error output and, for a user who started Orvik from the desktop
// menu and sees no console, over the window itself for a few seconds.
#include <QLabel>
#include <QTimer>
#include <iostream>

#include "figure/label_placer.h"
#include "plot/plot_window.h"

namespace orvik {

namespace {

constexpr int failure_label_ms = 6000;

} // namespace

void PlotWindow::report_save_failure(const QString& path, const QString& reason)
{
    const QString line = "Orvik: cannot save " + path + ": " + reason;
    std::cerr << line.toStdString() << std::endl;

    // One notice at a time: a newer failure replaces the older one.
    delete save_failure_label;
    save_failure_label = new QLabel(line, root);
    colour_label(save_failure_label, "white", "#a00", 10);
    save_failure_label->setWordWrap(true);
    save_failure_label->setMargin(6);
    save_failure_label->setFixedWidth(root->width() * 9 / 10);
    save_failure_label->adjustSize();
    place_label(save_failure_label, root, 0.5, 0.5);
    save_failure_label->show();
    QTimer::singleShot(failure_label_ms, save_failure_label, &QObject::deleteLater);
}

} // namespace orvik
