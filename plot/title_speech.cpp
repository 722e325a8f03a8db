/*
 * Swaps the short labels in a title line for Italian words by running a fixed table of patterns
 * over it, leaving other text alone.
 */
#include "plot/title_speech.h"

#include <QRegularExpression>
#include <utility>

namespace orvik {

QString title_speech(const QString& line)
{
    // Each label where an item of the title begins: at the line's start or after ", ".
    static const std::pair<QRegularExpression, QString> labels[] = {
        {QRegularExpression(R"((^|, )Dy = )"), "\\1derivata y\u2032 = "},
        {QRegularExpression(R"((^|, )V\()"), "\\1vertice ("},
        {QRegularExpression(R"((^|, )F\()"), "\\1fuoco ("},
        {QRegularExpression(R"((^|, )dir y = )"), "\\1direttrice y = "},
        {QRegularExpression(R"((^|, )To([12]):)"), "\\1tangente in Xo\\2:"},
        {QRegularExpression(R"((^|, )Tp([12])\(1\):)"), "\\1prima tangente da P\\2:"},
        {QRegularExpression(R"((^|, )Tp([12])\(2\):)"), "\\1seconda tangente da P\\2:"},
    };
    QString said = line;
    // \1 puts back the matched line start or ", ", and \2 the digit: "V(1, 2), Tp1(2):" becomes
    // "vertice (1, 2), seconda tangente da P1:".
    for (const auto& [label, words] : labels)
        said.replace(label, words);
    return said;
}

} // namespace orvik
