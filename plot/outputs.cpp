#include "plot/outputs.h"

#include "analysis/wav_file.h"
#include "figure/figure_files.h"
#include "figure/figure_media.h"
#include "plot/plot_solution.h"
#include "plot/plot_window.h"
#include "sheet/solution_html.h"
#include "sheet/solution_page.h"

#include <QFileInfo>
#include <algorithm>
#include <new>

namespace orvik {

namespace {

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
    return solution_pdf(*plot.figure(), plot_solution(plot));
}

Outcome<QByteArray> solution_sheet(const PlotWindow& plot)
{
    return QByteArray::fromStdString(solution_html(plot_solution(plot)));
}

Outcome<QByteArray> sound(const PlotWindow& plot)
{
    return QByteArray::fromStdString(wav_file_bytes(plot.sound()));
}

using Content = OutputContent;

} // namespace

const std::vector<Output>& outputs()
{
    static const std::vector<Output> table = {
        {"PNG image", {"png"}, Content::figure, "a", "image", {}, true, true, png},
        {"SVG image", {"svg"}, Content::figure, "an", "image", {}, true, true, svg},
        {"PDF document", {"pdf"}, Content::figure, "a", "document", {}, true, true, pdf},
        {"PDF with solution", {"pdf"}, Content::solution, "a", "page",
         "one A4 page, the figure above and its worked solution below", true, true, solution_page},
        {"HTML sheet", {"html"}, Content::solution, "an", "sheet", "the worked solution alone, a self-contained page",
         false, true, solution_sheet},
        {"WAV sound", {"wav"}, Content::sound, "a", "sound", {}, false, false, sound},
    };
    return table;
}

QString Output::filter() const
{
    QStringList patterns;
    for (const QString& extension : extensions)
        patterns << "*." + extension;
    return name + " (" + patterns.join(' ') + ")";
}

QString Output::extension() const
{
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
    const QString suffix = QFileInfo(path).suffix().toLower();
    for (const Output& output : outputs()) {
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
    const QString last = items.isEmpty() ? QString() : items.takeLast();
    return items.isEmpty() ? last : items.join(", ") + " or " + last;
}

Outcome<QByteArray> make_output(const Output& output, const PlotWindow& plot)
{
    try {
        return output.make(plot);
    } catch (const std::bad_alloc&) {
        return Failure{"not enough memory to make the " + output.extension().toUpper() + " file"};
    }
}

} // namespace orvik
