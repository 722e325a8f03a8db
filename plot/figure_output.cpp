#include "plot/figure_output.h"

#include "figure/figure.h"
#include "figure/figure_files.h"
#include "figure/whole_file.h"
#include "plot/image_folder.h"
#include "plot/plot_solution.h"
#include "plot/plot_window.h"
#include "plot/save_notice.h"
#include "sheet/solution_page.h"
#include "sheet/solution_window.h"

#include <QDateTime>
#include <QFileDialog>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinter>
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

WriteOutcome write_choice(const PlotWindow& plot, const QString& path, const SaveChoice& choice)
{
    Figure& figure = *plot.figure();
    if (choice.with_solution)
        return write_solution_pdf(path, figure, plot_solution(plot));
    return write_whole_file(path, figure_file(figure, choice.format));
}

// "Print to File (PDF)": made in memory and written whole like a saved figure, so that a full disk
// is said and leaves no broken file.
WriteOutcome print_to_file(Figure& figure, const QPrinter& printer)
{
    const QByteArray pdf = printed_pdf(figure, printer);
    if (pdf.isEmpty())
        return WriteOutcome::failed("the PDF page could not be drawn");
    return write_whole_file(printer.outputFileName(), pdf);
}

void tell(SaveNotice& notice, const QString& path, const WriteOutcome& written)
{
    if (written.written)
        notice.saved(path);
    else
        notice.report(path, written.reason);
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

void FigureOutput::save_as()
{
    make_image_folder_ready();
    QFileDialog dialog(plot.window(), "Save figure");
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
    const WriteOutcome written = write_choice(plot, path, choice_for(path, dialog.selectedNameFilter()));
    tell(notice, path, written);
}

void FigureOutput::print()
{
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, plot.window());
    if (dialog.exec() != QDialog::Accepted)
        return;
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty())
        tell(notice, printer.outputFileName(), print_to_file(*plot.figure(), printer));
    else if (!print_figure(*plot.figure(), printer))
        notice.report(printer.printerName(), "the printer could not be started");
}

void FigureOutput::show_solution()
{
    show_solution_window(plot_solution(plot), plot.window());
}

} // namespace orvik
