/*
 * Ties three shortcuts of a plot window to saving, printing and the worked solution, and carries
 * out the first two. A save takes the path and filter from the dialog, turns them into a choice
 * from one table, and hands that to a writer whose answer is a reason for failure, empty on
 * success. The same table fills the dialog's filter list and is searched by filter text
 * afterwards, so the two agree. Failed saves and prints end in report_save_failure; a cancelled
 * dialog ends quietly.
 */
#include "app/output_keys.h"

#include "plot/figure_files.h"
#include "plot/image_folder.h"
#include "plot/plot_window.h"
#include "sheet/solution_page.h"
#include "sheet/solution_window.h"

#include <QDateTime>
#include <QFileDialog>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinter>
#include <QShortcut>
#include <QWidget>

namespace orvik {

namespace {

struct SaveChoice {
    QString filter;
    FigureFormat format;
    bool with_solution = false;   // the A4 page: the figure above, the worked solution below
};

// The filter text is the key and must be unique: two entries share FigureFormat::pdf and differ
// only in their text and with_solution. The first entry is also the fallback for an unknown
// filter, and its format matches the suffix the save dialog starts with.
const SaveChoice save_choices[] = {
    {"PNG image (*.png)", FigureFormat::png},
    {"SVG image (*.svg)", FigureFormat::svg},
    {"PDF document (*.pdf)", FigureFormat::pdf},
    {"PDF with solution (*.pdf)", FigureFormat::pdf, true},
};

SaveChoice choice_of_filter(const QString& filter)
{
    for (const SaveChoice& choice : save_choices) {
        if (choice.filter == filter)
            return choice;
    }
    return save_choices[0];
}

FigureFormat format_of_filter(const QString& filter)
{
    return choice_of_filter(filter).format;
}

// The extension typed decides the format; without a known one, the chosen filter does. A PDF is the
// page with the solution only when that filter is chosen.
SaveChoice choice_for(const QString& path, const QString& filter)
{
    const SaveChoice chosen = choice_of_filter(filter);
    const std::optional<FigureFormat> typed = format_of(path);
    if (!typed || *typed == chosen.format)
        return chosen;
    // with_solution stays false here: "a.pdf" typed under the PNG filter gives the plain PDF, and
    // "a.svg" under the solution filter gives an SVG.
    return SaveChoice{filter, *typed};
}

QString write_choice(PlotWindow& window, const QString& path, const SaveChoice& choice)
{
    if (choice.with_solution) {
        const WriteOutcome outcome = write_solution_pdf(path, window);
        return outcome.written ? QString() : outcome.reason;
    }
    return write_whole_file(path, figure_file(*window.figure(), choice.format));
}

// A new filter gives the proposed name its extension, so the dialog's own check for an existing
// file looks at the name that will be written.
void follow_filter(QFileDialog& dialog, const QString& filter)
{
    const QString extension = extension_of(format_of_filter(filter));
    dialog.setDefaultSuffix(extension);
    const QStringList typed = dialog.selectedFiles();
    if (typed.isEmpty() || !format_of(typed.constFirst()))
        return;
    // Only the last extension is replaced, so "a.b.png" becomes "a.b.svg". A name without a known
    // extension was left alone above and relies on the default suffix.
    dialog.selectFile(QFileInfo(typed.constFirst()).completeBaseName() + "." + extension);
}

} // namespace

void add_output_keys(PlotWindow& window)
{
    // root owns the shortcuts and is the context of their connections, so both end with it. The
    // lambdas hold window by reference, so it must live as long as they can fire.
    QWidget* root = window.window();
    QObject::connect(new QShortcut(QKeySequence::Save, root), &QShortcut::activated, root,
                     [&window] { save_figure_as(window); });
    QObject::connect(new QShortcut(QKeySequence::Print, root), &QShortcut::activated, root,
                     [&window] { print_figure_dialog(window); });
    QObject::connect(new QShortcut(QKeySequence::HelpContents, root), &QShortcut::activated, root,
                     [&window] { show_solution_window(window); });
}

void save_figure_as(PlotWindow& window)
{
    make_image_folder_ready();
    QFileDialog dialog(window.window(), "Save figure");
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDirectory(img_folder());
    QStringList filters;
    for (const SaveChoice& choice : save_choices)
        filters << choice.filter;
    dialog.setNameFilters(filters);
    dialog.setDefaultSuffix("png");
    dialog.selectFile("Orvik_graph_" + QDateTime::currentDateTime().toString("yyyy_MM_dd_HH_mm_ss") + ".png");
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     [&dialog](const QString& filter) { follow_filter(dialog, filter); });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;

    const QString path = dialog.selectedFiles().constFirst();
    const QString reason = write_choice(window, path, choice_for(path, dialog.selectedNameFilter()));
    if (!reason.isEmpty())
        window.report_save_failure(path, reason);
}

void print_figure_dialog(PlotWindow& window)
{
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, window.window());
    if (dialog.exec() != QDialog::Accepted)
        return;
    // A print to a file is reported under the file's name; without an output file, the printer's
    // name stands in for the path.
    if (!print_figure(*window.figure(), printer))
        window.report_save_failure(printer.outputFileName().isEmpty() ? printer.printerName() : printer.outputFileName(),
                                   "the printer could not be started");
}

} // namespace orvik
