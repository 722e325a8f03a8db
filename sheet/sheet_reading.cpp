#include "sheet/sheet_reading.h"

#include <QRegularExpression>
#include <QString>

#include "access/speech_text.h"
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

// The words that stand for the pieces, before speech_text says their numbers and signs.
std::string said(const Formula& formula);

// A part of a fraction or a root that needs a pause after it to be heard as one.
std::string said_part(const Formula& part)
{
    const std::string text = said(part);
    return stands_alone(linear_text(part)) ? text : text + ",";
}

std::string said_letters(const std::string& run)
{
    std::string text;
    for (const char c : run) {
        text += ' ';
        text += c;
    }
    return text + " ";
}

std::string said_power(const std::string& exponent)
{
    if (exponent == "2")
        return " al quadrato ";
    if (exponent == "3")
        return " al cubo ";
    return " alla " + exponent + " ";
}

// "x₀" is x zero, "m₂" m due, "x_P" x di P.
std::string said_subscript(const std::string& lowered)
{
    static const char* const digits[] = {"zero",   "uno", "due",   "tre",  "quattro",
                                         "cinque", "sei", "sette", "otto", "nove"};
    if (lowered.size() == 1 && lowered[0] >= '0' && lowered[0] <= '9')
        return std::string(" ") + digits[lowered[0] - '0'] + " ";
    const bool number = lowered.find_first_not_of("0123456789") == std::string::npos;
    return (number ? " " : " di ") + lowered + " ";
}

std::string said_rows(const std::vector<Formula>& rows)
{
    std::string text = " sistema: ";
    for (std::size_t i = 0; i < rows.size(); ++i)
        text += (i ? "; " : "") + said(rows[i]);
    return text + ",";
}

// A table row by row, each value after its column's heading: "x meno 1, y 0; x 0, y meno 3".
std::string said_table(const std::vector<std::vector<Formula>>& cells)
{
    std::string text = " tabella: ";
    for (std::size_t r = 1; r < cells.size(); ++r) {
        text += r > 1 ? "; " : "";
        for (std::size_t c = 0; c < cells[r].size(); ++c)
            text += (c ? ", " : "") + (c < cells[0].size() ? said(cells[0][c]) + " " : "") + said(cells[r][c]);
    }
    return text + ",";
}

std::string said(const Formula& formula)
{
    std::string text;
    for (const MathPiece& piece : formula) {
        switch (piece.kind) {
            case MathPiece::Kind::text: text += piece.text; break;
            case MathPiece::Kind::variable: text += said_letters(piece.text); break;
            case MathPiece::Kind::power: text += said_power(piece.text); break;
            case MathPiece::Kind::fraction:
                text += " " + said_part(piece.over) + " fratto " + said_part(piece.under) + " ";
                break;
            case MathPiece::Kind::subscript: text += said_subscript(piece.text); break;
            case MathPiece::Kind::root: text += " radice di " + said_part(piece.over) + " "; break;
            case MathPiece::Kind::system: text += said_rows(piece.rows); break;
            case MathPiece::Kind::table: text += said_table(piece.cells); break;
        }
    }
    return text;
}

// A pause is not said before another mark or at the end; a parenthesis keeps to what it holds, and a
// point's name to its coordinates ("V(1; meno 4)").
std::string tidied(const std::string& text)
{
    static const QRegularExpression idle(QStringLiteral(R"(,+\s*(?=[,;:.)]|$))"));
    static const QRegularExpression opened(QStringLiteral(R"(\( +)"));
    static const QRegularExpression point(QStringLiteral(R"((^|\s)(\p{Lu}) \()"));
    return QString::fromStdString(text)
        .replace(idle, QString())
        .replace(opened, QStringLiteral("("))
        .replace(point, QStringLiteral("\\1\\2("))
        .toStdString();
}

std::string said_line(const SolutionLine& line)
{
    if (!line.words.empty())
        return said(line.words);
    std::string text;
    for (const Formula* part : {&line.formula, &line.substitution, &line.result})
        text += " " + said(*part);
    return text;
}

std::string spoken(const std::string& text)
{
    return tidied(speech_text(text));
}

// A title's dash is a pause, not a minus.
std::string spoken_title(std::string text)
{
    for (std::size_t at = text.find(" - "); at != std::string::npos; at = text.find(" - ", at))
        text.replace(at, 3, ", ");
    return spoken(text);
}

} // namespace

std::string spoken_formula(const Formula& formula)
{
    return spoken(said(formula));
}

std::vector<SpokenRow> spoken_rows(const std::vector<SolutionStep>& steps)
{
    std::vector<SpokenRow> rows{{spoken_title(sheet_title), 1}};
    int number = 0;
    for (const SolutionStep& step : steps) {
        rows.push_back({spoken_title(step_heading(++number, step)), 2});
        for (const SolutionLine& line : step.lines)
            rows.push_back({spoken(said_line(line)), 0});
    }
    return rows;
}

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
