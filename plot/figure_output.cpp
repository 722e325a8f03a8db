/*
 * Takes the figure or its worked solution out of the plot window, to a file or a printer. Saving
 * and printing first ask through a modal dialog and end silently if it is cancelled. Bytes for a
 * file go through write_whole_file and then tell, which reports success as well as failure; a job
 * sent to a printer is mentioned only when it fails. show_solution gives the solution's window the
 * shortcut that leads to print_solution.
 */
#include "plot/figure_output.h"

#include "figure/figure.h"
#include "media/figure_files.h"
#include "media/whole_file.h"
#include "plot/paper_figure.h"
#include "plot/outputs.h"
#include "plot/plot_solution.h"
#include "plot/plot_window.h"
#include "plot/save_dialog.h"
#include "plot/window_notice.h"
#include "sheet/solution_page.h"
#include "sheet/solution_window.h"

#include <QKeySequence>
#include <QPrintDialog>
#include <QPrinter>
#include <QShortcut>
#include <QWidget>

namespace orvik {

namespace {

// "Print to File (PDF)": made in memory and written whole like a saved figure, so that a full disk
// is said and leaves no broken file.
Outcome<> print_to_file(Figure& figure, const QPrinter& printer)
{
    return write_whole_file(printer.outputFileName(), printed_pdf(figure, printer));
}

void tell(WindowNotice& notice, const QString& path, const Outcome<>& written)
{
    if (written.ok())
        notice.saved(path);
    else
        notice.report(path, written.reason());
}

} // namespace

void FigureOutput::save_as()
{
    SaveDialog dialog(plot.window());
    // An accepted dialog with an empty path counts as a cancel.
    if (dialog.exec() != QDialog::Accepted || dialog.path().isEmpty())
        return;
    tell(notice, dialog.path(), write_whole_file(dialog.path(), make_output(dialog.choice(), plot)));
}

void FigureOutput::print()
{
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, plot.window());
    if (dialog.exec() != QDialog::Accepted)
        return;
    // Only PDF output with a file name is written here as bytes; everything else goes to
    // print_figure.
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty())
        tell(notice, printer.outputFileName(), print_to_file(*plot.figure(), printer));
    else if (const Outcome<> printed = print_figure(*plot.figure(), printer); !printed.ok())
        notice.report(printer.printerName(), printed.reason());
}

void FigureOutput::show_solution()
{
    QWidget* sheet = show_solution_window(plot_solution(plot), plot.window());
    const char* const print_name = "orvik_print_solution";
    // A sheet that already has the shortcut keeps it: with two on the same keys, Qt emits
    // activatedAmbiguously instead of activated.
    if (sheet->findChild<QShortcut*>(print_name))
        return;
    auto* print = new QShortcut(QKeySequence::Print, sheet);
    print->setObjectName(print_name);
    // The connection ends with the sheet, so this object must outlive the sheet.
    QObject::connect(print, &QShortcut::activated, sheet, [this] { print_solution(); });
}

void FigureOutput::print_solution()
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setDocName("Orvik - soluzione");
    QPrintDialog dialog(&printer, plot.window());
    if (dialog.exec() != QDialog::Accepted)
        return;
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty()) {
        tell(notice, printer.outputFileName(), write_whole_file(printer.outputFileName(), plot_solution_pdf(plot)));
        return;
    }
    const std::unique_ptr<Figure> figure = plot_paper_figure(plot);
    if (!draw_solution_pages(printer, *figure, plot_solution(plot)))
        notice.report(printer.printerName(), "the printer could not be started");
}

} // namespace orvik
