/*
 * Holds the table of file kinds and answers questions about it: which kind a path asks for, how
 * the kinds are named in a sentence, and what a file's bytes are. Lookups and sentences walk the
 * same table, so a new row reaches them all without further changes. make_output() calls the row's
 * maker and turns a lack of memory into a Failure like any other.
 */
#include "plot/outputs.h"

#include "sound/wav_file.h"
#include "media/figure_files.h"
#include "media/figure_media.h"
#include "plot/plot_solution.h"
#include "plot/plot_window.h"
#include "sheet/solution_mathml.h"

#include <QFileInfo>
#include <algorithm>
#include <new>

namespace orvik {

namespace {

// The makers share one signature so that each can be a row's make pointer; those for figures need
// the window to have a figure.
Outcome<QByteArray> png(const PlotWindow& plot)
{
    return figure_png(*plot.figure());
}

Outcome<QByteArray> svg(const PlotWindow& plot)
{
    return figure_svg(*plot.figure());
}

Outcome<QByteArray> pdf(const PlotWindow& plot)
{
    return figure_pdf(*plot.figure());
}

Outcome<QByteArray> solution_page(const PlotWindow& plot)
{
    return plot_solution_pdf(plot);
}

// A self-contained page with its formulas in MathML, for a class website.
Outcome<QByteArray> solution_sheet(const PlotWindow& plot)
{
    return QByteArray::fromStdString(solution_web_page(plot_solution(plot)));
}

Outcome<QByteArray> sound(const PlotWindow& plot)
{
    // The conversion copies, so for a moment the sound's bytes are held twice.
    return QByteArray::fromStdString(wav_file_bytes(plot.sound()));
}

using Content = OutputContent;

} // namespace

// Built on the first call and kept until the program ends, so pointers into it stay valid.
// Designated initialisers must follow the order of Output's members; those left out take their
// defaults.
const std::vector<Output>& outputs()
{
    // Ctrl+S offers the first four; the command line asks for the solution's with --solution.
    static const std::vector<Output> table = {
        {.name = "PNG image",
         .extensions = {"png"},
         .content = Content::figure,
         .article = "a",
         .noun = "image",
         .in_save_dialog = true,
         .make = png},
        {.name = "SVG image",
         .extensions = {"svg"},
         .content = Content::figure,
         .article = "an",
         .noun = "image",
         .in_save_dialog = true,
         .make = svg},
        {.name = "PDF document",
         .extensions = {"pdf"},
         .content = Content::figure,
         .article = "a",
         .noun = "document",
         .in_save_dialog = true,
         .make = pdf},
        {.name = "PDF with solution",
         .extensions = {"pdf"},
         .content = Content::solution,
         .article = "a",
         .noun = "page",
         .help = "A4 pages, the figure above and its worked solution below and after",
         .in_save_dialog = true,
         .make = solution_page},
        {.name = "HTML sheet",
         .extensions = {"html"},
         .content = Content::solution,
         .article = "an",
         .noun = "sheet",
         .help = "the worked solution alone, a self-contained page",
         .make = solution_sheet},
        {.name = "WAV sound",
         .extensions = {"wav"},
         .content = Content::sound,
         .article = "a",
         .noun = "sound",
         .refuses_size_and_ambient = true,
         .make = sound},
    };
    return table;
}

QString Output::filter() const
{
    QStringList patterns;
    // Patterns are parted by spaces, as Qt's filters expect: a kind with "jpg" and "jpeg" would
    // end in "(*.jpg *.jpeg)".
    for (const QString& extension : extensions)
        patterns << "*." + extension;
    return name + " (" + patterns.join(' ') + ")";
}

QString Output::extension() const
{
    // Needs at least one extension in the row.
    return extensions.constFirst();
}

QString Output::a_file() const
{
    return article + " ." + extension() + " FILE";
}

QString Output::said() const
{
    return article + " ." + extension() + " " + noun;
}

const Output* output_of(const QString& path, bool solution)
{
    // Only what follows the last dot counts: "plot.v2.PDF" gives "pdf", and a name without a dot
    // finds nothing.
    const QString suffix = QFileInfo(path).suffix().toLower();
    for (const Output& output : outputs()) {
        // Both PDF rows share an extension, so the content decides between them. Without the
        // solution, figures and sounds match but ".html" does not; with it, ".png" does not.
        if ((output.content == Content::solution) == solution && output.extensions.contains(suffix))
            return &output;
    }
    return nullptr;
}

QString extensions_said(std::initializer_list<OutputContent> contents)
{
    QStringList said;
    for (const Output& output : outputs()) {
        if (std::find(contents.begin(), contents.end(), output.content) != contents.end())
            said << "." + output.extension();
    }
    return one_of(said);
}

QString kinds_said(OutputContent content, QString (Output::*say)() const)
{
    QStringList said;
    for (const Output& output : outputs()) {
        if (output.content == content)
            said << (output.*say)();
    }
    return one_of(said);
}

QString one_of(QStringList items)
{
    // takeLast() needs a non-empty list, hence the test. From "a", "b", "c" it takes "c", leaving
    // "a, b" to be joined before " or c"; a single item leaves the list empty and is returned
    // alone.
    const QString last = items.isEmpty() ? QString() : items.takeLast();
    return items.isEmpty() ? last : items.join(", ") + " or " + last;
}

Outcome<QByteArray> make_output(const Output& output, const PlotWindow& plot)
{
    // A Failure from the maker passes through unchanged, and exceptions other than bad_alloc go on
    // to the caller. The maker's own locals are already released when the message is built.
    try {
        return output.make(plot);
    } catch (const std::bad_alloc&) {
        return Failure{"not enough memory to make the " + output.extension().toUpper() + " file"};
    }
}

} // namespace orvik
