#include "figure/math_text.h"
#include <QStringList>

namespace orvik {
namespace {

QString escaped(QChar c)
{
    return QString(c).toHtmlEscaped();
}

// Reads one script argument at `i`: a {group} or a single character. Moves `i` past it.
QString script_argument(const QString& math, qsizetype& i)
{
    // A script sign at the very end has an empty argument.
    if (i >= math.size())
        return {};
    if (math[i] != '{')
        return math.mid(i++, 1);
    qsizetype depth = 0;
    qsizetype start = i + 1;
    // The scan starts on the opening brace, so depth is 1 after the first step and returns to 0 at
    // its partner: "{a{b}c}d" gives "a{b}c" and leaves i on "d".
    for (qsizetype j = i; j < math.size(); ++j) {
        if (math[j] == '{')
            ++depth;
        else if (math[j] == '}' && --depth == 0) {
            i = j + 1;
            return math.mid(start, j - start);
        }
    }
    i = math.size();   // an unclosed group runs to the end
    return math.mid(start);
}

QString math_segment(const QString& math)
{
    QString out;
    bool in_letters = false;
    auto close_letters = [&] {
        if (in_letters)
            out += "</i>";
        in_letters = false;
    };
    for (qsizetype i = 0; i < math.size();) {
        QChar c = math[i];
        if (c == ' ') {
            ++i;
            continue;
        }
        if (c.isLetter()) {
            if (!in_letters)
                out += "<i>";
            in_letters = true;
            out += escaped(c);
            ++i;
            continue;
        }
        // Whatever is not a letter or a space ends the italic run, so in "x^2" the italics close
        // before the raised 2 opens. Spaces do not end it.
        close_letters();
        // This must come before the script is read, since script_argument starts at i and moves it
        // on.
        ++i;
        if (c == '^' || c == '_') {
            const char* tag = c == '^' ? "sup" : "sub";
            out += QString("<%1>%2</%1>").arg(tag, math_segment(script_argument(math, i)));
            continue;
        }
        out += escaped(c);
    }
    close_letters();
    return out;
}

QString plain_segment(const QString& plain)
{
    return plain.toHtmlEscaped();
}

// The line's plain and math segments, each turned into the result by its own function.
template <typename Plain, typename Math>
QString by_segments(const QString& line, Plain plain, Math math)
{
    QString out;
    qsizetype i = 0;
    while (i < line.size()) {
        qsizetype open = line.indexOf('$', i);
        qsizetype close = open < 0 ? -1 : line.indexOf('$', open + 1);
        if (close < 0) {
            out += plain(line.mid(i));
            break;
        }
        out += plain(line.mid(i, open - i));
        out += math(line.mid(open + 1, close - open - 1));
        i = close + 1;
    }
    return out;
}

QString line_rich_text(const QString& line)
{
    return by_segments(line, plain_segment, math_segment);
}

// A script in characters of its own where the font has them all, else after "^" or "_" in
// parentheses when longer than one character.
QString script_reading(const QString& script, QChar mark)
{
    static const QString digits = "0123456789+-";
    static const QString raised = QString::fromUtf8("⁰¹²³⁴⁵⁶⁷⁸⁹⁺⁻");
    static const QString lowered = QString::fromUtf8("₀₁₂₃₄₅₆₇₈₉₊₋");
    const QString& shifted = mark == '^' ? raised : lowered;
    QString out;
    for (QChar c : script) {
        const qsizetype at = digits.indexOf(c);
        if (at < 0)
            return QString(mark) + (script.size() > 1 ? "(" + script + ")" : script);
        out += shifted[at];
    }
    return out;
}

QString math_segment_reading(const QString& math)
{
    QString out;
    for (qsizetype i = 0; i < math.size();) {
        QChar c = math[i++];
        if (c == ' ')
            continue;
        if (c == '^' || c == '_')
            out += script_reading(math_segment_reading(script_argument(math, i)), c);
        else
            out += c;
    }
    return out;
}

// After a number, a letter, a closing parenthesis or an exponent a sign joins two terms.
bool ends_term(const QString& text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return false;
    const QChar last = trimmed.back();
    return last.isLetterOrNumber() || last == ')' || last == '.';
}

// Signs and equals set apart as a voice reads them, a minus as a minus; a column (three or more
// spaces apart) becomes an item of a list, other runs of spaces one space.
QString spaced_reading(const QString& text)
{
    static const QChar minus(0x2212);
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == ' ') {
            qsizetype end = i;
            while (end < text.size() && text[end] == ' ')
                ++end;
            if (!out.isEmpty() && end < text.size())
                out += end - i >= 3 ? ", " : " ";
            i = end - 1;
        } else if (c == '=') {
            out = out.trimmed() + " = ";
        } else if ((c == '-' || c == '+') && ends_term(out)) {
            out = out.trimmed() + " " + (c == '-' ? minus : c) + " ";
        } else if (c == ';') {
            out += "; ";
        } else {
            out += c == '-' ? minus : c;
        }
    }
    return out.simplified();
}

} // namespace

QString math_reading(const QString& line)
{
    return spaced_reading(by_segments(line, [](const QString& plain) { return plain; }, math_segment_reading));
}

QString math_rich_text(const QString& text)
{
    QStringList lines;
    // Lines are split first, so a "$" is not paired with one on another line.
    for (const QString& line : text.split('\n'))
        lines << line_rich_text(line);
    return lines.join("<br>");
}

} // namespace orvik
