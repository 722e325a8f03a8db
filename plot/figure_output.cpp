#include "plot/figure_output.h"

#include "figure/figure.h"
#include "figure/figure_files.h"
#include "figure/whole_file.h"
#include "plot/plot_solution.h"
#include "plot/plot_window.h"
#include "plot/save_dialog.h"
#include "plot/save_notice.h"
#include "sheet/solution_page.h"
#include "sheet/solution_window.h"

#include <QKeySequence>
#include <QPrintDialog>
#include <QPrinter>
#include <QShortcut>
#include <QWidget>

namespace orvik {

namespace {

WriteOutcome write_choice(const PlotWindow& plot, const QString& path, const SaveChoice& choice)
{
    Figure& figure = *plot.figure();
    if (choice.with_solution)
        return write_plot_solution_pdf(path, plot);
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

} // namespace

void FigureOutput::save_as()
{
    SaveDialog dialog(plot.window());
    if (dialog.exec() != QDialog::Accepted || dialog.path().isEmpty())
        return;
    tell(notice, dialog.path(), write_choice(plot, dialog.path(), dialog.choice()));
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
    QWidget* sheet = show_solution_window(plot_solution(plot), plot.window());
    const char* const print_name = "orvik_print_solution";
    if (sheet->findChild<QShortcut*>(print_name))
        return;
    auto* print = new QShortcut(QKeySequence::Print, sheet);
    print->setObjectName(print_name);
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
        tell(notice, printer.outputFileName(), write_plot_solution_pdf(printer.outputFileName(), plot));
        return;
    }
    const std::unique_ptr<Figure> figure = plot_paper_figure(plot);
    if (!draw_solution_pages(printer, *figure, plot_solution(plot)))
        notice.report(printer.printerName(), "the printer could not be started");
}

} // namespace orvik
