// Saving the figure as a PNG image named after the local date and time.
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QCoreApplication>
#include <iostream>

#include "plot/image_folder.h"
#include "plot/plot_window.h"

namespace orvik {

namespace {

// Why a file cannot be written into the folder, in words for the console.
QString write_failure_reason(const QString& folder)
{
    const QFileInfo info(folder);
    if (!info.exists())
        return "the folder does not exist and cannot be created";
    if (!info.isDir())
        return "a file stands where the folder should be";
    if (!info.isWritable())
        return "permission denied";
    return "the image could not be written";
}

void report_failure(const QString& path, const QString& reason)
{
    std::cerr << "Orvik: cannot save " << path.toStdString() << ": " << reason.toStdString() << std::endl;
}

// Moves the finished image to "<base>.png", or "<base>_2.png", "<base>_3.png" ... when the name is
// taken: an earlier image is never replaced. The rename refuses existing names, so two windows saving
// in the same second cannot overwrite each other either.
QString move_to_free_name(const QString& written, const QString& base)
{
    for (int n = 1;; ++n) {
        const QString target = n == 1 ? base + ".png" : base + "_" + QString::number(n) + ".png";
        if (QFile::rename(written, target))
            return target;
        if (!QFileInfo::exists(target))
            return {};
    }
}

} // namespace

void PlotWindow::saveimg(const FigureEvent& event)
{
    if (event.key != "s")
        return;
    const QString date_time = QDateTime::currentDateTime().toString("yyyy_MM_dd_HH_mm_ss");
    std::cout << "date and time: " << date_time.toStdString() << std::endl;

    const QString folder = img_folder();
    const QString base = folder + "/Orvik_graph_" + date_time;
    if (!make_image_folder_ready()) {
        report_failure(base + ".png", write_failure_reason(folder));
        return;
    }
    // Written under a name of its own first, so no half-written image ever carries the real name.
    static int saves = 0;
    const QString partial = folder + "/.Orvik_graph_" + date_time + "_" +
                            QString::number(QCoreApplication::applicationPid()) + "_" + QString::number(++saves) +
                            ".part";
    if (!fig->save_png(partial)) {
        QFile::remove(partial);
        report_failure(base + ".png", write_failure_reason(folder));
        return;
    }
    if (move_to_free_name(partial, base).isEmpty()) {
        QFile::remove(partial);
        report_failure(base + ".png", "the image could not be given its name");
    }
}

} // namespace orvik
