// Saving the figure as a PNG image named after the local date and time.
#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <iostream>

#include "media/figure_media.h"
#include "media/interrupt_guard.h"
#include "media/whole_file.h"
#include "plot/image_folder.h"
#include "figure/area.h"
#include "figure/figure.h"
#include "plot/plot_window.h"

namespace orvik {

namespace {

// Moves the finished image to "<base>.png", or "<base>_2.png", "<base>_3.png" ... when the name is
// taken: an earlier image is never replaced. The rename refuses existing names, so two windows saving
// in the same second cannot overwrite each other either. The name taken, or why none could be.
Outcome<QString> move_to_free_name(const QString& written, const QString& base)
{
    QFile file(written);
    for (int n = 1;; ++n) {
        const QString target = n == 1 ? base + ".png" : base + "_" + QString::number(n) + ".png";
        if (file.rename(target))
            return target;
        if (!QFileInfo::exists(target))
            return Failure{file.errorString()};
    }
}

// A name of its own for the image while it is written, so no half-written image ever carries the
// real name, whichever window or process saves at the same moment.
QString partial_name(const QString& folder, const QString& date_time)
{
    static int saves = 0;
    return folder + "/.Orvik_graph_" + date_time + "_" + QString::number(QCoreApplication::applicationPid()) + "_" +
           QString::number(++saves) + ".part";
}

} // namespace

void PlotWindow::saveimg(const FigureEvent& event)
{
    if (event.key != "s")
        return;
    const QString date_time = QDateTime::currentDateTime().toString("yyyy_MM_dd_HH_mm_ss");
    std::cout << "date and time: " << date_time.toStdString() << std::endl;

    // Whatever stands in the way, but for a home to save in, shows as the write's own reason below.
    const Outcome<> ready = make_image_folder_ready();
    const QString folder = img_folder();
    const QString base = folder + "/Orvik_graph_" + date_time;
    if (folder.isEmpty()) {
        notice.report("~/Images/Orvik_graph/Orvik_graph_" + date_time + ".png", ready.reason());
        return;
    }
    const Outcome<QByteArray> image = figure_png(*fig);
    // Until the image has its name, a signal to end waits, so no finished image is left hidden.
    const WriteInProgress saving;
    const QString partial = partial_name(folder, date_time);
    const Outcome<> written = write_whole_file(partial, image, Existing::keep);
    if (!written.ok()) {
        notice.report(base + ".png", written.reason());
        return;
    }
    const Outcome<QString> saved = move_to_free_name(partial, base);
    if (!saved.ok()) {
        QFile::remove(partial);
        notice.report(base + ".png", saved.reason());
        return;
    }
    notice.saved(saved.value());
}

} // namespace orvik
