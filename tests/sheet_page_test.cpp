// The solution page in PDF (one A4 page, the figure above, the sheet below, texts as text) and the
// solution saved as an HTML file; neither ever leaves a partial file behind.
#include <QDir>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtEndian>
#include <algorithm>
#include <map>
#include <set>
#include <gtest/gtest.h>
#include <vector>

#include "media/figure_files.h"
#include "plot_window_probe.h"
#include "support/values.h"
#include "plot/outputs.h"
#include "plot/paper_figure.h"
#include "plot/plot_solution.h"
#include "media/whole_file.h"
#include "sheet/solution_html.h"
#include "sheet/solution_mathml.h"
#include "sheet/solution_page.h"
#include "pdf_words.h"
#include "support/tool_run.h"
#include "temporary_home.h"

namespace orvik {
namespace {

using testing::OpenWindow;
using testing::PdfWord;
using testing::pdf_text;
using testing::pdf_words;
using testing::sheet_words;
using testing::tool_output;
using testing_values::Values;
using testing_values::worked_example;

struct PageTest : ::testing::Test {
    testing::TemporaryHome home;
    QTemporaryDir out;

    QString path(const QString& name) const { return out.filePath(name); }
    QStringList files() const { return QDir(out.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot); }
};

// The content stream of a one-page PDF as Qt writes it: the object the page names as its /Contents,
// compressed with zlib. Empty when it is not found.
QByteArray page_content(const QByteArray& pdf)
{
    static const QRegularExpression named(R"(/Contents (\d+) 0 R)");
    const QRegularExpressionMatch contents = named.match(QString::fromLatin1(pdf));
    if (!contents.hasMatch())
        return {};
    const qsizetype object = pdf.indexOf("\n" + contents.captured(1).toLatin1() + " 0 obj");
    const qsizetype stream = pdf.indexOf("stream\n", object);
    const qsizetype end = pdf.indexOf("\nendstream", stream);
    if (object < 0 || stream < 0 || end < 0)
        return {};
    const QByteArray compressed = pdf.mid(stream + 7, end - stream - 7);
    // qUncompress wants the size ahead of zlib's data: a guess, which it doubles until the data fits.
    QByteArray sized(4, '\0');
    qToBigEndian<quint32>(static_cast<quint32>(compressed.size()) * 8, sized.data());
    return qUncompress(sized + compressed);
}

// The drawing operations of a one-page PDF, each as its operands and operator ("1 w", "/F7 11 Tf").
// Where the drawing stands on its page is left out: the matrices and the coordinates of the paths
// (Qt writes clip paths in page coordinates), so one drawing placed elsewhere, at another size, gives
// the same operations.
std::vector<QString> drawing_operations(const QByteArray& pdf)
{
    // A hex string, an array, a name, a number, or else an operator.
    static const QRegularExpression token(
        R"(<[0-9A-Fa-f]*>|\[[^\]]*\]|/[^\s/\[\]<>()]+|[-+]?[0-9]*\.?[0-9]+|[A-Za-z*'"]+)");
    static const QRegularExpression operand(R"(^[-+.0-9/<\[])");
    const QStringList placement = {"cm", "m", "l", "c", "v", "y", "re"};
    std::vector<QString> operations;
    QStringList operands;
    for (const QRegularExpressionMatch& match : token.globalMatch(QString::fromLatin1(page_content(pdf)))) {
        const QString word = match.captured();
        if (operand.match(word).hasMatch()) {
            operands << word;
            continue;
        }
        operations.push_back(placement.contains(word) ? word : (operands << word).join(' '));
        operands.clear();
    }
    return operations;
}

int page_count(const QString& pdf)
{
    const QRegularExpressionMatch pages =
        QRegularExpression(R"(Pages:\s+(\d+)\n)").match(tool_output("pdfinfo", {pdf}));
    return pages.hasMatch() ? pages.captured(1).toInt() : 0;
}

TEST_F(PageTest, IsOnA4PagesWithItsTextsAsText)
{
    OpenWindow plot{worked_example()};
    const Outcome<> written = write_whole_file(path("solution.pdf"), plot_solution_pdf(*plot.w));
    ASSERT_TRUE(written.ok()) << written.reason().toStdString();

    const int pages = page_count(path("solution.pdf"));
    EXPECT_EQ(pages, 2);
    const QString info = tool_output("pdfinfo", {"-f", "1", "-l", QString::number(pages), path("solution.pdf")});
    EXPECT_EQ(info.count(QRegularExpression(R"(Page +\d+ size:\s+595(\.\d+)? x 84[12](\.\d+)? pts \(A4\))")), pages)
        << info.toStdString();

    const QString text = pdf_text(path("solution.pdf"));
    for (const char* part : {"Orvik - soluzione", "Equazione", "Discriminante", "Vertice", "Fuoco", "Asse di simmetria",
                             "Direttrice", "angolare della tangente", "tangenti condotte da P2(0; −4)", "V(1; −4)",
                             "F(1; −3.75)", "= 16", "y = 4x − 12", "y = −4", "esterno alla parabola", "pagina 1 di 2",
                             "pagina 2 di 2", "asse", "Tp1(2)", "P1"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(part))) << part;
    // The figure made for paper: no sliders' values, no radio buttons' words.
    for (const char* control : {"blue", "yellow", "Dark", "-4.00\n"})
        EXPECT_FALSE(text.contains(QRegularExpression(control))) << control;
}

// The printer's pages are the PDF's: the same words at the same places on paper, whatever the
// device's resolution.
TEST_F(PageTest, APrintersPagesAreThePdfsWhateverItsResolution)
{
    OpenWindow plot{worked_example()};
    const std::unique_ptr<Figure> figure = paper_figure(plot.w->parabola());
    const std::vector<SolutionStep> steps = plot_solution(*plot.w);
    ASSERT_TRUE(write_whole_file(path("page.pdf"), solution_pdf(*figure, steps)).ok());
    {
        QPdfWriter printer(path("printed.pdf"));
        printer.setResolution(300);
        printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(12, 12, 12, 12),
                                          QPageLayout::Millimeter));
        ASSERT_TRUE(draw_solution_pages(printer, *figure, steps));
    }
    const std::vector<PdfWord> page = sheet_words(pdf_words(path("page.pdf")));
    const std::vector<PdfWord> printed = sheet_words(pdf_words(path("printed.pdf")));
    ASSERT_EQ(page.size(), printed.size());
    ASSERT_GT(page.size(), 300u);
    // Each word of the one at its place in the other, in whatever order pdftotext reads them.
    for (const PdfWord& word : page) {
        const bool found = std::any_of(printed.begin(), printed.end(), [&](const PdfWord& other) {
            return other.text == word.text && other.page == word.page && std::abs(other.left - word.left) < 0.3 &&
                   std::abs(other.bottom - word.bottom) < 0.3;
        });
        EXPECT_TRUE(found) << word.text.toStdString() << " at " << word.left << ", " << word.bottom;
    }
}

TEST_F(PageTest, IsDrawnInVectorsWithNoPictureInside)
{
    OpenWindow plot{worked_example()};
    ASSERT_TRUE(write_whole_file(path("solution.pdf"), solution_pdf(*plot.w->figure(), plot_solution(*plot.w))).ok());
    const QStringList rows = tool_output("pdfimages", {"-list", path("solution.pdf")}).split('\n', Qt::SkipEmptyParts);
    EXPECT_EQ(rows.size(), 2) << "only the two header lines of the list: " << rows.join('\n').toStdString();
}

// The figure on the page is drawn operation for operation as in the PDF of the same figure alone: the
// same pens (widths, dash patterns), colours, fills and texts; only its place and size differ. Drawn
// with lines of no width left one device dot thin, the page once showed the dotted grid as solid
// hairlines.
TEST_F(PageTest, DrawsTheFigureAsThePdfOfTheFigureAloneDoes)
{
    OpenWindow plot{worked_example()};
    const std::unique_ptr<Figure> paper = paper_figure(plot.w->parabola());
    Figure& figure = *paper;
    std::vector<QString> alone = drawing_operations(figure_pdf(figure).value());
    const std::vector<QString> page = drawing_operations(solution_pdf(figure, plot_solution(*plot.w)).value());
    // The figure's own page ends restoring the states it saved, where the solution page goes on.
    while (!alone.empty() && alone.back() == "Q")
        alone.pop_back();
    ASSERT_FALSE(alone.empty());
    ASSERT_LT(alone.size(), page.size()) << "the sheet is drawn below the figure";
    // The dotted grid is among what is compared.
    EXPECT_TRUE(std::any_of(alone.begin(), alone.end(),
                            [](const QString& op) { return op.endsWith(" d") && !op.startsWith("[] "); }));

    const auto first_difference = std::mismatch(alone.begin(), alone.end(), page.begin()).first;
    const auto same = static_cast<std::size_t>(first_difference - alone.begin());
    EXPECT_EQ(same, alone.size()) << "operation " << same << ": alone " << alone[same].toStdString()
                                  << ", on the page " << page[same].toStdString();
}

TEST_F(PageTest, ACrowdedSheetGoesOnToMorePagesEachNamedInItsRunningLine)
{
    OpenWindow plot{Values{.a = 1234567, .b = 0.00001, .c = -1000000, .Xo1 = -123.456, .Xo2 = 0.001, .Xp1 = 1000,
                           .Yp1 = -5e6, .Xp2 = 0, .Yp2 = 1}};
    ASSERT_NE(plot.w, nullptr);
    ASSERT_TRUE(write_whole_file(path("crowded.pdf"), solution_pdf(*plot.w->figure(), plot_solution(*plot.w))).ok());
    const int pages = page_count(path("crowded.pdf"));
    EXPECT_GE(pages, 2);
    const QStringList text = pdf_text(path("crowded.pdf")).split('\f');
    for (int page = 1; page <= pages; ++page)
        EXPECT_TRUE(text[page - 1].contains(QString("pagina %1 di %2").arg(page).arg(pages))) << page;
    // The end of the sheet is there: the last words of its last step.
    EXPECT_TRUE(text.join("").contains("tangenti condotte da P2(0; 1)"));
    EXPECT_TRUE(text.join("").contains(QString::fromUtf8("interno alla parabola, e nessuna retta per P2")));
}

TEST_F(PageTest, AFailedWriteNamesTheReasonAndLeavesNothing)
{
    OpenWindow plot{worked_example()};
    QDir(out.path()).mkdir("taken");
    const QString targets[] = {path("missing/solution.pdf"), path("taken")};
    for (const QString& target : targets) {
        const Outcome<> pdf = write_whole_file(target, solution_pdf(*plot.w->figure(), plot_solution(*plot.w)));
        EXPECT_FALSE(pdf.ok()) << target.toStdString();
        EXPECT_FALSE(pdf.reason().isEmpty());
        const Outcome<> html = write_whole_file(target, QByteArray::fromStdString(solution_html(plot_solution(*plot.w))));
        EXPECT_FALSE(html.ok()) << target.toStdString();
        EXPECT_FALSE(html.reason().isEmpty());
    }
    EXPECT_EQ(files(), QStringList{"taken"});
    EXPECT_TRUE(QDir(path("taken")).isEmpty());
}

TEST_F(PageTest, AnExistingFileIsReplacedByTheCompleteOne)
{
    OpenWindow plot{worked_example()};
    for (const char* name : {"old.pdf", "old.html"}) {
        QFile old(path(name));
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("an older file");
    }
    ASSERT_TRUE(write_whole_file(path("old.pdf"), solution_pdf(*plot.w->figure(), plot_solution(*plot.w))).ok());
    ASSERT_TRUE(write_whole_file(path("old.html"), QByteArray::fromStdString(solution_html(plot_solution(*plot.w)))).ok());
    QFile pdf(path("old.pdf"));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.readAll().startsWith("%PDF-"));
    EXPECT_EQ(files(), (QStringList{"old.html", "old.pdf"}));
}

TEST_F(PageTest, TheHtmlFileIsTheSheetAsAWebPage)
{
    OpenWindow plot{Values{.a = 1, .Xp1 = 0, .Yp1 = 1}};
    const auto steps = plot_solution(*plot.w);
    // The output the command line's --solution writes for an .html name.
    const Output* sheet = output_of(path("solution.html"), true);
    ASSERT_NE(sheet, nullptr);
    ASSERT_TRUE(write_whole_file(path("solution.html"), sheet->make(*plot.w)).ok());
    QFile file(path("solution.html"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll().toStdString(), solution_web_page(steps));
}

// --- numbers and worked lines kept whole -------------------------------------------------------

// A sheet of `steps` steps of `lines` worked lines (every third a line of words `length` words
// long, so that it takes a few lines). Each part begins and ends with its line's
// tag ("riga7"), and each heading ends with its first line's.
std::vector<SolutionStep> tagged_sheet(int steps, int lines, int length)
{
    QStringList filler;
    for (int i = 0; i < length; ++i)
        filler << QStringLiteral("parola");
    std::vector<SolutionStep> sheet;
    int tag = 0;
    for (int s = 0; s < steps; ++s) {
        SolutionStep step{"Passo riga" + std::to_string(tag), {}};
        for (int l = 0; l < lines; ++l, ++tag) {
            const std::string tagged = "riga" + std::to_string(tag);
            SolutionLine line;
            if (l % 3 == 2) {
                line.words = words(tagged + " " + filler.join(' ').toStdString() + " " + tagged);
            } else {
                // A formula is set whole, so each part holds only what a line can.
                line.formula = line.substitution = line.result = words(tagged + " = " + tagged);
            }
            step.lines.push_back(line);
        }
        sheet.push_back(step);
    }
    return sheet;
}

TEST_F(PageTest, AWorkedLineOrAHeadingWithItsFirstLineNeverSpansTheTwoColumns)
{
    OpenWindow plot{worked_example()};
    const struct {
        int steps, lines, length;
    } sheets[] = {{6, 3, 10}, {7, 4, 14}, {9, 2, 20}, {5, 5, 8}, {12, 3, 6}, {4, 8, 12}};
    for (const auto& s : sheets) {
        SCOPED_TRACE(QString("%1 steps of %2 lines").arg(s.steps).arg(s.lines).toStdString());
        const QString pdf = path(QString("columns%1-%2.pdf").arg(s.steps).arg(s.lines));
        ASSERT_TRUE(write_whole_file(pdf, solution_pdf(*plot.w->figure(), tagged_sheet(s.steps, s.lines, s.length))).ok());
        const double middle = 595.0 / 2;
        std::map<QString, std::set<std::pair<int, bool>>> columns;   // of each tag: its page, and whether in the second column
        std::map<QString, int> found;
        for (const PdfWord& word : sheet_words(pdf_words(pdf))) {
            if (!word.text.startsWith("riga"))
                continue;
            columns[word.text].insert({word.page, word.left > middle});
            ++found[word.text];
        }
        ASSERT_EQ(int(columns.size()), s.steps * s.lines);
        std::set<bool> used;
        for (const auto& [tag, in_second] : columns) {
            EXPECT_EQ(in_second.size(), 1u) << tag.toStdString() << " in two columns";
            for (const auto& [page, second] : in_second)
                used.insert(second);
            // Twice in each part of the line, and once more in its step's heading if it is the first.
            const int line = tag.mid(4).toInt() % s.lines;
            EXPECT_EQ(found[tag], (line % 3 == 2 ? 2 : 6) + (line == 0 ? 1 : 0)) << tag.toStdString();
        }
        EXPECT_EQ(used.size(), 2u) << "the sheet takes both columns";
    }
}

// A typed value of thousands of digits: "-2.7182…".
std::string long_value(const char* lead, int digits)
{
    std::string text = lead;
    for (int i = 0; i < digits; ++i)
        text += static_cast<char>('0' + (i * 7 + 3) % 10);
    return text;
}

TEST_F(PageTest, ARowNoLineHoldsStaysOutOfTheOtherColumnAndOnThePage)
{
    CoefficientSet values;
    values.typed.a = long_value("1.", 3000);
    values.typed.b = long_value("-2.", 3000);
    values.typed.c = "-3";
    values.a = 1;
    values.b = -2;
    values.c = -3;
    OpenWindow plot{values};
    ASSERT_NE(plot.w, nullptr);
    ASSERT_TRUE(write_whole_file(path("long.pdf"), plot_solution_pdf(*plot.w)).ok());
    // Pages at 36 dots per inch: the gap between the columns is 6 pixels wide, 12 points.
    tool_output("pdftoppm", {"-r", "36", "-png", path("long.pdf"), path("page")});
    const QStringList pages = QDir(out.path()).entryList({"page*.png"}, QDir::Files, QDir::Name);
    ASSERT_FALSE(pages.isEmpty());
    for (const QString& name : pages) {
        SCOPED_TRACE(name.toStdString());
        const QImage page(path(name));
        ASSERT_FALSE(page.isNull());
        // The middle of the gap, from below the figure to above the running line.
        const double dots = 36.0 / 72;
        const double margin = 12 / 25.4 * 72, middle = page.width() / 2.0;
        const int top = name.contains("-1") ? page.height() / 2 : static_cast<int>(margin * dots);
        const int bottom = page.height() - static_cast<int>(3 * margin * dots);
        const auto inked = [&](int x, int from, int to) {
            int count = 0;
            for (int y = from; y < to; ++y)
                count += qGray(page.pixel(x, y)) < 200;
            return count;
        };
        EXPECT_EQ(inked(static_cast<int>(middle), top, bottom), 0) << "between the columns";
        // The margins, the running line's height included.
        for (const int x : {static_cast<int>(margin * dots / 2), page.width() - static_cast<int>(margin * dots / 2)})
            EXPECT_EQ(inked(x, 0, page.height()), 0) << "margin at " << x;
    }
}

} // namespace
} // namespace orvik
