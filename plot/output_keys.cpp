// The keys that take a figure out of the window: Ctrl+S saves it where and as the user chooses (PNG,
// SVG, PDF, or the PDF page with the worked solution), Ctrl+P prints it, F1 shows the worked solution.
#include "figure/figure.h"
#include "figure/figure_files.h"
#include "figure/whole_file.h"
#include "plot/image_folder.h"
#include "plot/plot_solution.h"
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
    return SaveChoice{filter, *typed};
}

WriteOutcome write_choice(PlotWindow& window, const QString& path, const SaveChoice& choice)
{
    Figure& figure = *window.figure();
    if (choice.with_solution)
        return write_solution_pdf(path, figure, plot_solution(window));
    return write_whole_file(path, figure_file(figure, choice.format));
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
    dialog.selectFile(QFileInfo(typed.constFirst()).completeBaseName() + "." + extension);
}

} // namespace

void PlotWindow::save_figure_as()
{
    make_image_folder_ready();
    QFileDialog dialog(root, "Save figure");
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
    const WriteOutcome written = write_choice(*this, path, choice_for(path, dialog.selectedNameFilter()));
    if (!written.written)
        report_save_failure(path, written.reason);
}

void PlotWindow::print_figure()
{
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, root);
    if (dialog.exec() != QDialog::Accepted)
        return;
    if (!orvik::print_figure(*fig, printer))
        report_save_failure(printer.outputFileName().isEmpty() ? printer.printerName() : printer.outputFileName(),
                            "the printer could not be started");
}

void PlotWindow::show_solution()
{
    show_solution_window(plot_solution(*this), root);
}

} // namespace orvik
