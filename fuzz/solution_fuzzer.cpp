// The nine field texts of the command line, any bytes, one a line (a, b, c, Xo1, Xo2, Xp1, Yp1, Xp2,
// Yp2; a line missing or not a number leaves its value absent, or 0 for a, b and c), through the
// whole worked solution: its steps, the HTML page, the sheet laid out on a PDF page in two columns,
// its plain reading, and the figure's sound as WAV bytes. Inputs run to hundreds of kilobytes, so
// that work growing faster than the digits shows as a slow unit (scripts/fuzz).
#include <QBuffer>
#include <QByteArray>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <string>
#include <vector>

#include "sound/audio_trace.h"
#include "analysis/derivative.h"
#include "analysis/formula_texts.h"
#include "analysis/parabola_analysis.h"
#include "solution/solution_steps.h"
#include "sound/wav_file.h"
#include "app/printed_number.h"
#include "fuzz/check.h"
#include "sheet/sheet_reading.h"
#include "sheet/page_layout.h"
#include "sheet/sheet_fonts.h"
#include "sheet/sheet_rows.h"
#include "sheet/solution_mathml.h"

namespace orvik::fuzz {
namespace {

std::vector<std::string> lines_of(const std::string& input)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (lines.size() < 9 && start <= input.size()) {
        const std::size_t end = std::min(input.find('\n', start), input.size());
        lines.push_back(input.substr(start, end - start));
        start = end + 1;
    }
    lines.resize(9);
    return lines;
}

// The value of a field and the text it was read from, as the command line reads name=value.
std::optional<double> read_field(const std::string& line, std::string& typed)
{
    const PrintedNumber number = read_printed_number(line);
    if (number.reading != PrintedNumber::Reading::read)
        return std::nullopt;
    typed = number.text;
    return number.value;
}

CoefficientSet values_of(const std::string& input)
{
    const std::vector<std::string> lines = lines_of(input);
    CoefficientSet k;
    TypedTexts& t = k.typed;
    k.a = read_field(lines[0], t.a).value_or(0);
    k.b = read_field(lines[1], t.b).value_or(0);
    k.c = read_field(lines[2], t.c).value_or(0);
    k.Xo1 = read_field(lines[3], t.Xo1);
    k.Xo2 = read_field(lines[4], t.Xo2);
    k.Xp1 = read_field(lines[5], t.Xp1);
    k.Yp1 = read_field(lines[6], t.Yp1);
    k.Xp2 = read_field(lines[7], t.Xp2);
    k.Yp2 = read_field(lines[8], t.Yp2);
    return k;
}

bool ends_with(const std::string& text, const std::string& end)
{
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// The sheet set by the typesetter as the PDF pages set it: rows at a column's width, shared among the
// two columns of as many A4 pages as they need, and painted on a PDF writer.
QByteArray sheet_pdf(const std::vector<SolutionStep>& steps)
{
    const SheetFonts& fonts = SheetFonts::standard();
    const PageFrame frame{523, 14, 360, 780};
    const std::vector<SheetRow> rows = sheet_rows(steps, fonts, frame.column_width());
    const std::vector<SheetPage> pages = lay_out_pages(rows, frame);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setResolution(72);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(12, 12, 12, 12),
                                         QPageLayout::Millimeter));
        QPainter painter(&writer);
        for (std::size_t page = 0; page < pages.size(); ++page) {
            if (page > 0)
                writer.newPage();
            for (const PlacedRow& placed : pages[page].rows)
                paint_row(painter, rows[placed.row], placed.at);
        }
    }
    return bytes;
}

void check_sound(const CoefficientSet& values, const std::string& input)
{
    const StereoSound sound = audio_trace(values, TracedView{-4, 6, -4, 6});
    require(sound.sample_rate > 0 && !sound.samples.empty() && sound.samples.size() % 2 == 0,
            "the sound has frames of two channels", escaped(input.substr(0, 200)));
    const std::string wav = wav_file_bytes(sound);
    require(wav.size() == 44 + sound.samples.size() * 2 && wav.compare(0, 4, "RIFF") == 0 &&
                wav.compare(8, 4, "WAVE") == 0,
            "the WAV bytes are a RIFF WAVE of every sample", escaped(input.substr(0, 200)));
}

} // namespace
} // namespace orvik::fuzz

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static QGuiApplication application(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace orvik;
    using namespace orvik::fuzz;
    const std::string input(reinterpret_cast<const char*>(data), size);
    const CoefficientSet values = values_of(input);
    const std::optional<ParabolaAnalysis> analysis = analyse(values);
    if (!analysis)
        return 0;
    const FormulaTexts texts = make_texts(analysis->coef, *analysis);
    std::string derivative;
    try {
        derivative = Orvik_der::deriv(expression_text(texts));
    } catch (const std::exception& e) {
        fail("the derivative of the program's own expression is read", e.what());
    }
    const std::vector<SolutionStep> steps = solution_steps(*analysis, texts, derivative);
    require(!steps.empty(), "the worked solution has steps", escaped(input.substr(0, 200)));

    const std::string html = solution_web_page(steps);
    require(ends_with(html, "</html>\n"), "the HTML page is complete", escaped(input.substr(0, 200)));
    require(!sheet_reading(steps).empty(), "the sheet has a plain reading", escaped(input.substr(0, 200)));
    const QByteArray pdf = sheet_pdf(steps);
    require(pdf.startsWith("%PDF-") && pdf.trimmed().endsWith("%%EOF"), "the sheet makes a whole PDF page",
            escaped(input.substr(0, 200)));
    check_sound(analysis->coef, input);
    return 0;
}
