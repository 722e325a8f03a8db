// The typesetter's units and lines: which spaces a line may end at, where a derivation continues,
// and how fractions, roots and systems are stacked.
#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <QString>
#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

#include "solution/written_formula.h"
#include "sheet/formula_box.h"
#include "sheet/line_breaker.h"
#include "sheet/math_box.h"
#include "sheet/sheet_fonts.h"

namespace orvik {
namespace {

QString box_text(const Box& box)
{
    QString text;
    for (const BoxItem& item : box.items)
        text += item.text;
    return text;
}

// The units' texts, those after a last resort joined to the unit before: what stays together on a
// line wide enough for it.
QStringList unit_texts(const std::vector<Unit>& units)
{
    QStringList texts;
    for (const Unit& unit : units) {
        if (unit.last_resort && !texts.isEmpty())
            texts.back() += " " + box_text(unit.box);
        else
            texts << box_text(unit.box);
    }
    return texts;
}

// The width of the units from `first` to the next ordinary break, as a line sets them.
double stretch(const std::vector<Unit>& units, std::size_t first)
{
    double width = units[first].box.width;
    for (std::size_t i = first + 1; i < units.size() && units[i].last_resort; ++i)
        width += units[i].space + units[i].box.width;
    return width;
}

TEST(WordUnits, ALineEndsOnlyBetweenWordsAndWholeFormulas)
{
    const struct {
        const char* markup;
        QStringList units;
    } cases[] = {
        {"con $a$ = 0 il termine", {"con", "a = 0", "il", "termine"}},
        {"il fuoco F(-1 ; 2.25) è qui", {"il", "fuoco", "F(-1 ; 2.25)", "è", "qui"}},
        {"cioè $y$ = -2$x$ − 3, la retta", {"cioè", "y = -2x − 3,", "la", "retta"}},
        {"Fascio di rette per P1: $y − Yp = m(x − Xp)$", {"Fascio", "di", "rette", "per", "P1:", "y − Yp = m(x − Xp)"}},
        {"Qui $a$ = 1 ≠ 0, e la parabola", {"Qui", "a = 1 ≠ 0,", "e", "la", "parabola"}},
        {"$Δ$ > 0: due punti", {"Δ > 0:", "due", "punti"}},
        {"(la retta $x = x_P$ ne resta fuori)", {"(la", "retta", "x = xP", "ne", "resta", "fuori)"}},
        {"il punto (0 ; $c$) = (0 ; -3) e", {"il", "punto", "(0 ; c) = (0 ; -3)", "e"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.markup);
        const std::vector<Unit> units = word_units(words(c.markup), SheetFonts::standard());
        EXPECT_EQ(unit_texts(units), c.units);
        for (std::size_t i = 1; i < units.size(); ++i)
            EXPECT_TRUE(units[i].may_break && units[i].space > 0);
    }
}

TEST(DerivationUnits, ADerivationBreaksOnlyBeforeARelationOutsideParentheses)
{
    const struct {
        std::vector<Formula> parts;
        QStringList units;
    } cases[] = {
        {{math("y(x) = a·x^2 + b"), math("= 1·3^2 + 2"), math("= 11")}, {"y(x)", "= a·x2 + b", "= 1·32 + 2", "= 11"}},
        {{math("(b − m)^2 − 4a(c + m = Yp) = 0")}, {"(b − m)2 − 4a(c + m = Yp)", "= 0"}},
        {{math("Δ = 0"), math("⇒ m^2 − 4 = 0")}, {"Δ", "= 0", "⇒ m2 − 4 = 0"}},
        {{math("x = {−b|2a}"), math("≈ 0.33")}, {"x", "= −b2a", "≈ 0.33"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(
            unit_texts(derivation_units({&c.parts[0]}, {Qt::black}, SheetFonts::standard())).join('|').toStdString());
        std::vector<const Formula*> parts;
        std::vector<QColor> colours;
        for (const Formula& part : c.parts) {
            parts.push_back(&part);
            colours.push_back(Qt::black);
        }
        const std::vector<Unit> units = derivation_units(parts, colours, SheetFonts::standard());
        EXPECT_EQ(unit_texts(units), c.units);
        for (std::size_t i = 1; i < units.size(); ++i)
            EXPECT_TRUE(units[i].may_break);
    }
}

// A link wider than any line ends lines before its "+" and "−", never inside parentheses; one that
// fits stays whole.
TEST(BreakLines, ALinkTooWideForAnyLineBreaksBeforeAPlusOrMinus)
{
    const Formula part = math("⇒ m^2 − 2(b + 2a·x_P)m + b^2 − 4ac + 4a·y_P = 0");
    const std::vector<Unit> units = derivation_units({&part}, {Qt::black}, SheetFonts::standard());
    const double whole = stretch(units, 0);
    EXPECT_EQ(break_lines(units, whole + 1, 10).size(), 1u);
    const std::vector<Box> lines = break_lines(units, whole / 2, 10);
    ASSERT_GE(lines.size(), 2u);
    for (const Box& line : lines) {
        EXPECT_LE(line.width, whole / 2 + 0.01);
        const QString text = box_text(line);
        EXPECT_EQ(text.count('('), text.count(')')) << text.toStdString();
    }
    EXPECT_TRUE(box_text(lines[1]).startsWith(QString::fromUtf8("−")) || box_text(lines[1]).startsWith("+"));
}

// Too wide for its line, a derivation goes on under its first relation sign, a link a line here.
TEST(BreakLines, AContinuationStandsUnderTheFirstRelation)
{
    const Formula first = math("y(x) = a·x^2 + b·x + c"), second = math("= 1·3^2 + (-2)·3 + (-3)"), third = math("= 0");
    const std::vector<Unit> units =
        derivation_units({&first, &second, &third}, {Qt::black, Qt::black, Qt::black}, SheetFonts::standard());
    const double under = units[0].box.width + units[1].space;
    std::vector<std::size_t> links; // where each link begins
    for (std::size_t i = 0; i < units.size(); ++i)
        if (units[i].may_break && !units[i].last_resort)
            links.push_back(i);
    ASSERT_EQ(links.size(), 3u);
    const double second_line = stretch(units, links[1]) + units[links[2]].space + units[links[2]].box.width;
    const double narrow = under + std::max(stretch(units, links[0]), second_line) + 1;
    const std::vector<Box> lines = break_lines(units, narrow, under);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(box_text(lines[0]), "y(x)= a·x2+ b·x+ c"); // items hold no spaces between units
    EXPECT_EQ(box_text(lines[1]), "= 1·32+ (-2)·3+ (-3)= 0");
    EXPECT_DOUBLE_EQ(lines[1].items.front().at.x(), under);
    // Wide enough, all on one line; narrower than any unit, a unit a line, none cut.
    EXPECT_EQ(break_lines(units, 1000, under).size(), 1u);
    EXPECT_EQ(break_lines(units, 1, under).size(), units.size());
    EXPECT_GT(units.size(), 4u) << "the links' last resorts";
}

TEST(FormulaBox, AFractionStandsOverItsRuleAndTheDenominatorUnder)
{
    const SheetFonts& fonts = SheetFonts::standard();
    const Box fraction = formula_box(math("{1 + 16|4·1}"), fonts);
    std::vector<double> over, under;
    double rule = 0;
    for (const BoxItem& item : fraction.items) {
        if (item.kind == BoxItem::Kind::stroke)
            rule = item.path.boundingRect().center().y();
        else
            (item.text.contains("16") ? over : under).push_back(item.at.y());
    }
    ASSERT_FALSE(over.empty());
    ASSERT_FALSE(under.empty());
    EXPECT_LT(over.front(), rule - fonts.text.descent());
    EXPECT_GT(under.front(), rule + fonts.text.ascent() * 0.5);
    EXPECT_LT(rule, 0) << "the rule stands above the baseline, at the minus sign's height";
    EXPECT_GT(fraction.height(), 2 * (fonts.text.ascent() + fonts.text.descent()) * 0.8);
}

int strokes(const Box& box)
{
    return static_cast<int>(std::count_if(box.items.begin(), box.items.end(),
                                          [](const BoxItem& item) { return item.kind == BoxItem::Kind::stroke; }));
}

// Around fractions parentheses grow to their height; around a subscript or an exponent they stay
// the text's own.
TEST(FormulaBox, ParenthesesGrowToTheFractionsTheyHold)
{
    const SheetFonts& fonts = SheetFonts::standard();
    const Box point = formula_box(math("V({−b|2a}; {−Δ|4a})"), fonts);
    EXPECT_EQ(strokes(point), 4) << "two rules and two tall parentheses";
    EXPECT_FALSE(box_text(point).contains('(')) << box_text(point).toStdString();
    const Box fraction = formula_box(math("{−b|2a}"), fonts);
    for (const BoxItem& item : point.items) {
        if (item.kind == BoxItem::Kind::stroke && item.path.boundingRect().width() < 3) {
            EXPECT_GE(item.path.boundingRect().height(), fraction.height() * 0.9);
        }
    }
    for (const char* markup : {"m(x − x_0)", "(−2)^2", "(b + 2a·x_P)"}) {
        const Box plain = formula_box(math(markup), fonts);
        EXPECT_EQ(strokes(plain), 0) << markup;
        EXPECT_TRUE(box_text(plain).contains('(')) << markup;
    }
}

// A point of fractions too wide for any line goes on after its ";", its parentheses then the text's.
TEST(BreakLines, APointOfFractionsTooWideForAnyLineDividesAfterItsSemicolon)
{
    const Formula point = math("T_1({−245 − √{57286540}|114733}; {2455728651280 − 3√{57286540}|13163660289})");
    const std::vector<Unit> units = derivation_units({&point}, {Qt::black}, SheetFonts::standard());
    ASSERT_EQ(units.size(), 1u);
    EXPECT_EQ(units[0].parts.size(), 2u);
    EXPECT_EQ(break_lines(units, units[0].box.width + 1, 0).size(), 1u);
    const std::vector<Box> lines = break_lines(units, units[0].box.width * 0.7, 0);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_TRUE(box_text(lines[0]).endsWith(';')) << box_text(lines[0]).toStdString();
    EXPECT_TRUE(box_text(lines[1]).endsWith(')')) << box_text(lines[1]).toStdString();
}

TEST(FormulaBox, ARootsBarCoversItsRadicandAndASystemsBraceItsRows)
{
    const SheetFonts& fonts = SheetFonts::standard();
    const Box radicand = formula_box(math("1 + 4m"), fonts);
    const Box root = formula_box(math("√{1 + 4m}"), fonts);
    ASSERT_EQ(root.items.front().kind, BoxItem::Kind::stroke);
    const QRectF sign = root.items.front().path.boundingRect();
    EXPECT_GE(sign.width(), radicand.width);
    EXPECT_LE(sign.top(), -radicand.ascent);
    EXPECT_GT(root.width, radicand.width);

    const Box system = formula_box(orvik::system({math("y = x^2"), math("y = 2x"), math("y = 3")}), fonts);
    const Box row = formula_box(math("y = 2x"), fonts);
    const BoxItem& brace = system.items.back();
    ASSERT_EQ(brace.kind, BoxItem::Kind::stroke);
    EXPECT_GE(brace.path.boundingRect().height(), 3 * row.height());
    // From the first row's top to the last row's foot, no further.
    EXPECT_NEAR(brace.path.boundingRect().top(), -system.ascent, 0.5);
    EXPECT_NEAR(brace.path.boundingRect().bottom(), system.descent, 0.5);
    const double rows =
        formula_box(math("y = x^2"), fonts).height() + row.height() + formula_box(math("y = 3"), fonts).height();
    EXPECT_LE(brace.path.boundingRect().height(), rows + 2 * 0.3 * fonts.text.points() + 0.5);
    EXPECT_NEAR(system.ascent - system.descent, 2 * fonts.axis, fonts.text.points() * 0.3);
}

// A number of thousands of digits, as a typed value can be.
QString digits(int count)
{
    QString text = QStringLiteral("−1.");
    for (int i = 0; i < count; ++i)
        text += QChar(u'0' + (i * 7 + 3) % 10);
    return text;
}

TEST(TypeFace, ALongTextIsAsWideAsItsShapedText)
{
    const SheetFonts& fonts = SheetFonts::standard();
    for (const TypeFace* face : {&fonts.text, &fonts.italic, &fonts.script, &fonts.heading})
        for (const int count : {300, 5'000, 40'000}) {
            const QString text = digits(count);
            const double shaped = QFontMetricsF(face->font()).horizontalAdvance(text) / TypeFace::fine;
            EXPECT_NEAR(face->width(text), shaped, 1e-6 * shaped) << count;
        }
}

// The bytes of a PDF page with the text of `count` digits drawn on it from the page's left.
qint64 page_bytes(int count)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&buffer);
    pdf.setResolution(72);
    QPainter painter(&pdf);
    const Box box = text_box(SheetFonts::standard().text, digits(count));
    EXPECT_GT(box.width, 20 * pdf.width());
    paint_box(painter, box, QPointF(10, 100));
    // A line below the page: nothing of it is drawn.
    paint_box(painter, box, QPointF(10, 100 + 2 * pdf.height()));
    painter.end();
    return buffer.size();
}

TEST(PaintBox, DrawsALongNumberOnlyAsFarAsThePageShowsIt)
{
    const qint64 page = page_bytes(5'000);
    for (const int count : {20'000, 80'000})
        EXPECT_LT(page_bytes(count), page + page / 10) << count;
}

} // namespace
} // namespace orvik
