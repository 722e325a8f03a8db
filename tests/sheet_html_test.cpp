// The worked solution's HTML: a well-formed, self-contained page that Qt's rich-text engine sets with
// real exponents, stacked fractions and italic variables.
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

#include "plot_window_probe.h"
#include "support/values.h"
#include "support/worked_steps.h"
#include "sheet/solution_html.h"
#include "sheet_numbers.h"

namespace orvik {
namespace {

using testing_values::Values;
using testing_values::worked_example;

// Runs the whole chain from values to page; fromStdString reads the page's bytes as UTF-8, so
// signs such as "−" and "√" compare equal to the literals in the tests.
QString html_for(const CoefficientSet& k)
{
    return QString::fromStdString(solution_html(testing::worked_steps(k)));
}

// What an XML reader finds in the page.
struct ReadPage {
    // Empty when the page is well-formed; otherwise the reader's message and the line it stopped
    // at.
    QString error;
    QString root, root_namespace, title, text, style;
    // Attributes are kept as "name=value", so a test can look at either half. Headings hold one
    // entry for each element of class "heading", with its nested markup flattened to text.
    QStringList elements, attributes, headings;
    bool utf8_declared = false;
};

// Reads the page in one pass, with `open` as the stack of elements around the current token. Text
// goes to the title, the style or the page's text by its innermost element, and also to the last
// heading while one is open.
ReadPage read_as_xml(const QString& html)
{
    ReadPage page;
    QXmlStreamReader xml(html);
    QStringList open;
    qsizetype heading_depth = 0;   // of the heading being read, in `open`
    // atEnd() also turns true at the first error, so a malformed page ends the loop with whatever
    // was read so far. The error is looked at only after the loop.
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const QString name = xml.name().toString();
            if (page.root.isEmpty()) {
                page.root = name;
                page.root_namespace = xml.namespaceUri().toString();
            }
            page.elements << name;
            for (const QXmlStreamAttribute& a : xml.attributes())
                page.attributes << a.name().toString() + "=" + a.value().toString();
            const QString content = xml.attributes().value("content").toString().toLower();
            if (name == "meta" && content.contains("charset=utf-8"))
                page.utf8_declared = true;
            // Pushed before the heading test below, so that heading_depth counts the heading
            // element itself.
            open << name;
            if (xml.attributes().value("class") == QLatin1String("heading")) {
                page.headings << "";
                heading_depth = open.size();
            }
        } else if (xml.isEndElement()) {
            // The reader reports an end element only for a matching open one, so the stack is not
            // empty here. With a heading at depth 3, closing an italic inside it leaves 3 open and
            // the heading goes on; closing the heading leaves 2, and the depth returns to 0.
            open.removeLast();
            if (open.size() < heading_depth)
                heading_depth = 0;
        } else if (xml.isCharacters()) {
            const QString t = xml.text().toString();
            if (open.endsWith("title"))
                page.title += t;
            else if (open.endsWith("style"))
                page.style += t;
            else
                page.text += t;
            // Appended, because inner markup cuts a heading's text into several character tokens.
            if (heading_depth > 0)
                page.headings.last() += t;
        }
    }
    if (xml.hasError())
        page.error = xml.errorString() + " at line " + QString::number(xml.lineNumber());
    return page;
}

TEST(SolutionHtml, IsWellFormedXhtmlDeclaredAsUtf8)
{
    // The worked example, a point P1 inside the parabola, and a sheet with a negative a, very
    // small and very large coefficients and an Xp1 given without its Yp1.
    const CoefficientSet choices[] = {worked_example(), Values{.a = 1, .Xp1 = 0, .Yp1 = 1},
                                      Values{.a = -0.5, .b = 1e-5, .c = -1e6, .Xo1 = 0, .Xp1 = 3}};
    for (const CoefficientSet& k : choices) {
        const ReadPage page = read_as_xml(html_for(k));
        EXPECT_TRUE(page.error.isEmpty()) << page.error.toStdString();
        EXPECT_EQ(page.root, "html");
        EXPECT_EQ(page.root_namespace, "http://www.w3.org/1999/xhtml");
        EXPECT_TRUE(page.utf8_declared);
        EXPECT_EQ(page.title, "Orvik - soluzione");
    }
}

TEST(SolutionHtml, NeedsNothingOutsideItself)
{
    const ReadPage page = read_as_xml(html_for(worked_example()));
    for (const char* fetching : {"script", "link", "img", "iframe", "object", "embed", "base", "source", "svg"})
        EXPECT_FALSE(page.elements.contains(fetching)) << fetching;
    for (const QString& attribute : page.attributes) {
        // Only what precedes the first "=" is the name: "content=text/html; charset=utf-8" gives
        // "content", even though its value holds another "=".
        const QString name = attribute.section('=', 0, 0);
        EXPECT_FALSE(name == "src" || name == "href" || name == "srcset" || name == "data") << attribute.toStdString();
    }
    EXPECT_TRUE(page.elements.contains("style"));   // its look comes along, inline
    EXPECT_FALSE(page.style.contains("url(")) << page.style.toStdString();
    EXPECT_FALSE(page.style.contains("@import"));
}

TEST(SolutionHtml, HoldsEveryStepAndResultInOrder)
{
    // The headings are compared as a whole list, so a missing, extra or swapped step fails. The
    // results are only looked for somewhere in the text. They agree with each other: the slope 2x₀
    // − 2 is 4 at x₀ = 3, and the line through (3; 0) is y = 4x − 12.
    const ReadPage page = read_as_xml(html_for(worked_example()));
    EXPECT_EQ(page.headings, (QStringList{"1. Equazione", "2. Discriminante", "3. Vertice", "4. Fuoco",
                                          "5. Asse di simmetria", "6. Direttrice",
                                          "7. Coefficiente angolare della tangente",
                                          "8. To1: tangente nel punto di ascissa x₀ = 3",
                                          "9. To2: tangente nel punto di ascissa x₀ = −1",
                                          "10. Tp1(1), Tp1(2): tangenti condotte da P1(1; −5)",
                                          "11. Tp2(1), Tp2(2): tangenti condotte da P2(0; −4)"}));
    for (const char* result : {"= 16", "V(1; −4)", "F(1; −3.75)", "= 1", "= −4.25", "= 2x₀ − 2", "y = 4x − 12",
                               "y = −4x − 4", "y = −2x − 3", "y = 2x − 7", "y = −4", "T₁(0; −3)", "A(−1; 0)"})
        EXPECT_TRUE(page.text.contains(QString::fromUtf8(result))) << result;
}

TEST(SolutionHtml, WordsWithMarkupSignsAreEscaped)
{
    // A point inside the parabola: "Δ′/4 < 0" in words.
    const QString html = html_for(Values{.a = 1, .Xp1 = 0, .Yp1 = 1});
    // The reader turns "&lt;" back into "<", so the text holds the words as a person sees them.
    // The escaped form itself can be seen only in the raw page, which the last check reads.
    const ReadPage page = read_as_xml(html);
    EXPECT_TRUE(page.error.isEmpty()) << page.error.toStdString();
    EXPECT_TRUE(page.text.contains("Δ′/4 < 0: P1 è interno alla parabola")) << page.text.toStdString();
    EXPECT_TRUE(html.contains("</span> &lt; "));
}

// --- as Qt's rich-text engine sets it -----------------------------------------------------------

struct Fragments {
    // One entry for each run of characters in a single format, in document order. A run that is
    // both raised and italic is in both lists.
    QStringList raised, italic;
};

// Stepping from block to block goes through the whole document, table cells included, so the text
// of fractions is gathered too.
Fragments fragments_of(const QTextDocument& document)
{
    Fragments out;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            if (f.charFormat().verticalAlignment() == QTextCharFormat::AlignSuperScript)
                out.raised << f.text();
            if (f.charFormat().fontItalic())
                out.italic << f.text();
        }
    }
    return out;
}

// The fractions: two-row, one-column tables whose upper cell has a rule under it.
int stacked_fractions(const QTextDocument& document)
{
    int count = 0;
    // A std::function, since the lambda calls itself by name to go down the tree of frames.
    std::function<void(QTextFrame*)> visit = [&](QTextFrame* frame) {
        for (QTextFrame* child : frame->childFrames()) {
            if (auto* table = qobject_cast<QTextTable*>(child)) {
                // The width of the line under the upper cell. It tells a fraction from a table of
                // the same shape used only for layout.
                const auto rule = table->cellAt(0, 0).format().toTableCellFormat().bottomBorder();
                if (table->rows() == 2 && table->columns() == 1 && rule > 0)
                    ++count;
            }
            // Goes into tables as well, counted or not, so a fraction set inside another table is
            // found.
            visit(child);
        }
    };
    visit(document.rootFrame());
    return count;
}

TEST(SolutionHtml, RichTextRaisesExponentsStacksFractionsAndSetsVariablesInItalics)
{
    QTextDocument document;
    document.setHtml(html_for(worked_example()));
    const Fragments f = fragments_of(document);
    // contains() on a list matches a whole entry: the exponent must be a run of its own, and "ac"
    // must be set as one italic run.
    EXPECT_TRUE(f.raised.contains("2"));
    EXPECT_TRUE(f.italic.contains("b"));
    EXPECT_TRUE(f.italic.contains("ac"));
    // The roots (−b ± √Δ)/2a in letters, with values and simplified, and A and B in letters; V, F
    // (two fractions each), the axis and the directrix in letters, with values and simplified; for
    // each of the two points P, x = (m − b)/2a in words and the two abscissae of tangency in
    // letters and with values.
    EXPECT_EQ(stacked_fractions(document), 3 + 2 + 6 + 6 + 3 + 3 + 2 * (1 + 2 + 2));
    // The check for "<" holds for the worked example, whose points P both have tangents. A sheet
    // with a point inside the parabola rightly shows "Δ′/4 < 0".
    const QString text = document.toPlainText();
    EXPECT_TRUE(text.contains("V(1; −4)"));
    EXPECT_FALSE(text.contains("<")) << "no markup shows as text";
}

TEST(SolutionHtml, FitsTheWidthOfTheSolutionWindowWithoutSpillingOver)
{
    QTextDocument document;
    document.setHtml(html_for(Values{.a = 1234567, .b = 0.00001, .c = -1000000, .Xo1 = -123.456, .Xo2 = 0.001,
                                     .Xp1 = 1000, .Yp1 = -5e6, .Xp2 = -3, .Yp2 = 7}));
    // The width is only a request: content that cannot wrap makes the layout wider. Both measures
    // below are therefore compared with it.
    document.setTextWidth(540);
    EXPECT_LE(document.idealWidth(), 540);
    EXPECT_LE(document.size().width(), 540);
}

// --- numbers kept whole -------------------------------------------------------------------------

std::vector<std::vector<SolutionStep>> long_number_sheets()
{
    std::vector<std::vector<SolutionStep>> sheets{testing::exact_forms_sheet()};
    for (const Values& values : testing::long_number_values())
        sheets.push_back(testing::worked_steps(values));
    return sheets;
}

TEST(SolutionHtml, QtFindsNowhereToBreakALineInsideANumber)
{
    // Asks Qt for each place where a line may end in a block and checks that none is within a
    // number. In "x = -5.619" a break at 4, before the sign, is fine; one at 5, after it, would
    // fail.
    for (const auto& steps : long_number_sheets()) {
        QTextDocument document;
        document.setHtml(QString::fromStdString(solution_html(steps)));
        // Guards against passing on a sheet where hardly any number was recognised.
        EXPECT_GT(testing::numbers_in(document.toPlainText()).size(), 40);
        for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
            const QString text = block.text();
            QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
            // Positions count the word joiners still in the text; ends_inside_a_number removes
            // them from both sides of the break before it compares.
            for (qsizetype at = breaks.toNextBoundary(); at != -1; at = breaks.toNextBoundary())
                EXPECT_FALSE(testing::ends_inside_a_number(text, at))
                    << testing::as_seen(text.left(at)).toStdString() << " | "
                    << testing::as_seen(text.mid(at)).toStdString();
        }
    }
}

// The page's text as a browser reads it, each character with the number span it stands in (0 for
// none). Blocks are set apart by line breaks, so no number runs on into the next; so are exponents,
// which are left out: raised, they never part from what they raise.
struct SpannedText {
    QString text;
    // Runs parallel to `text`: span[i] belongs to text[i]. Characters go in through add(), which
    // keeps the two the same length, and the test indexes one with positions found in the other.
    std::vector<int> span;

    void add(QChar c, int in_span)
    {
        text += c;
        span.push_back(in_span);
    }
};

// Numbers the spans from 1 in page order. Any closing span resets the current one to 0, so this
// counts on number spans having no other span inside them.
SpannedText spanned_text(const QString& html)
{
    SpannedText out;
    QXmlStreamReader xml(html);
    bool in_body = false, raised = false;
    int spans = 0, current = 0;
    while (!xml.atEnd()) {
        xml.readNext();
        const QString name = xml.name().toString();
        if (xml.isStartElement() && name == "span" && xml.attributes().value("class") == QLatin1String("number")) {
            current = ++spans;
        } else if (xml.isEndElement() && name == "span") {
            current = 0;
        } else if ((xml.isStartElement() || xml.isEndElement()) && name != "i") {
            // Italics add no line break, so a number beside an italic variable is read in its real
            // surroundings. They also leave `raised` alone, as number spans do, so an exponent
            // holding either is still skipped in full.
            in_body = in_body || name == "body";
            raised = xml.isStartElement() && name == "sup";
            out.add('\n', 0);
        } else if (xml.isCharacters() && in_body && !raised) {
            // Joiners are dropped before the characters are stored; left in, they would cut a
            // number apart for the pattern.
            for (const QChar c : testing::as_seen(xml.text().toString()))
                out.add(c, current);
        }
    }
    return out;
}

TEST(SolutionHtml, EachNumberStandsWholeInASpanThatDoesNotBreak)
{
    const QString html = html_for(worked_example());
    // The spans keep a number together only through this rule in the page's own style, so it is
    // checked before their placing.
    EXPECT_TRUE(read_as_xml(html).style.contains(QRegularExpression(R"(span\.number\s*\{\s*white-space:\s*nowrap;)")));
    for (const auto& steps : long_number_sheets()) {
        const SpannedText page = spanned_text(QString::fromStdString(solution_html(steps)));
        int numbers = 0;
        auto found = testing::number_pattern().globalMatch(page.text);
        while (found.hasNext()) {
            const auto number = found.next();
            // The span of the number's first character must be a real one and hold the rest as
            // well. For "≈ 5.46" with only the digits in a span, the first character gives 0 and
            // the number fails; two adjoining spans fail too.
            const int span = page.span[number.capturedStart()];
            for (qsizetype i = number.capturedStart(); i < number.capturedEnd(); ++i)
                EXPECT_TRUE(span != 0 && page.span[i] == span) << number.captured().toStdString();
            ++numbers;
        }
        EXPECT_GT(numbers, 40);
    }
}

TEST(SolutionHtml, ExactFormsReadAsWritten)
{
    const ReadPage page = read_as_xml(QString::fromStdString(solution_html(testing::exact_forms_sheet())));
    QString text = testing::as_seen(page.text);
    // No-break spaces become plain ones, so the expected strings can be written with ordinary
    // spaces. Signs are left as they are: "-1.46" keeps its hyphen beside "2 − 2√3".
    text.replace(QChar(0xA0), ' ');
    for (const char* part : {"= 2 ± 2√3 ≈ 5.46 ; 2 − 2√3 ≈ -1.46", "≈ -1.732050807568877 ; 1.23e+06 ; (-5.619)",
                             "Il valore è circa ≈ 123456.789 e x = -0.000123"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(part))) << part;
}

} // namespace
} // namespace orvik
