#include "sheet/sheet_reading.h"

#include <QRegularExpression>
#include <QString>

#include "sheet/solution_html.h"

namespace orvik {

namespace {

// One number ("12", "0.75"), the root of one ("√13") or one letter ("a", "Δ"): a part that "/"
// cannot be misread to split.
bool stands_alone(const std::string& part)
{
    static const QRegularExpression single(QStringLiteral(R"(^(?:√?\d+(?:\.\d+)?|\p{L})$)"));
    return single.match(QString::fromStdString(part)).hasMatch();
}

std::string fraction_part(const Formula& part)
{
    const std::string text = linear_text(part);
    return stands_alone(text) ? text : "(" + text + ")";
}

// Whether the piece multiplies what stands just before it, written without a sign: "x", "x²",
// "(x − 1)", "√3", another fraction.
bool is_factor(const MathPiece& piece)
{
    if (piece.kind != MathPiece::Kind::text)
        return true;
    const QString text = QString::fromStdString(piece.text);
    return !text.isEmpty() && (text.front().isLetterOrNumber() || text.front() == u'(' || text.front() == u'√');
}

// "(−b)/(2a)"; in parentheses as a whole before a factor, "((1 + √5)/2)x", never "(1 + √5)/2x".
std::string fraction_text(const MathPiece& fraction, bool before_factor)
{
    const std::string text = fraction_part(fraction.over) + "/" + fraction_part(fraction.under);
    return before_factor ? "(" + text + ")" : text;
}

std::string line_reading(const SolutionLine& line)
{
    if (!line.words.empty())
        return linear_text(line.words);
    std::string text = linear_text(line.formula);
    for (const Formula* part : {&line.substitution, &line.result}) {
        if (part->empty())
            continue;
        if (!text.empty())
            text += " ";
        text += linear_text(*part);
    }
    return text;
}

} // namespace

std::string linear_text(const Formula& formula)
{
    // Everything but fractions is already on one line in the formula's plain text.
    std::string text;
    auto run = formula.begin();
    for (auto piece = formula.begin(); piece != formula.end(); ++piece) {
        if (piece->kind != MathPiece::Kind::fraction)
            continue;
        const bool before_factor = piece + 1 != formula.end() && is_factor(piece[1]);
        text += plain_text(Formula(run, piece)) + fraction_text(*piece, before_factor);
        run = piece + 1;
    }
    return text + plain_text(Formula(run, formula.end()));
}

std::string sheet_reading(const std::vector<SolutionStep>& steps)
{
    std::string text = sheet_title;
    int number = 0;
    for (const SolutionStep& step : steps) {
        text += "\n" + step_heading(++number, step);
        for (const SolutionLine& line : step.lines)
            text += "\n" + line_reading(line);
    }
    return text;
}

} // namespace orvik
