// The worked solution's HTML: a well-formed, self-contained page that Qt's rich-text engine sets with
// real exponents, stacked fractions and italic variables.
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

#include "analysis/derivative.h"
#include "plot_window_probe.h"
#include "support/values.h"
#include "sheet/solution_html.h"

namespace orvik {
namespace {

using testing_values::Values;
using testing_values::worked_example;

std::vector<SolutionStep> steps_for(const CoefficientSet& k)
{
    const auto analysis = analyse(k);
    const FormulaTexts texts = make_texts(analysis->coef, *analysis);
    return solution_steps(*analysis, texts, Orvik_der::deriv(expression_text(texts)));
}

QString html_for(const CoefficientSet& k)
{
    return QString::fromStdString(solution_html(steps_for(k)));
}

// What an XML reader finds in the page.
struct ReadPage {
    QString error;
    QString root, root_namespace, title, text, style;
    QStringList elements, attributes, headings;
    bool utf8_declared = false;
};

ReadPage read_as_xml(const QString& html)
{
    ReadPage page;
    QXmlStreamReader xml(html);
    QStringList open;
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
            if (xml.attributes().value("class") == QLatin1String("heading"))
                page.headings << "";
            open << name;
        } else if (xml.isEndElement()) {
            open.removeLast();
        } else if (xml.isCharacters()) {
            const QString t = xml.text().toString();
            if (open.endsWith("title"))
                page.title += t;
            else if (open.endsWith("style"))
                page.style += t;
            else
                page.text += t;
            if (!page.headings.isEmpty() && open.endsWith("p") && page.elements.last() == "p")
                page.headings.last() += t;
        }
    }
    if (xml.hasError())
        page.error = xml.errorString() + " at line " + QString::number(xml.lineNumber());
    return page;
}

TEST(SolutionHtml, IsWellFormedXhtmlDeclaredAsUtf8)
{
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
        const QString name = attribute.section('=', 0, 0);
        EXPECT_FALSE(name == "src" || name == "href" || name == "srcset" || name == "data") << attribute.toStdString();
    }
    EXPECT_TRUE(page.elements.contains("style"));   // its look comes along, inline
    EXPECT_FALSE(page.style.contains("url(")) << page.style.toStdString();
    EXPECT_FALSE(page.style.contains("@import"));
}

TEST(SolutionHtml, HoldsEveryStepAndResultInOrder)
{
    const ReadPage page = read_as_xml(html_for(worked_example()));
    EXPECT_EQ(page.headings, (QStringList{"1. Equazione", "2. Discriminante", "3. Vertice", "4. Fuoco",
                                          "5. Asse di simmetria", "6. Direttrice", "7. Derivata",
                                          "8. To1: tangente nel punto di ascissa Xo1 = 3",
                                          "9. To2: tangente nel punto di ascissa Xo2 = -1",
                                          "10. Tp1(1), Tp1(2): tangenti per P1(1;-5)",
                                          "11. Tp2(1), Tp2(2): tangenti per P2(0;-4)"}));
    for (const char* result : {"= 16.00", "V(1.00;-4.00)", "F(1.00;-3.75)", "= 1.00", "= -4.25", "= 2x - 2",
                               "= 4.00x-12.00", "= -4.00x-4.00", "= -2.00x-3.00", "= 2.00x-7.00", "= 0.00x-4.00"})
        EXPECT_TRUE(page.text.contains(QString::fromUtf8(result))) << result;
}

TEST(SolutionHtml, WordsWithMarkupSignsAreEscaped)
{
    // A point inside the parabola: "R < 0" in words.
    const QString html = html_for(Values{.a = 1, .Xp1 = 0, .Yp1 = 1});
    const ReadPage page = read_as_xml(html);
    EXPECT_TRUE(page.error.isEmpty()) << page.error.toStdString();
    EXPECT_TRUE(page.text.contains("R < 0: P1 è interno alla parabola")) << page.text.toStdString();
    EXPECT_TRUE(html.contains("&lt; 0"));
}

// --- as Qt's rich-text engine sets it -----------------------------------------------------------

struct Fragments {
    QStringList raised, italic;
};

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
    std::function<void(QTextFrame*)> visit = [&](QTextFrame* frame) {
        for (QTextFrame* child : frame->childFrames()) {
            if (auto* table = qobject_cast<QTextTable*>(child)) {
                const auto rule = table->cellAt(0, 0).format().toTableCellFormat().bottomBorder();
                if (table->rows() == 2 && table->columns() == 1 && rule > 0)
                    ++count;
            }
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
    EXPECT_TRUE(f.raised.contains("2"));
    EXPECT_TRUE(f.italic.contains("b"));
    EXPECT_TRUE(f.italic.contains("ac"));
    // V, F, axis and directrix: formula and values put in, two fractions each for V and F.
    EXPECT_EQ(stacked_fractions(document), 4 + 4 + 2 + 2);
    const QString text = document.toPlainText();
    EXPECT_TRUE(text.contains("V(1.00;-4.00)"));
    EXPECT_FALSE(text.contains("<")) << "no markup shows as text";
}

TEST(SolutionHtml, FitsTheWidthOfTheSolutionWindowWithoutSpillingOver)
{
    QTextDocument document;
    document.setHtml(html_for(Values{.a = 1234567, .b = 0.00001, .c = -1000000, .Xo1 = -123.456, .Xo2 = 0.001,
                                     .Xp1 = 1000, .Yp1 = -5e6, .Xp2 = -3, .Yp2 = 7}));
    document.setTextWidth(540);
    EXPECT_LE(document.idealWidth(), 540);
    EXPECT_LE(document.size().width(), 540);
}

} // namespace
} // namespace orvik
