#include "sheet/block_html.h"

#include <QRegularExpression>
#include <QTextBoundaryFinder>
#include <algorithm>

namespace orvik {

namespace {

constexpr char16_t no_break_space = u'\u00A0';
constexpr char16_t word_joiner = u'\u2060';

// Where a number stands in the block's text.
struct Span {
    qsizetype start, end;

    bool has_inside(qsizetype pos) const { return pos > start && pos < end; }
};

// A number as a reader takes it in: digits with their point and exponent, a root ("2√3", "√12.25"),
// the signs and opening parentheses before them, the closing ones after, and "≈ " in front:
// "(-0.75)", "x-12.00" (its "-12.00"), "1.23e+06", "−(-2)", "≈ 5.46". The digits that end a name
// ("P2", "Xo1") are part of the name.
const QRegularExpression& number_pattern()
{
    static const QString digits = QStringLiteral(R"(\d+(?:\.\d+)?(?:e[-+]?\d+)?)");
    static const QString value = QStringLiteral("(?:") + digits + QStringLiteral("(?:√") + digits +
                                 QStringLiteral(")?|√") + digits + QStringLiteral(")");
    static const QString not_in_name = QStringLiteral(R"((?:(?<![\p{L}\d.])|(?=[-−+±(≈])))");
    static const QString before = QStringLiteral(R"((?:≈ )?(?:[-−+±]?\()*[-−+±]?)");
    static const QRegularExpression pattern(not_in_name + before + value + QStringLiteral(R"(\)*)"));
    return pattern;
}

void add_numbers(std::vector<Span>& spans, const QString& text, qsizetype offset)
{
    auto found = number_pattern().globalMatch(text);
    while (found.hasNext()) {
        const auto match = found.next();
        spans.push_back({offset + match.capturedStart(), offset + match.capturedEnd()});
    }
}

bool inside_any(const std::vector<Span>& spans, qsizetype pos)
{
    return std::any_of(spans.begin(), spans.end(), [pos](const Span& s) { return s.has_inside(pos); });
}

// The places inside numbers where Qt's line breaker, reading the whole block, would allow a break.
std::vector<qsizetype> breaks_inside(const QString& block, const std::vector<Span>& numbers)
{
    std::vector<qsizetype> breaks;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Line, block);
    for (qsizetype pos = finder.toNextBoundary(); pos != -1; pos = finder.toNextBoundary())
        if (inside_any(numbers, pos))
            breaks.push_back(pos);
    return breaks;
}

// The spaces the engine must keep: those inside numbers, and those at the block's edges, which it
// would drop.
void make_spaces_unbreakable(QString& block, const std::vector<Span>& numbers)
{
    if (block.startsWith(u' '))
        block[0] = no_break_space;
    if (block.endsWith(u' '))
        block[block.size() - 1] = no_break_space;
    for (const Span& number : numbers)
        for (qsizetype pos = number.start; pos < number.end; ++pos)
            if (block[pos] == u' ')
                block[pos] = no_break_space;
}

void append_escaped(QString& out, QChar c)
{
    switch (c.unicode()) {
    case u'&': out += u"&amp;"; break;
    case u'<': out += u"&lt;"; break;
    case u'>': out += u"&gt;"; break;
    case u'"': out += u"&quot;"; break;
    // Written as references, so that the page's source shows where they are.
    case no_break_space: out += u"&#160;"; break;
    case word_joiner: out += u"&#8288;"; break;
    default: out += c;
    }
}

} // namespace

void BlockHtml::add_text(const std::string& text)
{
    parts.push_back({QString::fromStdString(text), {}, {}, true});
}

void BlockHtml::add_variable(const std::string& text)
{
    parts.push_back({QString::fromStdString(text), QStringLiteral("<i>"), QStringLiteral("</i>"), false});
}

void BlockHtml::add_power(const std::string& text)
{
    parts.push_back({QString::fromStdString(text), QStringLiteral("<sup>"), QStringLiteral("</sup>"), false});
}

std::string BlockHtml::html() const
{
    // The block's text as the engine will hold it, and the numbers in its upright parts.
    QString block;
    std::vector<Span> numbers;
    for (const Part& part : parts) {
        if (part.upright)
            add_numbers(numbers, part.text, block.size());
        block += part.text;
    }
    make_spaces_unbreakable(block, numbers);
    const std::vector<qsizetype> joins = breaks_inside(block, numbers);

    QString out;
    qsizetype pos = 0;
    auto number = numbers.begin();
    for (const Part& part : parts) {
        out += part.opening;
        for (const qsizetype end = pos + part.text.size(); pos < end; ++pos) {
            if (std::find(joins.begin(), joins.end(), pos) != joins.end())
                append_escaped(out, word_joiner);
            if (number != numbers.end() && number->start == pos)
                out += u"<span class=\"number\">";
            append_escaped(out, block[pos]);
            if (number != numbers.end() && number->end == pos + 1) {
                out += u"</span>";
                ++number;
            }
        }
        out += part.closing;
    }
    return out.toStdString();
}

} // namespace orvik
