// The worked solution saved as a web page: one self-contained file, its formulas in MathML, and
// what a reader copies from a browser plain mathematics.
#include <QXmlStreamReader>
#include <gtest/gtest.h>

#include "sheet/solution_mathml.h"
#include "support/values.h"
#include "support/worked_steps.h"

// A namespace of its own: the sheet's tests are built as one unit, and their helpers share names.
namespace orvik::web_page_testing {
namespace {

using testing_values::Values;
using testing_values::worked_example;

std::string page_for(const CoefficientSet& k)
{
    return solution_web_page(testing::worked_steps(k));
}

bool has_class(const QXmlStreamReader& xml, const char* name)
{
    return xml.attributes().value("class").toString().split(' ').contains(QLatin1String(name));
}

// What the page holds, read as XML: the elements met, the MathML alone, and the text a selection
// of the whole page copies: every text but what the style makes unselectable (span.shown, the
// MathML) and what is never shown (the head), each paragraph and heading on a line of its own.
struct ReadPage {
    QString error;
    QStringList elements, math_elements, fetching;
    QString copied, style;
    int formulas = 0;
};

ReadPage read_page(const std::string& html)
{
    ReadPage page;
    QXmlStreamReader xml(QString::fromStdString(html));
    int unselectable = 0, in_head = 0, in_style = 0, in_math = 0;
    while (!xml.atEnd()) {
        xml.readNext();
        const QString name = xml.name().toString();
        if (xml.isStartElement()) {
            page.elements << name;
            if (in_math)
                page.math_elements << name;
            for (const char* attribute : {"src", "href", "srcset", "data"})
                if (xml.attributes().hasAttribute(attribute))
                    page.fetching << name + " " + attribute;
            in_head += name == "head";
            in_style += name == "style";
            in_math += name == "math";
            page.formulas += name == "math";
            unselectable += unselectable > 0 || (name == "span" && has_class(xml, "shown"));
            if (name == "p" || name == "h1" || name == "h2")
                page.copied += '\n';
        } else if (xml.isEndElement()) {
            in_head -= name == "head";
            in_style -= name == "style";
            in_math -= name == "math";
            if (unselectable > 0)
                --unselectable;
        } else if (xml.isCharacters()) {
            if (in_style)
                page.style += xml.text();
            else if (!in_head && !unselectable)
                page.copied += xml.text();
        }
    }
    if (xml.hasError())
        page.error = xml.errorString();
    return page;
}

QStringList copied_lines(const ReadPage& page)
{
    return page.copied.split('\n', Qt::SkipEmptyParts);
}

TEST(SolutionWebPage, IsOneWellFormedPageThatNeedsNothingOutsideIt)
{
    for (const CoefficientSet& k :
         {CoefficientSet(worked_example()), CoefficientSet(Values{.a = 1, .Xp1 = 0, .Yp1 = 1}),
          CoefficientSet(Values{.a = -0.5, .b = 1e-5, .c = -1e6, .Xo1 = 0, .Xp1 = 3})}) {
        const std::string html = page_for(k);
        const ReadPage page = read_page(html);
        EXPECT_TRUE(page.error.isEmpty()) << page.error.toStdString();
        EXPECT_EQ(html.rfind("<!DOCTYPE html>\n<html xmlns=\"http://www.w3.org/1999/xhtml\"", 0), 0u);
        EXPECT_NE(html.find(R"(<meta charset="utf-8" />)"), std::string::npos);
        EXPECT_TRUE(page.fetching.isEmpty()) << page.fetching.join(", ").toStdString();
        for (const char* fetching : {"script", "link", "img", "iframe", "object", "embed", "base", "source"})
            EXPECT_FALSE(page.elements.contains(fetching)) << fetching;
        EXPECT_FALSE(page.style.contains("url(")) << page.style.toStdString();
        EXPECT_GT(page.formulas, 20);
    }
}

TEST(SolutionWebPage, SetsFormulasInMathMLWithItsOwnElements)
{
    const std::string html = page_for(worked_example());
    const ReadPage page = read_page(html);
    for (const char* kind : {"mi", "mn", "mo", "mrow", "mfrac", "msqrt", "msup", "msub", "mtable", "mtr", "mtd"})
        EXPECT_TRUE(page.math_elements.contains(kind)) << kind;
    for (const char* part :
         {// x²
          "<msup><mi>x</mi><mn>2</mn></msup>",
          // (−b ± √Δ)/2a
          R"(<mfrac><mrow><mo>−</mo><mi>b</mi><mo>±</mo><msqrt><mi mathvariant="normal">Δ</mi></msqrt></mrow>)"
          "<mrow><mn>2</mn><mi>a</mi></mrow></mfrac>",
          // x₀, y_P, T₁ and a root over a number
          "<msub><mi>x</mi><mn>0</mn></msub>", "<msub><mi>y</mi><mi>P</mi></msub>", "<msub><mi>T</mi><mn>1</mn></msub>",
          "<msqrt><mn>16</mn></msqrt>",
          // a negative number: the true minus before its digits
          "<mo>(</mo><mo>−</mo><mn>5</mn><mo>)</mo>",
          // the system of the line and the parabola, a brace on the left of one equation a row
          R"(<mo stretchy="true">{</mo><mtable columnalign="left"><mtr><mtd><mrow><mi>y</mi><mo>=</mo>)"
          "<msup><mi>x</mi><mn>2</mn></msup>"})
        EXPECT_NE(html.find(part), std::string::npos) << part;
}

TEST(SolutionWebPage, CopiesAsPlainMathematics)
{
    const ReadPage page = read_page(page_for(worked_example()));
    const QStringList lines = copied_lines(page);
    for (const char* line :
         {"Orvik - soluzione", "1. Equazione", "y = ax² + bx + c = 1·x² + (−2)·x + (−3) = x² − 2x − 3",
          "Δ = b² − 4ac = (−2)² − 4·1·(−3) = 16", "x = (−b ± √Δ)/2a = (−(−2) ± √16)/(2·1) = (2 ± 4)/2 = 1 ± 2",
          "A((−b − √Δ)/2a; 0) = A(−1; 0)", "V(−b/2a; −Δ/4a) = V((−(−2))/(2·1); −16/(4·1)) = V(2/2; −16/4) = V(1; −4)",
          "y − y₀ = m(x − x₀) ⇒ y − 0 = 4(x − 3) ⇒ y = 4x − 12", "{ y = x² − 2x − 3; y + 5 = m(x − 1) }",
          "Il grafico è una parabola solo se a ≠ 0: con a = 0 il termine in x² sparisce e resta una retta. Qui a = 1 "
          "≠ 0, e la parabola volge la concavità verso l'alto.",
          "T₁(x_T1; y(x_T1)) = T₁(0; −3)"})
        EXPECT_TRUE(lines.contains(QString::fromUtf8(line))) << line << "\nin:\n" << page.copied.toStdString();
}

// In what a student copies, and in the MathML a screen reader reads: one minus sign and nothing
// unseen inside a number. The page's title keeps its dash.
TEST(SolutionWebPage, WritesOneMinusSignAndNoInvisibleCharacter)
{
    for (const CoefficientSet& k :
         {CoefficientSet(worked_example()),
          CoefficientSet(Values{.a = -0.02,
          .b = 1.5,
          .c = -3.25,
          .Xo1 = 12.5,
          .Xo2 = -7.75,
          .Xp1 = 3.3,
          .Yp1 = 40.1,
          .Xp2 = -2.2,
          .Yp2 = -5.6}),
          CoefficientSet(
              Values{.a = 1234567, .b = 0.00001, .c = -1000000, .Xo1 = -123.456, .Xp1 = 1000, .Yp1 = -5e6})}) {
        const std::string html = page_for(k);
        const std::string body = html.substr(html.find("<body>"));
        const ReadPage page = read_page(html);
        QString copied = page.copied;
        copied.replace("Orvik - soluzione", "");
        EXPECT_FALSE(copied.contains('-')) << copied.toStdString();
        for (const char16_t invisible : {u'\u200B', u'\u200C', u'\u200D', u'\u2060', u'\u2061', u'\u2062', u'\u2063',
                                         u'\uFEFF', u'\u00AD', u'\u00A0'})
            EXPECT_FALSE(QString::fromStdString(body).contains(QChar(invisible))) << int(invisible);
        EXPECT_EQ(body.find("&#8288;"), std::string::npos);
        EXPECT_EQ(body.find("<mn>-"), std::string::npos);
        EXPECT_EQ(body.find("<mo>-</mo>"), std::string::npos);
    }
}

TEST(SolutionWebPage, HidesThePlainTextFromTheEyeAndTheScreenReaderAndTheMathMLFromTheCopy)
{
    const std::string html = page_for(worked_example());
    const ReadPage page = read_page(html);
    EXPECT_TRUE(page.style.contains(QRegularExpression(R"(span\.shown\s*\{[^}]*user-select:\s*none)")));
    EXPECT_TRUE(page.style.contains(QRegularExpression(R"(span\.copy\s*\{[^}]*position:\s*absolute[^}]*clip)")));
    // Each formula: shown as MathML, then its plain text, unread by screen readers.
    const std::string pair = R"(<span class="shown"><math xmlns="http://www.w3.org/1998/Math/MathML">)";
    std::size_t shown = 0, copies = 0;
    for (std::size_t at = html.find(pair); at != std::string::npos; at = html.find(pair, at + 1))
        ++shown;
    const std::string copy = R"(</math></span><span class="copy" aria-hidden="true">)";
    for (std::size_t at = html.find(copy); at != std::string::npos; at = html.find(copy, at + 1))
        ++copies;
    EXPECT_EQ(shown, static_cast<std::size_t>(page.formulas));
    EXPECT_EQ(copies, shown);
}

} // namespace
} // namespace orvik::web_page_testing
