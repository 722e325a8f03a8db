#include "sheet/solution_html.h"

#include "sheet/block_html.h"

namespace orvik {

namespace {

// The style of the page. Qt's rich-text engine reads the type and class selectors and the
// properties used here; a web browser shows the page the same way. Headings are styled paragraphs:
// the engine keeps its own large sizes for h1..h6 whatever the style says.
const char* const page_style = R"(
body { font-family: 'DejaVu Sans', 'Liberation Sans', sans-serif; font-size: 10pt; color: #000000; background-color: #ffffff; }
p.title { font-size: 13pt; font-weight: bold; color: #004400; margin-top: 0px; margin-bottom: 2px; }
p.heading { font-size: 11pt; font-weight: bold; color: #004400; margin-top: 6px; margin-bottom: 1px; }
table.step { margin-left: 10px; }
td.words { padding-top: 2px; padding-bottom: 1px; }
td.part { padding-right: 8px; }
td.result { color: #004400; font-weight: bold; }
td.over { border-bottom: 1px solid #000000; text-align: center; padding-left: 2px; padding-right: 2px; }
td.under { text-align: center; padding-left: 2px; padding-right: 2px; }
span.number { white-space: nowrap; }
)";

bool has_fraction(const Formula& formula)
{
    for (const MathPiece& piece : formula)
        if (piece.kind == MathPiece::Kind::fraction)
            return true;
    return false;
}

std::string formula_html(const Formula& formula);

// A fraction stacked as a small table: the numerator with a rule under it, the denominator below.
std::string fraction_html(const MathPiece& fraction)
{
    return R"(<table cellspacing="0" cellpadding="0"><tr><td class="over">)" + formula_html(fraction.over) +
           R"(</td></tr><tr><td class="under">)" + formula_html(fraction.under) + "</td></tr></table>";
}

// Pieces other than fractions, set as one block: a whole formula, or the text between fractions.
// Subscripts, roots and systems stand here as their plain text, run together with the upright text
// around them so that a number such as "5√199" is found whole.
std::string block_html(Formula::const_iterator begin, Formula::const_iterator end)
{
    BlockHtml block;
    std::string upright;
    const auto flush = [&] {
        if (!upright.empty())
            block.add_text(upright);
        upright.clear();
    };
    for (auto piece = begin; piece != end; ++piece) {
        switch (piece->kind) {
        case MathPiece::Kind::text: upright += piece->text; break;
        case MathPiece::Kind::variable: flush(); block.add_variable(piece->text); break;
        case MathPiece::Kind::power: flush(); block.add_power(piece->text); break;
        case MathPiece::Kind::fraction: break;
        case MathPiece::Kind::subscript:
        case MathPiece::Kind::root:
        case MathPiece::Kind::system: upright += plain_text(Formula{*piece}); break;
        case MathPiece::Kind::table: upright += plain_text(Formula{*piece}); break;
        }
    }
    flush();
    return block.html();
}

std::string middle_cell(const std::string& content)
{
    return R"(<td valign="middle">)" + content + "</td>";
}

// A formula without fractions flows as text. One with fractions becomes a row of cells, the
// fractions in cells of their own and the text between them centred on their rules; rich text has
// no inline blocks.
std::string formula_html(const Formula& formula)
{
    if (!has_fraction(formula))
        return block_html(formula.begin(), formula.end());
    std::string html = R"(<table cellspacing="0" cellpadding="0"><tr>)";
    auto run = formula.begin();
    for (auto piece = formula.begin(); piece != formula.end(); ++piece) {
        if (piece->kind != MathPiece::Kind::fraction)
            continue;
        if (run != piece)
            html += middle_cell(block_html(run, piece));
        html += middle_cell(fraction_html(*piece));
        run = piece + 1;
    }
    if (run != formula.end())
        html += middle_cell(block_html(run, formula.end()));
    return html + "</tr></table>";
}

std::string cell(const char* css_class, const Formula& formula)
{
    return std::string(R"(<td valign="middle" class=")") + css_class + R"(">)" + formula_html(formula) + "</td>";
}

std::string line_html(const SolutionLine& line)
{
    if (!line.words.empty())
        return R"(<tr><td colspan="3" class="words">)" + formula_html(line.words) + "</td></tr>\n";
    return "<tr>" + cell("part", line.formula) + cell("part", line.substitution) + cell("result", line.result) +
           "</tr>\n";
}

std::string step_html(int number, const SolutionStep& step)
{
    BlockHtml heading;
    heading.add_text(step_heading(number, step));
    std::string html = R"(<p class="heading">)" + heading.html() + "</p>\n";
    html += R"(<table class="step" cellspacing="0" cellpadding="1">)"
            "\n";
    for (const SolutionLine& line : step.lines)
        html += line_html(line);
    return html + "</table>\n";
}

} // namespace

std::string step_heading(int number, const SolutionStep& step)
{
    return std::to_string(number) + ". " + step.heading;
}

std::string solution_html(const std::vector<SolutionStep>& steps)
{
    const std::string title = sheet_title;
    std::string html = "<!DOCTYPE html>\n"
                       R"(<html xmlns="http://www.w3.org/1999/xhtml" lang="it" xml:lang="it">)"
                       "\n<head>\n"
                       R"(<meta http-equiv="Content-Type" content="text/html; charset=utf-8" />)"
                       "\n<title>" +
                       title + "</title>\n" + R"(<style type="text/css">)" + page_style +
                       "</style>\n</head>\n<body>\n" + R"(<p class="title">)" + title + "</p>\n";
    int number = 0;
    for (const SolutionStep& step : steps)
        html += step_html(++number, step);
    return html + "</body>\n</html>\n";
}

} // namespace orvik
