// The solution page in PDF (one A4 page, the figure above, the sheet below, texts as text) and the
// solution saved as an HTML file; neither ever leaves a partial file behind.
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QXmlStreamReader>
#include <QtEndian>
#include <algorithm>
#include <map>
#include <set>
#include <gtest/gtest.h>
#include <vector>

#include "figure/figure_files.h"
#include "plot_window_probe.h"
#include "support/values.h"
#include "plot/plot_solution.h"
#include "figure/whole_file.h"
#include "sheet/solution_html.h"
#include "sheet/solution_page.h"
#include "sheet_numbers.h"
#include "support/tool_run.h"
#include "temporary_home.h"

namespace orvik {
namespace {

using testing::OpenWindow;
using testing::pdf_text;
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

TEST_F(PageTest, IsOneA4PageWithItsTextsAsText)
{
    OpenWindow plot{worked_example()};
    const Outcome<> written = write_whole_file(path("solution.pdf"), solution_pdf(*plot.w->figure(), plot_solution(*plot.w)));
    ASSERT_TRUE(written.ok()) << written.reason().toStdString();

    const QString info = tool_output("pdfinfo", {path("solution.pdf")});
    EXPECT_TRUE(info.contains(QRegularExpression(R"(Pages:\s+1\n)"))) << info.toStdString();
    EXPECT_TRUE(info.contains(QRegularExpression(R"(Page size:\s+595(\.\d+)? x 84[12](\.\d+)? pts \(A4\))")))
        << info.toStdString();

    const QString text = pdf_text(path("solution.pdf"));
    for (const char* part : {"Orvik - soluzione", "Equazione", "Discriminante", "Vertice", "Fuoco", "Asse di simmetria",
                             "Direttrice", "Derivata", "tangenti condotte da P2(0;-4)", "V(1 ; -4)", "F(1 ; -3.75)",
                             "= 16", "4.00x-12.00", "0.00x-4.00", "esterno alla parabola"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(part))) << part;
}

TEST_F(PageTest, IsDrawnInVectorsWithNoPictureInside)
{
    OpenWindow plot{worked_example()};
    ASSERT_TRUE(write_whole_file(path("solution.pdf"), solution_pdf(*plot.w->figure(), plot_solution(*plot.w))).ok());
    const QStringList rows = tool_output("pdfimages", {"-list", path("solution.pdf")}).split('\n', Qt::SkipEmptyParts);
    EXPECT_EQ(rows.size(), 2) << "only the two header lines of the list: " << rows.join('\n').toStdString();
}

// The figure on the page is drawn operation for operation as in the PDF of the figure alone: the same
// pens (widths, dash patterns), colours, fills and texts; only its place and size differ. Drawn with
// lines of no width left one device dot thin, the page once showed the dotted grid as solid hairlines.
TEST_F(PageTest, DrawsTheFigureAsThePdfOfTheFigureAloneDoes)
{
    OpenWindow plot{worked_example()};
    Figure& figure = *plot.w->figure();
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

TEST_F(PageTest, ACrowdedSheetIsSetSmallerAndStillFitsOnePage)
{
    OpenWindow plot{Values{.a = 1234567, .b = 0.00001, .c = -1000000, .Xo1 = -123.456, .Xo2 = 0.001, .Xp1 = 1000,
                           .Yp1 = -5e6, .Xp2 = 0, .Yp2 = 1}};
    ASSERT_NE(plot.w, nullptr);
    ASSERT_TRUE(write_whole_file(path("crowded.pdf"), solution_pdf(*plot.w->figure(), plot_solution(*plot.w))).ok());
    EXPECT_TRUE(tool_output("pdfinfo", {path("crowded.pdf")}).contains(QRegularExpression(R"(Pages:\s+1\n)")));
    const QString text = pdf_text(path("crowded.pdf"));
    // The end of the sheet is there: the last words of its last step.
    EXPECT_TRUE(text.contains("tangenti condotte da P2(0;1)"));
    EXPECT_TRUE(text.contains(QString::fromUtf8("interno alla parabola, e nessuna retta per P2"))) << text.toStdString();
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

TEST_F(PageTest, TheHtmlFileIsTheSheetItself)
{
    OpenWindow plot{Values{.a = 1, .Xp1 = 0, .Yp1 = 1}};
    const auto steps = plot_solution(*plot.w);
    ASSERT_TRUE(write_whole_file(path("solution.html"), QByteArray::fromStdString(solution_html(steps))).ok());
    QFile file(path("solution.html"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll().toStdString(), solution_html(steps));
}

// --- numbers and worked lines kept whole -------------------------------------------------------

// A word of a PDF as pdftotext finds it, and where it stands on the page, in points from its top left.
struct PdfWord {
    QString text;
    double left, top, right, bottom;
};

std::vector<PdfWord> pdf_words(const QString& path)
{
    std::vector<PdfWord> words;
    QXmlStreamReader xml(tool_output("pdftotext", {"-bbox", "-enc", "UTF-8", path, "-"}));
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement() || xml.name() != QLatin1String("word"))
            continue;
        const auto at = [&](const char* name) { return xml.attributes().value(name).toDouble(); };
        const double left = at("xMin"), top = at("yMin"), right = at("xMax"), bottom = at("yMax");
        words.push_back({xml.readElementText(), left, top, right, bottom});
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return words;
}

// The words of the sheet, below the figure (which has numbers of its own): from the sheet's title
// down, and from as high again in the second column, whose first line may stand higher.
std::vector<PdfWord> sheet_words(const std::vector<PdfWord>& page)
{
    const auto title = std::find_if(page.begin(), page.end(), [](const PdfWord& w) { return w.text == "soluzione"; });
    if (title == page.end()) {
        ADD_FAILURE() << "no sheet title on the page";
        return {};
    }
    const double top = title->top - (title->bottom - title->top);
    std::vector<PdfWord> words;
    std::copy_if(page.begin(), page.end(), std::back_inserter(words), [top](const PdfWord& w) { return w.top >= top; });
    return words;
}

// The page's text, its words joined again where pdftotext reads apart two that touch on one line
// (where a word joiner divides the text the PDF draws).
QString page_text(const std::vector<PdfWord>& words)
{
    QString text;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const bool touching = i > 0 && std::abs(words[i].bottom - words[i - 1].bottom) < 0.01 &&
                              std::abs(words[i].left - words[i - 1].right) < 0.05;
        text += (touching ? "" : " ") + words[i].text;
    }
    return text;
}

// The sheet's own text, its exponents apart as the PDF's words have them.
QString sheet_text(const std::vector<SolutionStep>& steps)
{
    QTextDocument document;
    document.setHtml(QString::fromStdString(solution_html(steps)));
    QString text;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            const bool raised = f.charFormat().verticalAlignment() == QTextCharFormat::AlignSuperScript;
            text += raised ? " " + f.text() + " " : f.text();
        }
        text += "\n";
    }
    return text;
}

TEST_F(PageTest, NoNumberIsSplitAcrossTwoLinesOrColumns)
{
    int n = 0;
    const auto expect_whole_numbers = [&](Figure& figure, const std::vector<SolutionStep>& steps) {
        const QString pdf = path(QString("numbers%1.pdf").arg(++n));
        ASSERT_TRUE(write_whole_file(pdf, solution_pdf(figure, steps)).ok());
        const QStringList expected = testing::numbers_in(sheet_text(steps));
        EXPECT_GT(expected.size(), 40);
        EXPECT_EQ(testing::numbers_in(page_text(sheet_words(pdf_words(pdf)))), expected);
    };
    for (const Values& values : testing::long_number_values()) {
        OpenWindow plot{values};
        expect_whole_numbers(*plot.w->figure(), plot_solution(*plot.w));
    }
    OpenWindow plot{worked_example()};
    expect_whole_numbers(*plot.w->figure(), testing::exact_forms_sheet());
}

// A sheet of `steps` steps of `lines` worked lines (every third a line of words), each part of a
// line `length` words long, so that it takes a few lines. Each part begins and ends with its line's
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
            const Formula part = words(tagged + " " + filler.join(' ').toStdString() + " " + tagged);
            SolutionLine line;
            if (l % 3 == 2) {
                line.words = part;
            } else {
                line.formula = line.substitution = line.result = part;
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
        std::map<QString, std::set<bool>> columns;   // of each tag: whether in the second column
        std::map<QString, int> found;
        for (const PdfWord& word : sheet_words(pdf_words(pdf))) {
            if (!word.text.startsWith("riga"))
                continue;
            columns[word.text].insert(word.left > middle);
            ++found[word.text];
        }
        ASSERT_EQ(int(columns.size()), s.steps * s.lines);
        std::set<bool> used;
        for (const auto& [tag, in_second] : columns) {
            EXPECT_EQ(in_second.size(), 1u) << tag.toStdString() << " in both columns";
            used.insert(in_second.begin(), in_second.end());
            // Twice in each part of the line, and once more in its step's heading if it is the first.
            const int line = tag.mid(4).toInt() % s.lines;
            EXPECT_EQ(found[tag], (line % 3 == 2 ? 2 : 6) + (line == 0 ? 1 : 0)) << tag.toStdString();
        }
        EXPECT_EQ(used.size(), 2u) << "the sheet takes both columns";
    }
}

} // namespace
} // namespace orvik
