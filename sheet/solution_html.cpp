#include "sheet/solution_html.h"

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
)";

std::string escaped(const std::string& text)
{
    std::string out;
    for (const char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default: out += c;
        }
    }
    return out;
}

// In a table cell the engine drops spaces at the edges; a formula like "V(" fraction " ; " needs them.
std::string with_kept_edges(const std::string& html)
{
    std::string out = html;
    if (!out.empty() && out.front() == ' ')
        out.replace(0, 1, "&#160;");
    if (!out.empty() && out.back() == ' ')
        out.replace(out.size() - 1, 1, "&#160;");
    return out;
}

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

std::string piece_html(const MathPiece& piece)
{
    switch (piece.kind) {
    case MathPiece::Kind::text: return escaped(piece.text);
    case MathPiece::Kind::variable: return "<i>" + escaped(piece.text) + "</i>";
    case MathPiece::Kind::power: return "<sup>" + escaped(piece.text) + "</sup>";
    case MathPiece::Kind::fraction: return fraction_html(piece);
    }
    return {};
}

// A formula without fractions flows as text. One with fractions becomes a row of cells, the
// fractions in cells of their own and the text between them centred on their rules; rich text has
// no inline blocks.
std::string formula_html(const Formula& formula)
{
    if (!has_fraction(formula)) {
        std::string html;
        for (const MathPiece& piece : formula)
            html += piece_html(piece);
        return html;
    }
    std::string html = R"(<table cellspacing="0" cellpadding="0"><tr>)";
    std::string run;
    const auto close_run = [&] {
        if (!run.empty())
            html += R"(<td valign="middle">)" + with_kept_edges(run) + "</td>";
        run.clear();
    };
    for (const MathPiece& piece : formula) {
        if (piece.kind == MathPiece::Kind::fraction) {
            close_run();
            html += R"(<td valign="middle">)" + fraction_html(piece) + "</td>";
        } else {
            run += piece_html(piece);
        }
    }
    close_run();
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
    std::string html = R"(<p class="heading">)" + std::to_string(number) + ". " + escaped(step.heading) + "</p>\n";
    html += R"(<table class="step" cellspacing="0" cellpadding="1">)"
            "\n";
    for (const SolutionLine& line : step.lines)
        html += line_html(line);
    return html + "</table>\n";
}

} // namespace

std::string solution_html(const std::vector<SolutionStep>& steps)
{
    std::string html = "<!DOCTYPE html>\n"
                       R"(<html xmlns="http://www.w3.org/1999/xhtml" lang="it" xml:lang="it">)"
                       "\n<head>\n"
                       R"(<meta http-equiv="Content-Type" content="text/html; charset=utf-8" />)"
                       "\n<title>Orvik - soluzione</title>\n"
                       R"(<style type="text/css">)";
    html += page_style;
    html += "</style>\n</head>\n<body>\n<p class=\"title\">Orvik - soluzione</p>\n";
    int number = 0;
    for (const SolutionStep& step : steps)
        html += step_html(++number, step);
    return html + "</body>\n</html>\n";
}

} // namespace orvik
