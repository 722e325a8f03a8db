#include "sheet/sheet_rows.h"

#include <algorithm>

#include "sheet/formula_box.h"
#include "sheet/line_breaker.h"
#include "sheet/sheet_fonts.h"
#include "sheet/solution_html.h"

namespace orvik {

namespace {

const QColor ink = Qt::black;
const QColor heading_ink(0, 68, 0);
const QColor result_ink(0, 68, 0);

constexpr double step_indent = 8;     // of a step's lines, under its heading
constexpr double row_space = 3;       // above a line of a step
constexpr double heading_space = 9;   // above a heading
constexpr double leading_share = 0.2; // of the body size, between the lines of one row
constexpr double hanging_share = 1.5; // of the body size: the indent after a long first link

SheetRow new_row(const TypeFace& face, double indent, double space_above)
{
    SheetRow row;
    row.indent = indent;
    row.space_above = space_above;
    row.leading = leading_share * face.points();
    row.least_ascent = face.ascent();
    row.least_descent = face.descent();
    return row;
}

// The title or a heading, its lines broken between words.
SheetRow text_row(const TypeFace& face, const std::string& text, double space_above, const SheetFonts& fonts,
                  double width)
{
    SheetRow row = new_row(face, 0, space_above);
    row.lines = break_lines(word_units(upright(text), fonts, &face), width, 0);
    for (Box& line : row.lines)
        line.colour(heading_ink);
    row.keep_with_next = true;
    return row;
}

SheetRow words_row(const Formula& words, const SheetFonts& fonts, double width)
{
    SheetRow row = new_row(fonts.text, step_indent, row_space);
    row.lines = break_lines(word_units(words, fonts), width - step_indent, 0);
    return row;
}

// A derivation goes on under the relation sign that ends its first unit, unless that stands so far
// right that too little room would be left.
double continuation_indent(const std::vector<Unit>& units, const SheetFonts& fonts, double width)
{
    if (units.size() < 2)
        return 0;
    const double under_first = units[0].box.width + units[1].space;
    return under_first <= width / 3 ? under_first : hanging_share * fonts.text.points();
}

SheetRow worked_row(const SolutionLine& line, const SheetFonts& fonts, double width)
{
    SheetRow row = new_row(fonts.text, step_indent, row_space);
    const std::vector<Unit> units =
        derivation_units({&line.formula, &line.substitution, &line.result}, {ink, ink, result_ink}, fonts);
    const double room = width - step_indent;
    row.lines = break_lines(units, room, continuation_indent(units, fonts, room));
    return row;
}

// The equation the sheet is about, "y = x² − 2x − 3": the first result the title labels "y".
Formula equation_of(const std::vector<SolutionStep>& steps)
{
    for (const SolutionStep& step : steps)
        for (const SolutionLine& line : step.lines)
            if (line.title_label == "y" && !line.result.empty())
                return joined({math("y "), line.result});
    return {};
}

} // namespace

double SheetRow::line_ascent(const Box& line) const
{
    return std::max(line.ascent, least_ascent);
}

double SheetRow::line_descent(const Box& line) const
{
    return std::max(line.descent, least_descent);
}

double SheetRow::height() const
{
    double height = 0;
    for (const Box& line : lines)
        height += line_ascent(line) + line_descent(line);
    return height + leading * static_cast<double>(std::max<std::size_t>(lines.size(), 1) - 1);
}

double SheetRow::width() const
{
    double widest = 0;
    for (const Box& line : lines)
        widest = std::max(widest, line.width);
    return indent + widest;
}

std::vector<SheetRow> sheet_rows(const std::vector<SolutionStep>& steps, const SheetFonts& fonts, double width)
{
    std::vector<SheetRow> rows{text_row(fonts.title, sheet_title, 0, fonts, width)};
    int number = 0;
    for (const SolutionStep& step : steps) {
        rows.push_back(text_row(fonts.heading, step_heading(++number, step), heading_space, fonts, width));
        for (const SolutionLine& line : step.lines)
            rows.push_back(line.words.empty() ? worked_row(line, fonts, width) : words_row(line.words, fonts, width));
    }
    // A heading with no line after it keeps with nothing.
    rows.back().keep_with_next = false;
    return rows;
}

Box running_line(const std::vector<SolutionStep>& steps, const SheetFonts& fonts, int page, int pages)
{
    Box line = text_box(fonts.running, QString::fromUtf8(sheet_title) + QString::fromUtf8(" · "));
    line.append(formula_box(equation_of(steps), fonts));
    line.append(text_box(fonts.running, QString::fromUtf8(" · pagina %1 di %2").arg(page).arg(pages)));
    line.colour(QColor(60, 60, 60));
    return line;
}

void paint_row(QPainter& painter, const SheetRow& row, QPointF top_left)
{
    double y = top_left.y();
    for (const Box& line : row.lines) {
        y += row.line_ascent(line);
        paint_box(painter, line, QPointF(top_left.x() + row.indent, y));
        y += row.line_descent(line) + row.leading;
    }
}

} // namespace orvik
