/*
 * Converts text to rich text in levels: text into lines, lines into plain and math segments, and
 * math segments character by character. A script runs the math scan again on its own argument, so
 * scripts can nest. Only source characters are escaped, at the moment they are written out, so the
 * tags added around them stay intact.
 */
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

QString line_rich_text(const QString& line)
{
    QString out;
    qsizetype i = 0;
    while (i < line.size()) {
        qsizetype open = line.indexOf('$', i);
        qsizetype close = open < 0 ? -1 : line.indexOf('$', open + 1);
        // Without a second "$" the rest of the line is plain: in "a $b" open is 2 and close is -1.
        if (close < 0) {
            out += plain_segment(line.mid(i));
            break;
        }
        out += plain_segment(line.mid(i, open - i));
        out += math_segment(line.mid(open + 1, close - open - 1));
        i = close + 1;
    }
    return out;
}

} // namespace

QString math_rich_text(const QString& text)
{
    QStringList lines;
    // Lines are split first, so a "$" is not paired with one on another line.
    for (const QString& line : text.split('\n'))
        lines << line_rich_text(line);
    return lines.join("<br>");
}

} // namespace orvik
